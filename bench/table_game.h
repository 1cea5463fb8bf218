#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "autoplay/autopilot.h"
#include "platform/window/application.h"

namespace bench {

using quibbet::GameMode;
using quibbet::autoplay::PlayerStyle;

inline constexpr double kFrame = 1.0 / 60;

/// A fresh folder for the settings and the career, removed with this object.
class DataFolder {
 public:
  DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Chooses the drivers before the first window: the X display when there is one, SDL's offscreen driver
/// otherwise, and no sound card unless the environment names one.
void ChooseDrivers();

/// Whether a match is under way with all four seats alive and someone's turn running.
bool MidMatch(quibbet::Engine& engine);

/// Steps an engine, with the autopilot playing the human, until the condition holds. Throws when it still
/// does not after `seconds` of game time.
void StepUntil(quibbet::Engine& engine, quibbet::autoplay::Autopilot& pilot, double seconds,
               const std::function<bool()>& condition);

/// The whole game with its devices, at 1280x720 with a fresh career and the default quality, played by the
/// autopilot. The 3D view keeps its size: no frame times reach the dynamic resolution.
class TableGame {
 public:
  TableGame(GameMode table, PlayerStyle style, std::uint64_t seed);

  platform::Application& application() { return *application_; }
  quibbet::Engine& engine() { return application_->engine(); }
  quibbet::autoplay::Autopilot& pilot() { return *pilot_; }

  /// Goes to a match without drawing, and then draws frames for `warmSeconds` so that everything that the
  /// table shows has been loaded once. Throws when no match with four living seats is reached.
  void ReachMidMatch(double warmSeconds = 2);

  /// The autopilot's input, then one whole frame: input, step, sound, drawing and presenting.
  void RunFrame();

 private:
  DataFolder data_;
  std::unique_ptr<platform::Application> application_;
  std::unique_ptr<quibbet::autoplay::Autopilot> pilot_;
};

}  // namespace bench
