#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace engine {

class Engine;

/// One GET, as the game and the device share it. The device may work on it from any thread: `body` and
/// `error` are its own until it sets `done`.
struct WebTransfer {
  std::string url;
  /// A longer body is an error.
  std::size_t sizeLimit = 0;
  std::string body;
  std::string error;
  std::atomic<bool> done = false;
  /// Nobody waits for the answer any more.
  std::atomic<bool> abandoned = false;

  void Fail(std::string reason);
};

/// The way to the web: `engine.Service<Web>()`. Until the platform attaches its own, every request fails.
struct Web {
  Web();

  /// Takes a transfer on, and returns at once.
  std::function<void(std::shared_ptr<WebTransfer>)> send;
};

/// Whether the address is an http or an https one.
bool IsWebAddress(std::string_view url);

/// A GET request, which is under way from its making and has no time limit. Destroying it abandons it, so one
/// that is local to a routine ends with that routine. Any address but a web address is an error.
///
///     WebRequest request(engine(), url, kLargestAnswer);
///     co_await request.Answer();
///     if (request.ok()) { Use(request.body()); }
class WebRequest {
 public:
  WebRequest(Engine& engine, std::string url, std::size_t sizeLimit);
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest() { transfer_->abandoned = true; }

  bool done() const { return transfer_->done; }
  /// Waits until the request is done, and for one frame at least.
  Routine Answer() const;

  // Only once it is done.

  /// False after a network error, and for any status but a success.
  bool ok() const { return error().empty(); }
  const std::string& error() const { return transfer_->error; }
  const std::string& body() const { return transfer_->body; }

 private:
  std::shared_ptr<WebTransfer> transfer_ = std::make_shared<WebTransfer>();
};

}  // namespace engine
