#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/web_request.h"

namespace platform {

/// Carries an engine's web requests out over HTTP and HTTPS, on a thread that starts with the first of them.
/// Certificates are verified, and a redirect is followed only to another web address. Destroying the client
/// drops whatever is under way, without waiting for any server.
class HttpClient {
 public:
  /// `authorities` is a PEM file of the certificates to trust; empty for the system's.
  explicit HttpClient(std::filesystem::path authorities = {}) : authorities_(std::move(authorities)) {}

  /// The client must outlive the engine.
  void Attach(engine::Engine& engine);

 private:
  using Transfers = std::vector<std::shared_ptr<engine::WebTransfer>>;

  void Send(std::shared_ptr<engine::WebTransfer> transfer);
  void Work(const std::stop_token& stop);
  Transfers TakeQueued(const std::stop_token& stop, bool wait);

  std::filesystem::path authorities_;
  std::mutex mutex_;
  std::condition_variable_any queued_;
  Transfers queue_;
  std::jthread worker_;
};

}  // namespace platform
