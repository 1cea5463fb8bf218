#include "game/frontend/settings/dynamic_resolution_manager.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace quibbet {
namespace {

constexpr int kFramesBetweenSteps = 10;
// Between these two, in milliseconds, the scale stays as it is.
constexpr double kFastFrame = 33;
constexpr double kSlowFrame = 35;

}  // namespace

void DynamicResolutionManager::OnStart() {
  const auto& screen = engine().Service<Screen>();
  if (engine().config().developmentBuild) {
    const glm::ivec2 size = glm::ceil(Vec2(screen.display.width, screen.display.height) * screen.bufferScale);
    screenText = fmt::format("Scale: {:.3f}x{:.3f}\nResolution: {}x{}\n", scale_.x, scale_.y, size.x, size.y);
  }
  if (!screen.suppliesFrameTimings) {
    SetEnabled(false);
    if (auto* camera = object().Get<Camera>()) {
      camera->allowDynamicResolution = false;
    }
  }
}

void DynamicResolutionManager::OnUpdate() {
  if (clock().frame() % kFramesBetweenSteps == 0) {
    Rescale();
  }
  DetermineResolution();
}

// The next scene starts from a scale of 1, and would never undo this one's.
void DynamicResolutionManager::OnDestroy() {
  engine().Service<Screen>().bufferScale = Vec2(1);
}

void DynamicResolutionManager::Rescale() {
  const Vec2 before = scale_;
  const Vec2 step(scaleWidthIncrement, scaleHeightIncrement);
  if (gpuFrameTime_ <= kFastFrame) {
    scale_ = glm::min(scale_ + step, {maxResolutionWidthScale, maxResolutionHeightScale});
  } else if (gpuFrameTime_ >= kSlowFrame) {
    scale_ = glm::max(scale_ - step, {minResolutionWidthScale, minResolutionHeightScale});
  }
  if (scale_ != before) {
    engine().Service<Screen>().bufferScale = scale_;
  }
}

void DynamicResolutionManager::DetermineResolution() {
  if (++frameCount_ <= kNumFrameTimings) {
    return;
  }
  const std::span<const FrameTiming> timings = engine().Service<Screen>().frameTimings();
  if (timings.size() >= kNumFrameTimings) {
    gpuFrameTime_ = timings.front().gpu;
  } else if (engine().config().developmentBuild) {
    LogInfo("Skipping frame {}, didn't get enough frame timings.", frameCount_);
  }
}

}  // namespace quibbet
