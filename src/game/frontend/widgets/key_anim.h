#pragma once

#include "engine/input/keys.h"
#include "game/prelude.h"

namespace quibbet {

/// A key hint that plays its object's animation, and its sound if it has one, when the key is pressed.
class KeyAnim : public Component {
 public:
  ::engine::Key Key = ::engine::Key::None;
  /// Stays down with the key, through the clips "keypresshold" and "keypressunhold".
  bool hold = false;

 private:
  void OnUpdate() override;
  void Animate(std::string_view holdClip);
};

}  // namespace quibbet
