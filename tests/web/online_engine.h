#pragma once

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/render/picture_decoder.h"
#include "platform/web/http_client.h"
#include "support/test_engine.h"

namespace support {

/// An engine with the real web client and picture codecs, and no window.
class OnlineEngine : private platform::HttpClient, public TestEngine {
 public:
  explicit OnlineEngine(engine::EngineConfig config = {}, std::filesystem::path authorities = {})
      : HttpClient(std::move(authorities)), TestEngine(std::move(config)) {
    Attach(*this);
    platform::AttachPictureCodecs(*this);
  }

  /// Runs frames that take no game time until the other threads have brought the condition about.
  [[nodiscard]] bool Await(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + 60s; !condition(); Step(0)) {
      if (std::chrono::steady_clock::now() > end) {
        return false;
      }
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  [[nodiscard]] bool AwaitLog(std::string_view text) {
    return Await([&] { return Logged(text); });
  }

 private:
  // A proxy of the machine's must not be asked for the loopback.
  static inline const int kNoProxy = setenv("no_proxy", "*", 1);
};

}  // namespace support
