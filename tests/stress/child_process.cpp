/*
 * Forks the test's process and joins the two halves by a socket pair. The constructor returns in
 * the parent only; the child runs the given function, or a program in its place, and exits from
 * there. The questions about the child's end all go through Reap, which collects the exit status
 * once and keeps it.
 */
#include "stress/child_process.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace stress {
namespace {

void Execute(std::vector<std::string>& command, const std::filesystem::path& output) {
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  std::vector<char*> arguments;
  for (std::string& word : command) {
    arguments.push_back(word.data());
  }
  // execvp returns only when it fails, so the throw is reached only then. The constructor's
  // handler prints the error, which by now goes to the output file.
  arguments.push_back(nullptr);
  execvp(arguments.front(), arguments.data());
  throw std::runtime_error("cannot run " + command.front());
}

}  // namespace

void Line::Say(std::string_view text) const {
  // Without the flag, sending to an end that has gone would raise SIGPIPE and kill the sender.
  TEMP_FAILURE_RETRY(send(socket_, text.data(), text.size(), MSG_NOSIGNAL));
}

std::optional<std::string> Line::Hear() const {
  // A packet is taken in one read, so a text may have at most 4096 bytes.
  std::array<char, 4096> buffer;
  const ssize_t size = TEMP_FAILURE_RETRY(recv(socket_, buffer.data(), buffer.size(), 0));
  // Size 0 means that the other end has closed, which is why an empty text cannot be sent.
  return size > 0 ? std::optional(std::string(buffer.data(), size)) : std::nullopt;
}

ChildProcess::ChildProcess(const std::function<void(Line)>& main) {
  std::array<int, 2> ends;
  // Text still in the buffers would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0 || (pid_ = fork()) < 0) {
    throw std::runtime_error("cannot start a process");
  }
  if (pid_ > 0) {
    socket_ = ends[0];
    // While the parent held this end too, Hear would wait forever after the child's death.
    close(ends[1]);
    return;
  }

  // The child must never return into the test that it was copied from.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  close(ends[0]);
  try {
    main(Line(ends[1]));
    // Skips the exit handlers and static destructors that the child inherited from the test.
    _exit(EXIT_SUCCESS);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    _exit(EXIT_FAILURE);
  }
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& output)
    : ChildProcess([&](Line) { Execute(command, output); }) {}

ChildProcess::~ChildProcess() {
  End(SIGKILL);
  close(socket_);
}

bool ChildProcess::running() {
  Reap(WNOHANG);
  return !result_;
}

int ChildProcess::Wait() {
  Reap(0);
  return result_.value();
}

int ChildProcess::End(int signal) {
  // Once the child has been reaped, its number may belong to another process, which must not get
  // the signal.
  if (!result_) {
    kill(pid_, signal);
  }
  return Wait();
}

void ChildProcess::Reap(int options) {
  // With WNOHANG, waitpid gives 0 while the child runs, so the result stays empty. A child killed
  // by SIGKILL yields 128 + 9 = 137.
  if (int status = 0; !result_ && TEMP_FAILURE_RETRY(waitpid(pid_, &status, options)) == pid_) {
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
}

}  // namespace stress
