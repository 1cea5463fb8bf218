/*
 * Turns a card's type, layer and selection into what is drawn: SetCard picks the mesh on request,
 * and OnUpdate sets the rim and the material from frame to frame.
 */
#include "game/tables/card/card.h"

#include "game/tables/card/dovav_game_play_manager.h"

namespace quibbet {

void Card::SetCard() {
  const Manager* manager = Manager::Instance();
  if (IsCardType(cardtype) && manager && manager->DovavGame) {
    renderer->SetMesh(manager->DovavGame->FaceOf(cardtype));
  }
  hasHighlightEffect = static_cast<bool>(highlightEffect);
}

void Card::OnAwake() {
  seat_ = object().root().Get<NetworkBehaviour>();
}

void Card::OnUpdate() {
  const int layer = object().layer;
  // Until SetCard has found an outline the rim is left alone, and a card on a third layer keeps
  // the rim it has.
  if (hasHighlightEffect && (layer == kPlainLayer || layer == kCursorLayer)) {
    highlightEffect->highlighted = layer == kCursorLayer;
  }
  if (activecard) {
    return;
  }
  // A card that a peer spawned outside a table has no table's blurred faces to borrow.
  const Manager* manager = Manager::Instance();
  if (!seat_ || seat_->isOwner() || !manager) {
    renderer->SetMaterial(Selected ? parlak : normal);
  } else {
    renderer->SetMaterial(Selected ? manager->parlakblurlu : manager->normalblurlu);
  }
}

}  // namespace quibbet
