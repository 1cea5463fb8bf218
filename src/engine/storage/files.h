#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file could not be read or written, or does not hold what it should. Everything here throws it.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::filesystem::path& file);

/// Writes the file whole or not at all, whenever the process or the machine stops. Missing folders are made.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Renames a file that cannot be read to the first free "<name>.unreadable-<n>", and returns that.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace engine
