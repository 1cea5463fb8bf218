#pragma once

#include "game/prelude.h"

namespace quibbet {

/// Rolls its object upwards, by its local position, whenever it is enabled.
class Credits : public Component {
 public:
  float speed = 100;  // canvas units a second
  float creditsPosBegin = -825;
  float boundaryTextEnd = 825;
  bool isLooping = false;

 private:
  void OnEnable() override { rolling_ = Start(Roll()); }
  void OnDisable() override;
  Routine Roll();

  RoutineId rolling_{};
};

}  // namespace quibbet
