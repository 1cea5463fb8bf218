#pragma once

#include <string_view>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// The table's panel of three lines that a seat can say, with a veil for while one is being spoken.
class DialogUI : public Component {
 public:
  Handle<Object> parent;
  Handle<Text> Dialog1;
  Handle<Text> Dialog2;
  Handle<Text> Dialog3;
  Handle<Image> Blur;

  void SetOn() { parent->SetActive(true); }
  void SetOf() { parent->SetActive(false); }
  void SetBlur(bool state) { Blur->object().SetActive(state); }
  void SetDialog(std::string_view dialog1, std::string_view dialog2, std::string_view dialog3) {
    Dialog1->SetText(dialog1);
    Dialog2->SetText(dialog2);
    Dialog3->SetText(dialog3);
  }
};

}  // namespace quibbet
