#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace stress {

/// One end of a line between two processes, which carries short texts whole and in order.
class Line {
 public:
  explicit Line(int socket) : socket_(socket) {}

  /// Does nothing once the other end has gone. The text must not be empty.
  void Say(std::string_view text) const;
  /// Waits for the next text; none once the other end has gone and all that it said has been heard.
  std::optional<std::string> Hear() const;

 private:
  int socket_;
};

/// A forked process, which outlives neither this object nor the test's own process.
class ChildProcess {
 public:
  /// Runs `main` with the child's end of a line to the parent. To be called while there is one thread.
  explicit ChildProcess(const std::function<void(Line)>& main);
  /// Runs a program from the search path, and gathers both of its outputs in a file.
  ChildProcess(std::vector<std::string> command, const std::filesystem::path& output);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  Line line() const { return Line(socket_); }
  bool running();

  /// Waits for the end. The exit code, or 128 and the signal's number.
  int Wait();
  /// Sends the signal first.
  int End(int signal);

 private:
  void Reap(int options);

  pid_t pid_ = 0;
  int socket_ = -1;
  std::optional<int> result_;
};

}  // namespace stress
