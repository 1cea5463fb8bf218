/*
 * Runs the roulette table's revolver: who holds it, what is in its chambers, and who has
 * information about whom. RotateRevolver picks the first player, and after the spin the turn is
 * given and the gun reloaded; PassGun does the same for later turns. Reloading goes by the active
 * seat, so the turn must move first. Rounds and CurrentBullet hold the gun's state, which
 * Discharge empties one chamber at a time and AdvanceHammer steps through. The On methods apply
 * the outcome to a seat or to the revolver.
 */
#include "game/tables/roulette/roulette_game_manager.h"

#include "engine/net/network_manager.h"
#include "game/tables/roulette/roulette_game_play.h"

namespace quibbet {
namespace {

RouletteGamePlay* SeatOn(const Handle<Object>& player) {
  return player ? player->Get<RouletteGamePlay>() : nullptr;
}

bool IsInfoHolder(const PlayerStats& stats) {
  const RouletteGamePlay* seat = SeatOn(stats.object());
  return seat != nullptr && seat->HasInfo;
}

}  // namespace

void RouletteGameManager::OnAwake() {
  manager = object().Get<Manager>();
}

void RouletteGameManager::OnStartServer() {
  Rounds = std::vector<bool>(kRouletteChambers, false);
}

void RouletteGameManager::RotateRevolver() {
  const auto players = manager->Players();
  if (players.empty()) {
    return;
  }
  PlayerStats& chosen = *random().Pick(players);
  manager->ActivePlayerSlot = chosen.Slot;
  CloseOpenRevolver(true);
  // Slots count from 0 and this parameter from 1, so slot 2 is sent as 3.
  Revolver->Get<Animator>()->SetInteger("Player", chosen.Slot + 1);
  Start(waitforevolverturn(chosen));
}

Routine RouletteGameManager::waitforevolverturn(Handle<PlayerStats> selectedplayer) {
  constexpr float kSpinTime = 6;
  co_await Seconds{kSpinTime};
  manager->CountDown = Manager::kTurnSeconds;
  if (selectedplayer) {
    manager->ActivePlayerSlot = selectedplayer->Slot;
    // Held back until the spin ends, so the chosen player cannot act on the turn while the
    // revolver is still turning.
    selectedplayer->HaveTurn = true;
  } else {  // they left while it spun
    manager->GiveTurn();
  }
  CloseOpenRevolver(false);
  ReloadAfterFire();
}

Routine RouletteGameManager::PassGun(float pause, bool reload) {
  co_await Seconds{pause};
  // Moves the active seat first, so the reload below goes to the player who receives the gun.
  manager->GiveTurn();
  if (reload) {
    ReloadAfterFire();
  }
}

void RouletteGameManager::ReloadAfterFire() {
  if (const PlayerStats* active = manager->ActivePlayer()) {
    ReloadPlayer(*active);
  }
}

void RouletteGameManager::ReloadPlayer(const PlayerStats& selectedplayer) {
  // Only the animation takes time: the flag is dropped 3.8 seconds later by ReloadTime, but the
  // chambers are loaded at once.
  Reload(selectedplayer.object(), true);
  Start(ReloadTime(selectedplayer.object()));
  RoundResetRoulette();
}

Routine RouletteGameManager::ReloadTime(Handle<Object> player) {
  constexpr float kReloadTime = 3.8f;
  co_await Seconds{kReloadTime};
  if (player) {
    Reload(player, false);
  }
}

void RouletteGameManager::RoundResetRoulette() {
  CurrentBullet = 0;
  GetRandomRounds();
}

void RouletteGameManager::GetRandomRounds() {
  if (isServer()) {
    // Loads one chamber and clears none, so a bullet that has not been fired stays in beside the
    // new one.
    Rounds.Set(random().Range(0, kRouletteChambers), true);
  }
}

bool RouletteGameManager::Discharge() {
  // Needs an index within the list. AdvanceHammer's wrap and the reset to 0 keep it there, and
  // OnStartServer gives the list its size.
  const bool loaded = Rounds[CurrentBullet];
  Rounds.Set(CurrentBullet, false);
  return loaded;
}

void RouletteGameManager::AdvanceHammer() {
  // Separate from Discharge, which leaves the hammer where it is. From the last chamber it returns
  // to 0.
  CurrentBullet = (CurrentBullet + 1) % kRouletteChambers;
}

// On a client, both the list and the index have come over the wire.
bool RouletteGameManager::CheckIfNextRoundIsEmpty() const {
  // The bounds are tested before the list is read, and an index outside it counts as an empty
  // chamber.
  return CurrentBullet < 0 || CurrentBullet >= std::ssize(Rounds) || !Rounds[CurrentBullet];
}

PlayerStats* RouletteGameManager::DeleteRight() {
  std::vector<PlayerStats*> candidates;
  std::ranges::copy_if(manager->Players(), std::back_inserter(candidates),
                       [](const PlayerStats* seat) { return !seat->Dead && !seat->HaveTurn; });
  // Only picks a seat and removes nobody. The result is null with fewer than two living players,
  // or when no living seat is without the turn.
  return manager->CountLiving() < 2 || candidates.empty() ? nullptr : random().Pick(candidates);
}

// The host's own client clears the server's copy, from which every other peer learns of it.
void RouletteGameManager::ResetRight() {
  for (const PlayerStats* seat : manager->Players()) {
    if (IsInfoHolder(*seat)) {
      SetInfo(network().localConnection(), seat->object(), false);
    }
  }
}

void RouletteGameManager::LookToInfoPlayer() {
  const PlayerStats* holder = nullptr;
  const PlayerStats* infoHolder = nullptr;
  for (const PlayerStats* seat : manager->Players()) {
    // Keeps the last match, so if several seats qualify the latest in the list counts.
    holder = seat->HaveTurn ? seat : holder;
    infoHolder = IsInfoHolder(*seat) ? seat : infoHolder;
  }
  if (holder != nullptr && infoHolder != nullptr) {
    SetTarget(holder->owner(), holder->object(), DirectionTo(holder->Slot, infoHolder->Slot));
  }
}

void RouletteGameManager::OnSetTarget(const Handle<Object>& player, Targets con) {
  if (RouletteGamePlay* seat = SeatOn(player)) {
    seat->target = con;
  }
}

void RouletteGameManager::OnSetInfo(const Handle<Object>& player, bool con) {
  if (RouletteGamePlay* seat = SeatOn(player)) {
    seat->SetHasInfo(con);
  }
}

void RouletteGameManager::OnCloseOpenRevolver(bool state) {
  Revolver->SetActive(state);
  Revolver->Child(0)->SetActive(state);
}

void RouletteGameManager::OnReload(const Handle<Object>& player, bool con) {
  const RouletteGamePlay* seat = SeatOn(player);
  if (seat == nullptr) {
    return;
  }
  if (con) {
    // Heard on each peer that receives the call, and only at the start; the reload animation is
    // left to the seat's owner.
    seat->revolver->ReloadSfx();
  }
  if (seat->isOwner()) {
    seat->animator->SetBool(RouletteGamePlay::kReloading, con);
  }
}

}  // namespace quibbet
