/*
 * Manages drawing off the screen: a colour and depth target whose storage follows the size asked
 * for, and a square depth texture for shadows. A target must be bound before it is copied from,
 * since binding gives it its size and storage.
 */
#include "platform/render/render_target.h"

namespace platform {

void RenderTarget::Bind(engine::Resolution size, int samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  // Storage is made anew only when the size or the samples change, so binding again each frame is
  // cheap.
  if (size == size_ && samples == samples_) {
    return;
  }
  size_ = size;
  samples_ = samples;
  const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::CopyTo(GLuint framebuffer, engine::Resolution size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Between equal sizes nearest copies each pixel exactly; 640x360 onto 1280x720 needs filtering.
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

ShadowMap::ShadowMap() {
  glBindTexture(GL_TEXTURE_2D, depth_.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kSide, kSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Sampling now yields the result of comparing a reference depth with the stored one, not the
  // depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
}

// The viewport stays at the map's size, so the caller must set its own afterwards.
void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, kSide, kSide);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace platform
