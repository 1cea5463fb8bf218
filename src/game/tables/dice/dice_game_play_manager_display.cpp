/*
 * Draws the dice table on every peer. The Show methods run on each update and rebuild the pointer,
 * the banner, the tally and the standing bid from synced values, so they keep almost nothing of
 * their own. The On methods answer the server's calls for single events such as a shake, a drink
 * or a new round. Seats named in those calls are looked up through SeatOn, and a reference that
 * leads to no dice seat is ignored.
 */
#include "game/tables/dice/dice_game_play.h"
#include "game/tables/dice/dice_game_play_manager.h"

namespace quibbet {
namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kBidMet{0, 1, 0};
constexpr Color kBidShort{1, 0, 0};

// None for a reference from the wire that is not a dice seat.
DiceGamePlay* SeatOn(Handle<Object> object) {
  return object ? object->Get<DiceGamePlay>() : nullptr;
}

void SetDrinking(Handle<PlayerStats> player, bool drinking) {
  if (const DiceGamePlay* seat = player ? SeatOn(player->object()) : nullptr) {
    seat->animator->SetBool("Drink", drinking);
  }
}

}  // namespace

void DiceGamePlayManager::ShowTurn() {
  DiceGameUI->SetActive(true);
  DiceGame->SetActive(true);
  const PlayerStats* active = manager->ActivePlayer();
  // With no active seat the banner and the glow keep what they last showed.
  if (active == nullptr) {
    return;
  }
  const bool own = active->IsLocalHuman();
  SlotOkSprite->color = own ? manager->green : manager->yellow;
  TurnNameText->style.color = own ? manager->green.WithAlpha(1) : kWhite;
  TurnNameText->SetText(own ? "你的" : ShortName(active->PlayerName.value()));
}

// During a reveal the pointer follows it, and the seat revealed last is the highest on show.
int DiceGamePlayManager::PointedSeat() {
  // Slots start at 0, so -1 can stand for nobody revealed yet, and the pointer then stays on the
  // active seat. With seats 0 and 2 on show it points at 2.
  int revealed = -1;
  if (CheckingLiar) {
    for (const PlayerStats* seat : manager->Players()) {
      revealed = seat->Show ? std::max(revealed, seat->Slot.value()) : revealed;
    }
  }
  return revealed >= 0 ? revealed : manager->ActivePlayerSlot;
}

void DiceGamePlayManager::ShowTally() {
  Totaling->object().Child(0)->SetActive(CheckingLiar);
  TotalingText->SetText(std::to_string(TotalCount) + "x");
  // Green from the moment the bid is met, by the same comparison that sets off the bidder's laugh.
  TotalingText->style.color = TotalCount >= LastCount ? kBidMet : kBidShort;
  TotalingZar->sprite = ShowsDice->sprite = IconOf(LastDice);
  ShowsDiceCount->SetText(LastShowsCount != 0 ? std::to_string(LastShowsCount) + "x" : "无 ");
  ShowsText->SetText(LastShowsName.value());
}

void DiceGamePlayManager::ShowBid() {
  // Copied before the first set is refreshed below, so the second set follows one update behind.
  // Without a bid the first set keeps its last contents.
  LastDiceNameText2->SetText(LastDiceNameText->text());
  LastDiceCount2->SetText(LastDiceCount->text());
  LastDiceIcon2->sprite = LastDiceIcon->sprite;
  if (BetPlaced) {
    LastDiceIcon->sprite = IconOf(LastDice);
    LastDiceCount->SetText(std::to_string(LastCount) + " x");
    LastDiceNameText->SetText(LastDiceName.value());
    PanelOf(LastDiceIcon).SetActive(true);
  }
}

void DiceGamePlayManager::OnNewRound() {
  // Reaches 1 with the first shake. BotCallsLiar reads it, so bots grow more doubtful as rounds
  // pass.
  ++RoundCount;
  LastBidPlayer = nullptr;
  ReportBreakInPlay();
}

void DiceGamePlayManager::OnShake(Handle<Object> seat) {
  if (DiceGamePlay* player = SeatOn(seat)) {
    player->Shake();
  }
}

void DiceGamePlayManager::OnRaiseBottle(Handle<PlayerStats> player) {
  SetDrinking(player, true);
}

void DiceGamePlayManager::OnLowerBottle(Handle<PlayerStats> player) {
  SetDrinking(player, false);
}

void DiceGamePlayManager::OnDrink(Handle<Object> seat) {
  if (DiceGamePlay* player = SeatOn(seat)) {
    player->PlayDrink();
  }
}

void DiceGamePlayManager::OnOpenLoserText(const std::string& name) {
  LoserName->SetText(name);
  PanelOf(LoserName).SetActive(true);
  // The loser has been chosen by the time this call goes out, so the judgement no longer needs the
  // bidder.
  LastBidPlayer = nullptr;
}

}  // namespace quibbet
