#pragma once

#include <cstdint>
#include <string>

#include "game/prelude.h"

namespace quibbet {

/// Shrinks the 3D view's buffer while frames are slow, and lets it grow back when they are fast. It switches
/// itself off where the device supplies no frame times.
class DynamicResolutionManager : public Component {
 public:
  std::string screenText;  // filled in development builds, and shown nowhere
  float maxResolutionWidthScale = 1;
  float maxResolutionHeightScale = 1;
  float minResolutionWidthScale = 0.5F;
  float minResolutionHeightScale = 0.5F;
  float scaleWidthIncrement = 0.1F;
  float scaleHeightIncrement = 0.1F;

 private:
  static constexpr std::uint32_t kNumFrameTimings = 2;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Rescale();
  void DetermineResolution();

  float m_widthScale = 1;
  float m_heightScale = 1;
  std::uint32_t m_frameCount = 0;
  // The latest frame's, in milliseconds.
  double m_gpuFrameTime = 0;
  double m_cpuFrameTime = 0;
};

}  // namespace quibbet
