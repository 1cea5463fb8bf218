#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace quibbet {

/// One card, in a hand or laid open: its face, its selection, and the rim that marks the owner's cursor.
class Card : public Component {
 public:
  // The seat puts the card under the cursor on one layer, and the others on the other.
  static constexpr int kPlainLayer = 0;
  static constexpr int kCursorLayer = 4;

  int cardtype = 0;
  bool Selected = false;
  /// Keeps the material that it is given, as the open cards do.
  bool activecard = false;
  // The owner's view of the card, selected and not.
  MaterialRef parlak;
  MaterialRef normal;
  Handle<MeshRenderer> renderer;
  Handle<Outline> highlightEffect;

  /// Gives the card the face of `cardtype`; an unknown type leaves the face as it is.
  void SetCard();

  /// Still in the hand, or on show.
  bool shown() const { return object().active(); }

 private:
  void OnAwake() override;
  void OnUpdate() override;

  Handle<NetworkBehaviour> seat_;
  bool hasHighlightEffect = false;
};

}  // namespace quibbet
