#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// A panel that its back button hides.
class ClosablePanel : public Component {
 public:
  Handle<Button> backBtn;

 protected:
  void OnStart() override;
};

class SettingPanel : public ClosablePanel {};

/// The help.
class TutorialPanel : public ClosablePanel {};

/// The character gallery. It only previews: the skin is chosen in the lobby.
class StorePanel : public ClosablePanel {
 public:
  static constexpr int kFirstRoleShown = 4;

  // One entry for each character.
  std::vector<Handle<Button>> newRoleBtns;
  std::vector<Handle<Object>> newRoles;
  std::vector<Handle<Image>> btnImgs;
  std::vector<std::string> newRoleNames;

  Handle<Text> nameText;
  int selectedRoleIndex = 0;
  /// How far the model is turned, in degrees.
  float eulerAngleY = 0;

  /// An index without a character changes nothing.
  void OnNewRoleBtnClick(int index);
  void SelectBtn(int index);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { eulerAngleY = 0; }

  bool HasRole(int index) const { return index >= 0 && index < std::ssize(newRoles); }
};

}  // namespace quibbet
