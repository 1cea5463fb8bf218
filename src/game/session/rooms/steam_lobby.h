#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// A text of the room browser, which has a twin for Chinese systems and is English on all others.
struct RoomText {
  std::string_view english;
  std::string_view chinese;

  std::string_view In(Language language) const { return language == Language::Chinese ? chinese : english; }
};

/// The panels' way to the room service, and the menu's notice line. This edition has no room service: no room
/// is ever listed or hosted, and every attempt to join times out.
class SteamLobby : public Component {
 public:
  static SteamLobby* Instance() { return InstanceOf<SteamLobby>().Get(); }

  Handle<Text> Subtitle;
  /// A join attempt is pending.
  bool JoinLocked = false;
  /// The chat's list: lower-case entries between commas.
  std::string bannedwords;

  /// Shows a notice in brackets for three seconds, and ends the browser's connecting indicators.
  void ShowSubtitle(std::string_view dialogue);

  void JoinLobby(std::string_view lobbyID);
  void JoinLobbyWithId();
  void HostLobby() {}
  void RefreshLobby();
  void GetLobbiesList();

  /// The message in lower case, with "***" for each banned entry.
  std::string Sansur(std::string_view message) const;

 private:
  void OnStart() override;
  Routine TimeOutJoin();

  RoutineId clearing_{};
};

}  // namespace quibbet
