/*
 * Steers the buffer's scale by the time the GPU needs for a frame. Each update first takes a step,
 * if one is due, with the time read earlier, and then fetches the newest timing. Fast frames raise
 * both scales and slow ones lower them, within their limits.
 */
#include "game/frontend/settings/dynamic_resolution_manager.h"

#include <algorithm>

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
    // Rounded up: 1921 pixels at a scale of 0.5 give 961.
    const glm::ivec2 size = glm::ceil(Vec2(screen.display.width, screen.display.height) * screen.bufferScale);
    screenText =
        fmt::format("Scale: {:.3f}x{:.3f}\nResolution: {}x{}\n", m_widthScale, m_heightScale, size.x, size.y);
  }
  // Without timings the GPU time would stay at 0, which Rescale takes for a fast frame.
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
  const Vec2 before(m_widthScale, m_heightScale);
  // The time is also 0 until the first timing is read. With the default limits that changes
  // nothing, as the scale starts at its maximum.
  if (m_gpuFrameTime <= kFastFrame) {
    m_widthScale = std::min(m_widthScale + scaleWidthIncrement, maxResolutionWidthScale);
    m_heightScale = std::min(m_heightScale + scaleHeightIncrement, maxResolutionHeightScale);
  } else if (m_gpuFrameTime >= kSlowFrame) {
    // From 0.55 a step of 0.1 would lead to 0.45, so the lower limit holds it at 0.5.
    m_widthScale = std::max(m_widthScale - scaleWidthIncrement, minResolutionWidthScale);
    m_heightScale = std::max(m_heightScale - scaleHeightIncrement, minResolutionHeightScale);
  }
  if (const Vec2 scale(m_widthScale, m_heightScale); scale != before) {
    engine().Service<Screen>().bufferScale = scale;
  }
}

void DynamicResolutionManager::DetermineResolution() {
  // Passes over the first two updates, since two timings are required below.
  if (++m_frameCount <= kNumFrameTimings) {
    return;
  }
  const std::span<const FrameTiming> timings = engine().Service<Screen>().frameTimings();
  // With fewer timings the last known times stay in force, and the next step uses them again.
  if (timings.size() >= kNumFrameTimings) {
    m_gpuFrameTime = timings.front().gpu;
    m_cpuFrameTime = timings.front().cpu;
  } else if (engine().config().developmentBuild) {
    LogInfo("Skipping frame {}, didn't get enough frame timings.", m_frameCount);
  }
}

}  // namespace quibbet
