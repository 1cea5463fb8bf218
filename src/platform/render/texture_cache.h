#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "platform/render/gl.h"

namespace platform {

/// Pictures as textures, with premultiplied alpha and the top row at v = 0. Each is decoded at its first use,
/// and dropped when the picture is, or when it has been neither used nor kept for a while: the assets outlive
/// the scenes that show them. A broken picture is logged once, and is invisible.
///
/// A call may change which texture is bound. A texture that it returns is valid until EndFrame.
class TextureCache {
 public:
  /// For the canvas: clamped, without mipmaps. A drawing is rendered with about `scale` pixels to its unit.
  GLuint Flat(const engine::PictureRef& picture, float scale = 1);
  /// Renders a drawing that has never been used, away from the frame, so that its first use does not stall.
  /// Does nothing for a bitmap, or while another drawing is being prepared. One that is there is kept.
  void Prepare(const engine::PictureRef& picture, float scale = 1);
  /// Holds on to what there is of a picture that something may show again, without drawing it.
  void Keep(const engine::PictureRef& picture);
  /// For meshes: repeating, with mipmaps.
  GLuint Surface(const engine::PictureRef& picture);
  /// Drops the mesh textures that were neither used nor kept in this frame or the last. For a new scene,
  /// before its own go up, so that the old scene's and the new one's are not held at once.
  void LetGoOfIdleSurfaces();
  /// Makes them ready for Surface, decoding several at a time.
  void PrepareSurfaces(std::span<const engine::PictureRef> pictures);

  /// The size that a drawing declares; none for a bitmap. It decodes nothing.
  std::optional<engine::Vec2> DrawingSize(const engine::PictureRef& picture);
  /// In the picture's own units: a bitmap's pixels, or the size that a drawing declares.
  engine::Vec2 Size(const engine::PictureRef& picture);

  /// How many textures it holds, of all pictures and sizes.
  std::size_t size() const;

  /// Frees what is no longer needed.
  void EndFrame();

 private:
  struct Version {
    int key;  // kSurface, or the scale in steps
    gl::Texture texture;
    std::uint64_t lastUsed;
  };
  /// A drawing being rendered at another scale, away from the frame.
  struct Rendering {
    int key;
    std::future<std::vector<engine::Pixels>> levels;
  };
  struct Entry {
    std::weak_ptr<const engine::Picture> picture;
    bool drawing = false;
    engine::Vec2 size{0};  // a bitmap's is known once it is decoded
    std::vector<Version> versions;
    std::optional<Rendering> rendering;
    // Plain pixels, such as a film's frames, cost only a copy to upload again.
    bool inMemory = false;
  };

  Entry& Find(const engine::PictureRef& picture);
  GLuint Fetch(const engine::Picture& picture, Entry& entry, int key);
  GLuint Store(const engine::Picture& picture, Entry& entry, int key, std::vector<engine::Pixels> levels);
  /// Another scale of a drawing that is already there, while the one wanted is rendered; none for a first
  /// use.
  std::optional<GLuint> StandIn(Entry& entry, int key);
  void KeepNewest(Entry& entry) const;
  void StartRendering(Entry& entry, int key);
  /// Stores a rendering when it is ready, or at once when `wait`.
  void FinishRendering(Entry& entry, bool wait);

  std::unordered_map<const engine::Picture*, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
