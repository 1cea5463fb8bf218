#include "support/test_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace support {
namespace {

engine::EngineConfig Recording(engine::EngineConfig config, RecordedLog& log) {
  static const auto assets = engine::AssetLibrary::BesideProgram();
  config.assets = assets;
  config.developmentBuild = true;
  config.logSink = [&log](engine::LogLevel level, std::string_view line) {
    log.lines.emplace_back(line);
    if (level != engine::LogLevel::Info) {
      (level == engine::LogLevel::Error ? log.errors : log.warnings).emplace_back(line);
    }
  };
  return config;
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quibbet-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  if (testing::Test::HasFailure()) {
    std::cerr << "The test's files are kept in " << path_ << "\n";
  } else {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
}

TestEngine::TestEngine(engine::EngineConfig config) : Engine(Recording(std::move(config), *this)) {}

void TestEngine::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    Step(kFrame);
  }
}

void TestEngine::StepSeconds(double seconds) {
  StepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, double seconds) {
  MakeCurrent();
  for (const double end = clock().realNow() + seconds; !condition(); Step(kFrame)) {
    if (clock().realNow() >= end) {
      return false;
    }
  }
  return true;
}

bool TestEngine::Logged(std::string_view text) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return engine::Contains(line, text); });
}

}  // namespace support
