#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace quibbet {

enum class NameLanguage { China, English, Korea, Japan };

/// An authoring tool: at its start it turns a raw list of names into a name library, one name to a line.
/// A failure to write is logged.
class NameLibraryCreate : public Component {
 public:
  std::shared_ptr<const TextAsset> nameTxtSrc;
  std::string direPath = "C:\\NameDict";
  std::string resultTextName_China = "ChinaNameLibrary.txt";
  std::string resultTextName_English = "EnglishNameLibrary.txt";
  std::string resultTextName_Korea = "KoreaNameLibrary.txt";
  std::string resultTextName_Japan = "JapanNameLibrary.txt";
  std::string outPath;
  NameLanguage language = NameLanguage::China;
  std::vector<std::string> nameList;

  void OutPathSelect();
  /// Reads "1)Li,2)Wang".
  void CreateNameLibrary_China();
  /// Reads a name from each line, up to a remark in brackets.
  void CreateNameLibrary_English_Korea_Japan();

  /// Creates the folder when it is missing.
  static void CheckDir(const std::string& dirPath);
  /// Empty when there is no such line.
  static std::string GetNameByIndex(int index, std::string_view sourText);

 private:
  void OnStart() override;
  void Write() const;
};

}  // namespace quibbet
