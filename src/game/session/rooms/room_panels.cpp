/*
 * Runs the room browser and its dialogs for creating, hosting and unlocking a room. OnStart wires
 * the buttons, while OnEnable puts a panel into its opening state each time it is shown. The
 * panels pass join and refresh requests to SteamLobby, whose notices in turn close the browser's
 * connecting indicators.
 */
#include "game/session/rooms/room_panels.h"

#include "engine/core/text.h"
#include "game/frontend/menu/main_menu_panel.h"
#include "game/frontend/menu/menu_ui_manager.h"
#include "game/frontend/names/nick_name_manager.h"
#include "game/session/rooms/steam_lobby.h"

namespace quibbet {
namespace {

constexpr float kHostTimeOut = 15;
constexpr int kRoomNumbers = 1000;

constexpr RoomText kRoomOf{"'s room", " 的房间#"};
constexpr RoomText kTimedOut{"Network connection timeout. Please try again.", "网络连接超时,请重试."};

// Fills in a name only where the field is blank, so a typed one survives. The number runs from 0
// to 999 and is padded to four digits: in English, a player stored as P who draws 7 gets "P's
// room0007".
void ProposeRoomName(TextInput& input) {
  if (Trim(input.text()).empty()) {
    Engine& engine = input.engine();
    input.SetText(fmt::format("{}{}{:04}", engine.preferences().GetString(kPlayerNameKey),
                              kRoomOf.In(engine.language()), engine.random().Range(0, kRoomNumbers)));
  }
}

}  // namespace

void EnterPasswordPanel::OnEnable() {
  incorrectPassword->object().SetActive(false);
  passwordInput->SetText("");
}

void EnterPasswordPanel::OnStart() {
  ClosablePanel::OnStart();
  confirmBtn->onClick.Add(*this, [this] { Confirm(); });
}

void EnterPasswordPanel::Confirm() {
  // A refresh of the list destroys its rows, so the row this panel was opened for may be gone by
  // now.
  if (!lobbyDataEntry) {
    return;
  }
  const bool correct = passwordInput->text() == lobbyDataEntry->password;
  incorrectPassword->object().SetActive(!correct);
  if (correct) {
    SteamLobby::Instance()->JoinLobby(lobbyDataEntry->LobbyName);
  }
}

// Applying the stored choices again brings the button marks and the password field in line with
// them, at first four players and a public room.
void CreatePanel::OnEnable() {
  ProposeRoomName(*roomNameInput);
  ChoosePlayers(_maxPlayer);
  ChoosePrivate(_isPrivate);
}

void CreatePanel::OnStart() {
  ClosablePanel::OnStart();
  publicBtn->onClick.Add(*this, [this] { ChoosePrivate(false); });
  privateBtn->onClick.Add(*this, [this] { ChoosePrivate(true); });
  player2Btn->onClick.Add(*this, [this] { ChoosePlayers(2); });
  player3Btn->onClick.Add(*this, [this] { ChoosePlayers(3); });
  player4Btn->onClick.Add(*this, [this] { ChoosePlayers(4); });
}

void CreatePanel::ChoosePlayers(int count) {
  _maxPlayer = count;
  Mark(*player2Btn, count == 2);
  Mark(*player3Btn, count == 3);
  Mark(*player4Btn, count == 4);
}

void CreatePanel::ChoosePrivate(bool isPrivate) {
  _isPrivate = isPrivate;
  Mark(*privateBtn, isPrivate);
  Mark(*publicBtn, !isPrivate);
  passwordInput->object().SetActive(isPrivate);
  passwordTitle->SetEnabled(isPrivate);
}

// The looks lie over the button's normal picture, which therefore need not be remembered.
void CreatePanel::Mark(Button& button, bool chosen) const {
  Looks& looks = button.looks;
  for (Look* look : {&looks.normal, &looks.hover, &looks.pressed, &looks.focused}) {
    look->sprite = chosen ? btnSelectSprite : Sprite();
  }
}

void HostGame::OnEnable() {
  ProposeRoomName(*roomName);
  ConnectingLobby->SetActive(true);
}

void HostGame::OnStart() {
  // The click only starts the clock; OnUpdate does the rest.
  hostBtn->onClick.Add(*this, [this] {
    CheckTimeOut = true;
    ConnectingRoom->SetActive(true);
    _timer = 0;
  });
}

void HostGame::OnUpdate() {
  if (!CheckTimeOut) {
    return;
  }
  // The sum is tested before the frame's time is added, so the notice comes one frame after the
  // limit is passed: 14.9 grows by 0.2 to 15.1, and the next frame reports the timeout.
  if (_timer <= kHostTimeOut) {
    _timer += clock().delta();
    return;
  }
  CheckTimeOut = false;
  ConnectingRoom->SetActive(false);
  _timer = 0;
  SteamLobby::Instance()->ShowSubtitle(kTimedOut.In(engine().language()));
}

// With the field emptied, the next OnEnable proposes a fresh name.
void HostGame::OnDisable() {
  roomName->SetText("");
  hostBtn->interactable = true;
}

// The indicator stays up until CloseConnecting, which SteamLobby calls with every notice it shows.
void LobbyPanel::OnEnable() {
  CheckInLobby = true;
  Connecting->SetActive(true);
}

void LobbyPanel::OnStart() {
  HostGameBtn->onClick.Add(*this, [this] { CreatePanel->object().SetActive(true); });
  RefreshBtn->onClick.Add(*this, [] { SteamLobby::Instance()->RefreshLobby(); });
  BackBtn->onClick.Add(*this, [this] {
    object().SetActive(false);
    MenuUIManager::Instance()->mainMenuPanel->object().SetActive(true);
  });
}

void LobbyPanel::CloseConnecting() {
  Connecting->SetActive(false);
  ConnectingToRoom->SetActive(false);
}

// The row is handed over before the panel is activated. The panel's own OnEnable then clears the
// password and the error left from an earlier room.
void LobbyPanel::OpenEnterPasswordPanel(LobbyDataEntry& lobbyDataEntry) {
  enterPasswordPanel->lobbyDataEntry = lobbyDataEntry;
  enterPasswordPanel->roomName->SetText(lobbyDataEntry.LobbyName);
  enterPasswordPanel->object().SetActive(true);
}

}  // namespace quibbet
