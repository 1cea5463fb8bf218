#pragma once

#include <vector>

#include "engine/net/network_behaviour.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace quibbet {

/// One die of a seat: its model, which is the first child, turned to the rolled face, and that face's icon.
class Dice : public Component {
 public:
  Handle<Image> dice;
  std::vector<Sprite> DiceIcons;
  /// A value that is no face leaves the die as it lies.
  int Face = 1;
  bool Owned = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<MeshRenderer> renderer;
  Handle<NetworkBehaviour> seat_;
  int shownFace_ = 0;
};

}  // namespace quibbet
