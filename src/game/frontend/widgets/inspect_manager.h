#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// Fills a pop-up, which several of these may share, with its own title, description and picture.
class InspectManager : public Component {
 public:
  enum class Types { Text, TextAndImage };

  Types types = Types::Text;
  Handle<Object> Inspector;
  std::string Title;
  std::string Description;
  Sprite image;
  Handle<Text> _Title;
  Handle<Text> _Description;
  Handle<Image> _image;

  void ActiveInspector();
  void DeactiveInspector() { Inspector->SetActive(false); }
};

}  // namespace quibbet
