#include "game/tables/card/card.h"

#include "game/tables/card/dovav_game_play_manager.h"

namespace quibbet {

void Card::SetCard() {
  if (IsCardType(cardtype)) {
    renderer->SetMesh(Manager::Instance()->DovavGame->FaceOf(cardtype));
  }
  hasHighlightEffect = static_cast<bool>(highlightEffect);
}

void Card::OnAwake() {
  seat_ = object().root().Get<NetworkBehaviour>();
}

void Card::OnUpdate() {
  const int layer = object().layer;
  if (hasHighlightEffect && (layer == kPlainLayer || layer == kCursorLayer)) {
    highlightEffect->highlighted = layer == kCursorLayer;
  }
  if (activecard) {
    return;
  }
  if (seat_->isOwner()) {
    renderer->SetMaterial(Selected ? parlak : normal);
  } else {
    const Manager& manager = *Manager::Instance();
    renderer->SetMaterial(Selected ? manager.parlakblurlu : manager.normalblurlu);
  }
}

}  // namespace quibbet
