#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// Shows a random hint in its own text each time it is enabled.
class HintManager : public Component {
 public:
  std::vector<std::string> hints;
  Handle<Text> hintText;

 private:
  void OnEnable() override;
};

}  // namespace quibbet
