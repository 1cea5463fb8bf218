/*
 * Lets a back button hide its panel, and runs the character gallery. Picking a character switches
 * its model, name and button size together; the update then turns whichever model is selected.
 */
#include "game/frontend/menu/panels.h"

#include "game/controls.h"

namespace quibbet {
namespace {

constexpr float kChosenScale = 1.3f;
constexpr float kTurnRate = -33;  // degrees a second for each unit of the axis

}  // namespace

void ClosablePanel::OnStart() {
  backBtn->onClick.Add(*this, [this] { object().SetActive(false); });
}

void StorePanel::OnStart() {
  // This override replaces the base's, so without the call the back button would get no handler.
  ClosablePanel::OnStart();
  for (int i = 0; i < std::ssize(newRoleBtns); ++i) {
    newRoleBtns[i]->onClick.Add(*this, [this, i] { OnNewRoleBtnClick(i); });
  }
  OnNewRoleBtnClick(kFirstRoleShown);
}

void StorePanel::OnNewRoleBtnClick(int index) {
  // HasRole looks at newRoles alone, so newRoleNames must be at least as long.
  if (!HasRole(index)) {
    return;
  }
  for (const Handle<Object>& role : newRoles) {
    role->SetActive(false);
  }
  newRoles[index]->SetActive(true);
  nameText->SetText(newRoleNames[index]);
  selectedRoleIndex = index;
  SelectBtn(index);
}

void StorePanel::SelectBtn(int index) {
  for (int i = 0; i < std::ssize(btnImgs); ++i) {
    btnImgs[i]->object().SetLocalScale(Vec3(i == index ? kChosenScale : 1));
  }
}

void StorePanel::OnUpdate() {
  // An axis held at 1 for two seconds adds -66 degrees. The angle survives a change of character,
  // so the next model takes it over.
  eulerAngleY += engine().Service<Input>().Axis(kTurnModelAxis) * clock().delta() * kTurnRate;
  if (HasRole(selectedRoleIndex)) {
    Object& model = *newRoles[selectedRoleIndex];
    const Vec3 angles = model.localEuler();
    model.SetLocalEuler({angles.x, eulerAngleY, angles.z});
  }
}

}  // namespace quibbet
