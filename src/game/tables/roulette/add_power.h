#pragma once

#include "game/prelude.h"

namespace quibbet {

/// Tosses the rigid body on its object into the air with a random spin, and clears it away soon after.
class AddPower : public Component {
 private:
  void OnStart() override;
};

}  // namespace quibbet
