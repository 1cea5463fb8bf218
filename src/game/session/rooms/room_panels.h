#pragma once

#include "engine/ui/text_input.h"
#include "game/frontend/menu/panels.h"
#include "game/session/rooms/room_list.h"

namespace quibbet {

/// Asks for a private room's password.
class EnterPasswordPanel : public ClosablePanel {
 public:
  Handle<TextInput> passwordInput;
  Handle<Button> confirmBtn;
  Handle<Text> roomName;
  Handle<Text> incorrectPassword;
  Handle<LobbyDataEntry> lobbyDataEntry;

 private:
  void OnEnable() override;
  void OnStart() override;
  void Confirm();
};

/// The choices for a new room. Without a room service, confirming them does nothing.
class CreatePanel : public ClosablePanel {
 public:
  Handle<TextInput> roomNameInput;
  Handle<TextInput> passwordInput;
  Handle<Text> passwordTitle;
  Handle<Button> publicBtn, privateBtn;
  Handle<Button> player2Btn, player3Btn, player4Btn;
  Handle<Button> confirmBtn;
  Handle<Object> CreatingNewRoom;
  /// Marks a chosen button.
  Sprite btnSelectSprite;
  int _maxPlayer = 4;
  bool _isPrivate = false;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { CreatingNewRoom->SetActive(false); }

  void ChoosePlayers(int count);
  void ChoosePrivate(bool isPrivate);
  void Mark(Button& button, bool chosen) const;
};

/// Hosts a room under a name, which in this edition always times out.
class HostGame : public Component {
 public:
  Handle<TextInput> roomName;
  bool CheckTimeOut = false;
  Handle<Button> hostBtn;
  Handle<Object> ConnectingLobby;
  Handle<Object> ConnectingRoom;
  float _timer = 0;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
};

/// The room browser.
class LobbyPanel : public Component {
 public:
  bool CheckInLobby = false;
  Handle<Object> Connecting;
  Handle<Button> HostGameBtn, QuickJoinBtn, RefreshBtn, BackBtn;
  Handle<quibbet::CreatePanel> CreatePanel;
  Handle<Object> ConnectingToRoom;
  Handle<EnterPasswordPanel> enterPasswordPanel;

  void CloseConnecting();
  void OpenEnterPasswordPanel(LobbyDataEntry& lobbyDataEntry);

 private:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace quibbet
