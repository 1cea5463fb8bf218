/*
 * Turns a raw text into a name library as soon as the component starts. The output path is chosen
 * first, because both readers end by writing to it. They gather the names in nameList, which is
 * then joined and written in one go.
 */
#include "game/frontend/names/name_library_create.h"

#include <fmt/ranges.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace quibbet {

void NameLibraryCreate::OnStart() {
  OutPathSelect();
  if (language == NameLanguage::China) {
    CreateNameLibrary_China();
  } else {
    CreateNameLibrary_English_Korea_Japan();
  }
}

void NameLibraryCreate::OutPathSelect() {
  const std::array files = {resultTextName_China, resultTextName_English, resultTextName_Korea,
                            resultTextName_Japan};
  // The array follows the order of NameLanguage, whose value is the index. A value beyond it
  // leaves outPath as it was.
  if (const auto index = static_cast<std::size_t>(language); index < files.size()) {
    outPath = (std::filesystem::path(direPath) / files[index]).string();
  }
}

void NameLibraryCreate::CreateNameLibrary_China() {
  for (const std::string& piece : Split(nameTxtSrc->text, ',')) {
    const std::size_t bracket = piece.find(')');
    // In "2)Wang" the bracket is at 1, so the name starts at 2. A piece without a bracket is kept
    // whole.
    nameList.push_back(bracket == std::string::npos ? piece : piece.substr(bracket + 1));
  }
  Write();
}

void NameLibraryCreate::CreateNameLibrary_English_Korea_Japan() {
  for (const std::string& line : Split(nameTxtSrc->text, '\n')) {
    // Without a bracket, find gives npos and substr takes the whole line.
    nameList.push_back(line.substr(0, line.find('(')));
  }
  Write();
}

void NameLibraryCreate::Write() const {
  try {
    WriteFileAtomically(outPath, fmt::format("{}", fmt::join(nameList, "\n")));
  } catch (const StorageError& error) {
    LogError("The name library was not written: {}", error.what());
  }
}

void NameLibraryCreate::CheckDir(const std::string& dirPath) {
  std::error_code error;
  // With an error code the call does not throw for a file system failure, and a folder that
  // already exists is no error.
  std::filesystem::create_directories(dirPath, error);
  if (error) {
    LogError("Cannot create {}: {}", dirPath, error.message());
  }
}

std::string NameLibraryCreate::GetNameByIndex(int index, std::string_view sourText) {
  const std::vector<std::string> lines = Split(sourText, '\n');
  return index >= 0 && index < std::ssize(lines) ? lines[index] : std::string();
}

}  // namespace quibbet
