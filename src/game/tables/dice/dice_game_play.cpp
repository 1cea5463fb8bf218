/*
 * Runs a dice seat from frame to frame: its fate, its markers, its cup and the faces of its dice.
 * A shake plays on every client, but the owner alone draws the values, then sends them to the
 * server, which checks them before they are synced to the others. `Looking` links the keys to the
 * cup, whose sound is sent when it changes.
 */
#include "game/tables/dice/dice_game_play.h"

#include "game/controls.h"

namespace quibbet {
namespace {

constexpr float kShakeTime = 1.5f;
constexpr float kPoisonActsAfter = 2.5f;
constexpr float kDeathScreenAfter = 8;

constexpr AnimatorName kDead = "Dead";
constexpr AnimatorName kSlot = "Slot";

}  // namespace

void DiceGamePlay::UpdateCall() {
  if (isOwner()) {
    ShowFate();
  }
  ShowSeat();
  if (isOwner()) {
    FollowLook();
    DiceGame();
  } else {
    ZarText->SetActive(!playerStats->Dead && playerStats->Show);
  }
  // The lists can differ in length, as before the first roll, when there are no values yet.
  for (std::size_t i = 0; i < std::min(dicerenders.size(), DiceValues.size()); ++i) {
    dicerenders[i]->Face = DiceValues[i];
  }
  if (revolver) {
    revolver->Gun->SetActive(false);
  }
}

void DiceGamePlay::OnLateUpdate() {
  AILogic();
  if (playerStats->IsLocalHuman()) {
    ShowLiarButton(*manager->diceModeXBtn, *manager->diceModeXBtnText,
                   referee().BetPlaced && !liarcalled && !betgiven);
  }
}

void DiceGamePlay::OnStopClient() {
  if (isServer()) {
    referee().MaxCount -= kDicePerSeat;
  }
  CharController::OnStopClient();
}

void DiceGamePlay::ShowFate() {
  if (playerStats->Winner) {
    animator->SetBool("Winner", true);
    animator->SetBool("Show", false);
  }
  // The death screen and the countdown are for a human player, so a bot's owner stops here.
  if (playerStats->isAI) {
    return;
  }
  if (playerStats->Dead && !std::exchange(ShowAnim, true)) {
    referee().LookButton->SetActive(false);
    Start(waitforDeadAnim());
  }
  ShowCountdown(playerStats->HaveTurn && !referee().CalledLiar);
  referee().Totaling->SetInteger(kSlot, playerStats->Slot);
}

Routine DiceGamePlay::waitforDeadAnim() {
  co_await Seconds{kDeathScreenAfter};
  manager->DeathGozAnim->SetActive(true);
}

void DiceGamePlay::ShowSeat() {
  if (playerStats->Health == 1) {
    Zehir1->SetActive(false);
  } else if (playerStats->Dead) {
    Zehir2->SetActive(false);
  }
  ZarKafaSprite->SetActive(playerStats->HaveTurn && !playerStats->IsLocalHuman());
  animator->SetBool(kDead, playerStats->Dead);
}

// The cup, on the owner.

void DiceGamePlay::FollowLook() {
  if (playerStats->Dead) {
    ZarText->SetActive(false);
  } else if (cupLifted_ != Looking) {
    // Remembering the last state sends one sound per change, not one per frame. Lifting the cup
    // sends false, which plays CupOpen.
    cupLifted_ = Looking;
    ZarText->SetActive(cupLifted_ && !playerStats->isAI);
    CupSfxCMD(!cupLifted_);
  }
}

void DiceGamePlay::CheckLookDice() {
  if (TakesKeys() && (input().ButtonDown(kLookButton) || input().ButtonUp(kLookButton))) {
    Looking = input().ButtonDown(kLookButton);
    animator->SetBool(LookHashCode, Looking);
  }
}

// The roll.

void DiceGamePlay::Shake() {
  Start(OpenZars());
  voicesource->Play(Shakesfx);
  animator->SetTrigger("Shake");
  if (!isOwner()) {
    return;
  }
  Looking = false;
  animator->SetBool("Show", false);
  // The synced count is clamped because a negative one would ask for an impossible vector size.
  std::vector<int> values(std::clamp(TotalDices.value(), 0, kDicePerSeat));
  std::ranges::generate(values, [this] { return random().Range(1, kFaces + 1); });
  // Runs here as well as on the server, since `DiceValues` is not synced back to its owner.
  SetServerDiceValues(values);
}

Routine DiceGamePlay::OpenZars() {
  Zarlar->SetActive(false);
  co_await Seconds{kShakeTime};
  Zarlar->SetActive(true);
}

void DiceGamePlay::OnSetRoll(const std::vector<int>& values) {
  // Once liar is called the dice are being counted, so a late roll must not replace them.
  if (IsRoll(values, TotalDices) && !referee().CalledLiar) {
    DiceValues = values;
  } else {
    LogWarning("Dropped: dice from seat {} that are not this round's roll.", playerStats->Slot.value());
  }
}

void DiceGamePlay::ReduceDice() {
  if (isOwner() && !DiceValues.empty()) {
    TotalDices -= 1;
    DiceValues = std::vector(DiceValues.begin(), DiceValues.end() - 1);
  }
  if (!dicerenders.empty()) {
    dicerenders.back()->object().SetActive(false);
    dicerenders.pop_back();
  }
}

// The poison.

void DiceGamePlay::PlayDrink() {
  Start(WaitforPosion());
  voicesource2->Play(DrinkEffect);
}

Routine DiceGamePlay::WaitforPosion() {
  co_await Seconds{kPoisonActsAfter};
  GetPosinoed();
}

void DiceGamePlay::GetPosinoed() {
  // Every material slot of the head is replaced: three slots get three copies.
  Kafa->SetMaterials(std::vector(Kafa->materials().size(), zehirlikafa));
  Goz->SetMaterial(zehirligöz);
  if (hasSecondEyes) {
    Goz2->SetMaterial(zehirligöz);
    if (body) {
      body->SetMaterial(zehirlikafa);
    }
  }
}

}  // namespace quibbet
