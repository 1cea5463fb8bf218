#pragma once

#include "game/prelude.h"

namespace quibbet {

class LobbyPanel;
class MainMenuPanel;
class NamePanel;
class SettingPanel;
class StorePanel;
class TutorialPanel;

/// Where the menu scene's panels find each other. A panel is shown by switching its object on.
class MenuUIManager : public Component {
 public:
  static MenuUIManager* Instance() { return InstanceOf<MenuUIManager>().Get(); }

  Handle<MainMenuPanel> mainMenuPanel;
  Handle<LobbyPanel> lobbyPanel;  // the room browser
  Handle<NamePanel> namePanel;
  Handle<TutorialPanel> tutorialPanel;
  Handle<SettingPanel> settingPanel;
  Handle<StorePanel> storePanel;  // the character gallery

 private:
  void OnAwake() override { InstanceOf<MenuUIManager>() = this; }
};

}  // namespace quibbet
