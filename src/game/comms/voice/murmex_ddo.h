#pragma once

#include "game/prelude.h"

namespace quibbet {

/// Keeps its root object, the voice system's set-up, through scene loads until the menu opens again.
class MurmexDDO : public Component {
 private:
  void OnStart() override;
};

}  // namespace quibbet
