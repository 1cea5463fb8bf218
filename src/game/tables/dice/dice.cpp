/*
 * Shows one die: turns the model and sets the icon to match `Face`, and picks the material by
 * whether the local peer owns the seat.
 */
#include "game/tables/dice/dice.h"

#include "game/table/manager.h"
#include "game/tables/dice/dice_rules.h"

namespace quibbet {
namespace {

// The Euler angles that bring each face to the top.
constexpr Vec3 kFaceUp[kFaces] = {{0, 0, 0}, {0, 0, -90}, {90, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {0, 0, 180}};

}  // namespace

void Dice::OnStart() {
  renderer = object().Child(0)->GetInTree<MeshRenderer>().front();
  seat_ = object().root().Get<NetworkBehaviour>();
}

void Dice::OnUpdate() {
  Owned = seat_->isOwner();
  if (const Manager* manager = Manager::Instance()) {
    renderer->SetMaterial(Owned ? manager->zar1 : manager->zar2);
  }
  // `shownFace_` starts at 0, so the first face is applied too. Face 3 takes entry 2 of both
  // tables.
  if (Face != shownFace_ && IsFace(Face)) {
    shownFace_ = Face;
    object().SetLocalEuler(kFaceUp[Face - 1]);
    dice->sprite = DiceIcons[Face - 1];
  }
}

}  // namespace quibbet
