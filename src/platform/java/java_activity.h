#pragma once

#include <jni.h>

#include "engine/host/host.h"

namespace platform {

/// Joins a game to the Java activity that hosts it, through the class `quibbet.GameBridge`, for as long as it
/// exists. It belongs to the game's thread, which must be known to the JVM, and must end before the engine.
/// Whatever Java throws at a call is logged and goes no further.
class JavaActivity final : public engine::HostActivity {
 public:
  /// Throws std::runtime_error when the bridge's class is missing.
  JavaActivity(JNIEnv& java, engine::Host& host);
  JavaActivity(const JavaActivity&) = delete;
  JavaActivity& operator=(const JavaActivity&) = delete;
  ~JavaActivity() override;

  void Call(const std::string& method, std::span<const int> arguments) override;
  void View(const std::string& url) override;

 private:
  void WithActivity(std::string_view purpose, const std::function<void(jobject activity)>& work);

  JNIEnv& java_;
  engine::Host& host_;
};

}  // namespace platform
