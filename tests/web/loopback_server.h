#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace support {

/// A real web server on a free loopback port. A path that is not served gives an error page.
class LoopbackServer {
 public:
  /// Speaks HTTP.
  LoopbackServer();
  /// Speaks HTTPS with a fresh certificate for 127.0.0.1, which it writes to that file.
  explicit LoopbackServer(const std::filesystem::path& certificate);
  ~LoopbackServer();

  /// The address and the port.
  std::string host() const;
  std::string Url(const std::string& path) const;

  /// The path includes its query.
  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string target);
  /// While held, requests are counted but not answered.
  void Hold(bool held);
  int Requests(const std::string& path) const;

 private:
  struct State;

  void Listen();

  std::unique_ptr<State> state_;
};

/// A loopback port that answers the first request with these bytes, and then resets the connection.
class RudeServer {
 public:
  explicit RudeServer(std::string bytes);
  ~RudeServer();

  std::string Url() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace support
