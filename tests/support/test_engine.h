#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace support {

/// A fresh folder that is removed with this object, unless the test has failed.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// What an engine has logged.
struct RecordedLog {
  std::vector<std::string> lines;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

/// A development-build engine that records its log and steps at 60 frames a second.
class TestEngine : public RecordedLog, public engine::Engine {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit TestEngine(engine::EngineConfig config = {});

  void StepFrames(int frames = 1);
  void StepSeconds(double seconds);
  /// Steps until the condition holds; false when it still does not after `seconds` of game time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

  /// Whether any line of the log contains the text.
  bool Logged(std::string_view text) const;
};

}  // namespace support
