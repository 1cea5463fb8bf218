/*
 * Runs the NameLibraryCreate component in an engine made just for this call: it gets its inputs,
 * the engine takes one step, and a logged error becomes an exception.
 */
#include "engine/storage/files.h"
#include "samples/samples.h"

namespace quibbet::samples {

std::filesystem::path MakeNameLibrary(const std::filesystem::path& source, NameLanguage language,
                                      const std::filesystem::path& folder) {
  // Declared before the engine, so that it outlives the log sink that writes to it.
  std::string failure;
  Engine engine({.logSink = [&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
      failure = line;
    }
  }});
  auto& tool = engine.world().Create("NameLibraryCreate").Add<NameLibraryCreate>();
  tool.nameTxtSrc = std::make_shared<const TextAsset>(TextAsset{ReadFile(source)});
  tool.language = language;
  tool.direPath = folder.string();
  engine.Step(0);
  if (!failure.empty()) {
    throw StorageError(failure);
  }
  return tool.outPath;
}

}  // namespace quibbet::samples
