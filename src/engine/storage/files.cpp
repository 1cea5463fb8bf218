/*
 * Reads files whole and replaces them through a synced temporary file and a rename, so a reader
 * finds either the old content or the new. System call failures become StorageError through Fail.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must be called straight after the failed call.
[[noreturn]] void Fail(std::string_view verb, const fs::path& file) {
  throw StorageError(
      fmt::format("cannot {} {}: {}", verb, file.string(), std::system_category().message(errno)));
}

class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags) : fd_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {
    // A constructor that throws gets no destructor call, so close never sees a negative
    // descriptor.
    if (fd_ < 0) {
      Fail("open", file);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(fd_); }

  int get() const { return fd_; }

 private:
  int fd_;
};

void WriteAndSync(const fs::path& file, std::string_view content) {
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (!content.empty()) {
    // One write may take only part: if 4096 of 10000 bytes go out, the loop comes back for the
    // other 5904.
    const ssize_t written = TEMP_FAILURE_RETRY(write(out.get(), content.data(), content.size()));
    if (written < 0) {
      Fail("write", file);
    }
    content.remove_prefix(written);
  }
  // Synced before the rename, or a power cut could leave the final name on incomplete content.
  if (fsync(out.get()) != 0) {
    Fail("sync", file);
  }
}

void Rename(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) {
    Fail("rename", from);
  }
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  const Descriptor in(file, O_RDONLY);
  std::string content;
  std::array<char, 16384> buffer;
  // A count of 0 is the end of the file. A 40000-byte file typically arrives as 16384, 16384 and
  // 7232.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(in.get(), buffer.data(), buffer.size()))) {
    if (count < 0) {
      Fail("read", file);
    }
    content.append(buffer.data(), count);
  }
  return content;
}

void WriteFileAtomically(const fs::path& file, std::string_view content) {
  const fs::path folder = fs::absolute(file).parent_path();
  std::error_code ignored;
  // An error here can be ignored, because opening the folder below then fails and reports it.
  fs::create_directories(folder, ignored);
  // Writers take turns, also two copies of the game. One temporary name then serves them all, and what a
  // killed one has left under it is used up by the next.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  TEMP_FAILURE_RETRY(flock(directory.get(), LOCK_EX));
  // Placed in the same folder, since a rename is atomic only within one file system.
  const fs::path temporary = file.string() + ".tmp";
  try {
    WriteAndSync(temporary, content);
    Rename(temporary, file);
  } catch (const StorageError&) {
    fs::remove(temporary, ignored);
    throw;
  }
  // The rename itself is an entry in the folder, and this brings it to the disk. The lock goes
  // when the descriptor closes.
  fsync(directory.get());
}

fs::path SetAside(const fs::path& file) {
  // With 1 and 2 taken, the file becomes number 3, so earlier copies are kept.
  for (int n = 1;; ++n) {
    fs::path aside = fmt::format("{}.unreadable-{}", file.string(), n);
    if (std::error_code ignored; !fs::exists(aside, ignored)) {
      Rename(file, aside);
      return aside;
    }
  }
}

}  // namespace engine
