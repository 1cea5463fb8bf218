#pragma once

#include "engine/ui/text_input.h"
#include "game/prelude.h"

namespace quibbet {

/// Lets the player type or draw a name, and stores it once it has passed the word filter.
class NamePanel : public Component {
 public:
  Handle<TextInput> nameInput;
  Handle<Button> okBtn;
  Handle<Button> randomBtn;
  /// The main menu's name text.
  Handle<Text> NicknameText;

 private:
  void OnEnable() override { Propose(); }
  void OnStart() override;

  void Propose();
  void FilterInput();
  void Accept();
};

}  // namespace quibbet
