#include "engine/render/screen.h"

#include <algorithm>

namespace engine {

void Screen::RecordFrameTiming(FrameTiming timing) {
  std::shift_right(timings_.begin(), timings_.end(), 1);
  timings_.front() = timing;
  timingCount_ = std::min(timingCount_ + 1, timings_.size());
}

void Screen::SetQuality(int level) {
  quality_ = level >= 0 && level < std::ssize(kQualityNames) ? level : kDefaultQuality;
}

Resolution Screen::BufferSize(Vec2 scale) const {
  Vec2 size(window.width, window.height);
  // A window that is smaller already keeps every pixel, and one of another shape keeps its shape.
  if (resolution && window.width > 0 && window.height > 0) {
    const Vec2 fit = Vec2(resolution->width, resolution->height) / size;
    size *= std::min(1.0F, std::max(fit.x, fit.y));
  }
  const glm::ivec2 pixels = glm::max(glm::round(size * glm::min(scale, 1.0F)), 1.0F);
  return {pixels.x, pixels.y};
}

}  // namespace engine
