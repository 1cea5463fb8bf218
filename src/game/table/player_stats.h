#pragma once

#include <cstdint>
#include <string>

#include "engine/net/network_behaviour.h"
#include "engine/net/sync_var.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

class CharController;

/// The networked state of one seat, written only by the server. It also draws the seat's name plate.
class PlayerStats : public NetworkBehaviour {
 public:
  static constexpr int kFullHealth = 3;

  SyncVar<std::string> PlayerName{Number(0)};
  SyncVar<std::uint64_t> Player_Id{Number(1)};
  SyncVar<int> Slot{Number(2)};
  SyncVar<int> Health{Number(3), kFullHealth};
  SyncVar<bool> Dead{Number(4)};
  SyncVar<bool> Winner{Number(5)};
  SyncVar<bool> HaveTurn{Number(6)};
  SyncVar<bool> Show{Number(7)};     // dice table: the seat's dice are revealed
  SyncVar<bool> Fnished{Number(8)};  // card table: the seat has played out its hand and is safe

  /// Its parent is the name plate.
  Handle<Text> NameText;
  /// Known on the host only, where it is true for every seat but the host's human.
  bool isAI = false;
  /// A bot has made its move in this turn.
  bool decision = false;

  /// The seat of the human at this screen.
  bool IsLocalHuman() const { return isOwner() && !isAI; }
  /// Can be given the turn.
  bool InPlay() const { return !Dead && !Fnished; }

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnHaveTurnChanged(bool old, bool now);
  void DrawPlate();

  Handle<CharController> character_;
  std::string shownName_;
  int shownLevel_ = -1;
};

}  // namespace quibbet
