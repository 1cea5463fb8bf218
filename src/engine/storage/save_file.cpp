/*
 * Loads a JSON object into memory and writes it back whole. Content that cannot be used is moved
 * aside before anything new takes its name, and unreadableInPlace_ remembers when that move still
 * has to be made.
 */
#include "engine/storage/save_file.h"

#include "engine/engine.h"

namespace engine {
namespace {

// Copying and writing JSON recurse, so nesting that no record has is refused when the file is read.
bool RefuseDeepNesting(int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
  constexpr int kMaxDepth = 16;
  if (depth > kMaxDepth) {
    // Caught in the constructor like a parse error, so the file is set aside.
    throw StorageError("nested too deeply");
  }
  return true;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) {
    return;
  }
  try {
    if (std::filesystem::exists(file_)) {
      // Asking for an object makes valid JSON of another kind, such as an array, throw and count
      // as unreadable.
      records_ = nlohmann::json::parse(ReadFile(file_), RefuseDeepNesting).get<nlohmann::json::object_t>();
    }
  } catch (const std::exception& error) {
    Abandon(error.what());
  }
}

SaveFile::SaveFile(Engine& engine) : SaveFile(engine.DataPath("save.json")) {}

void SaveFile::Write() {
  if (file_.empty()) {
    return;
  }
  if (unreadableInPlace_) {
    // If this throws again, nothing is written and the flag stays set, so the unreadable file is
    // not overwritten.
    SetAside(file_);
    unreadableInPlace_ = false;
  }
  // Invalid UTF-8 in a string is replaced; the default handler would throw.
  WriteFileAtomically(file_, records_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void SaveFile::Abandon(const std::string& reason) {
  // All records are dropped, even when Load found just one of the wrong type.
  records_ = nlohmann::json::object();
  if (file_.empty()) {
    return;
  }
  try {
    LogWarning("{} is unreadable ({}); it is kept as {}.", file_.string(), reason, SetAside(file_).string());
  } catch (const StorageError& error) {
    unreadableInPlace_ = true;
    LogError("{} is unreadable ({}), and: {}", file_.string(), reason, error.what());
  }
}

}  // namespace engine
