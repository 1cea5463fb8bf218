/*
 * Answers the room panels' requests and shows the menu's notices. A join locks further attempts,
 * raises the connecting screen and starts a routine that reports failure when its wait ends.
 * Refreshing goes to LobbyListManager and returns here, where the list is simply cleared.
 */
#include "game/session/rooms/steam_lobby.h"

#include "engine/core/text.h"
#include "engine/scene/tween.h"
#include "game/comms/chat/chat_text.h"
#include "game/frontend/menu/menu_ui_manager.h"
#include "game/session/rooms/room_list.h"
#include "game/session/rooms/room_panels.h"

namespace quibbet {
namespace {

constexpr float kNoticeTime = 3;
constexpr float kJoinTimeOut = 20;
constexpr float kFailureTime = 1;  // for which the connecting screen outstays the failure

constexpr RoomText kHostLeft{"Host player left the game,so the game is now over.", "房主离开游戏,游戏结束."};
constexpr RoomText kJoining{"Trying To Connect The Lobby", "尝试加入房间中"};
constexpr RoomText kJoinFailed{"Failed To Connect", "加入失败"};

}  // namespace

void SteamLobby::OnStart() {
  if (Instance() != nullptr) {
    return object().Destroy();
  }
  InstanceOf<SteamLobby>() = this;
  // The flag is stored in the preferences, and resetting it makes the notice appear once.
  if (engine().preferences().GetInt("HostLeave") == 1) {
    ShowSubtitle(kHostLeft.In(engine().language()));
    engine().preferences().SetInt("HostLeave", 0);
  }
}

void SteamLobby::ShowSubtitle(std::string_view dialogue) {
  Subtitle->SetText(fmt::format("({})", dialogue));
  MenuUIManager::Instance()->lobbyPanel->CloseConnecting();
  // A notice restarts the clearing time. With one shown at 0 seconds and another at 2, the older
  // timer would otherwise wipe the second at 3 instead of 5.
  Stop(clearing_);
  clearing_ = Start(After(kNoticeTime, [this] { Subtitle->SetText(""); }));
}

void SteamLobby::JoinLobby(std::string_view) {
  // The exchange tests and sets the lock in one step, so repeated clicks start a single routine.
  if (!std::exchange(JoinLocked, true)) {
    LobbyListManager::instance()->ConnectingScreen->SetActive(true);
    Start(TimeOutJoin());
  }
}

void SteamLobby::JoinLobbyWithId() {
  // The lock has to be tested here as well, since JoinLobby does not tell whether it began an
  // attempt.
  if (!JoinLocked) {
    JoinLobby({});
    ShowSubtitle(kJoining.In(engine().language()));
  }
}

// Leaving the menu scene destroys this component, and ends the wait with it.
Routine SteamLobby::TimeOutJoin() {
  co_await Seconds{kJoinTimeOut};
  // The lock opens after 20 seconds, the screen closes after 21.
  JoinLocked = false;
  ShowSubtitle(kJoinFailed.In(engine().language()));
  co_await Seconds{kFailureTime};
  LobbyListManager::instance()->ConnectingScreen->SetActive(false);
}

void SteamLobby::RefreshLobby() {
  LobbyListManager::instance()->GetLobbies();
}

void SteamLobby::GetLobbiesList() {
  LobbyListManager::instance()->ClearLobbies();
}

std::string SteamLobby::Sansur(std::string_view message) const {
  // Lower case comes first because the entries are lower-case and would miss capitals.
  return MaskWords(ToLower(message), Split(bannedwords, ','));
}

}  // namespace quibbet
