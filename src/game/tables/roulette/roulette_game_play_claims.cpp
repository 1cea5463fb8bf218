/*
 * The holder may ask its question and the info holder may claim what the next chamber holds, true
 * or not. A spoken line goes through the server to the observers, where OnVoice plays it and
 * writes a claim above the speaker. ShowToOthers draws the icons on other players' seats, and adds
 * the true answer if the local player is the info holder.
 */
#include "game/frontend/widgets/dialog_ui.h"
#include "game/tables/roulette/roulette_game_manager.h"
#include "game/tables/roulette/roulette_game_play.h"

namespace quibbet {
namespace {

constexpr std::string_view kQuestion = "LOADED OR EMPTY?";
constexpr std::string_view kEmpty = "EMPTY";
constexpr std::string_view kLoaded = "LOADED";

Object& RowOf(const Handle<Text>& line) {
  return *PanelOf(line).parent();
}

}  // namespace

void RouletteGamePlay::SetHasInfo(bool hasInfo) {
  // The comparison needs the old value, so the report precedes the write below. A host needs none,
  // since its copy is the server's.
  if (HasInfo != hasInfo && isOwner() && !isServer()) {
    ReportInfo(hasInfo);
  }
  HasInfo = hasInfo;
}

void RouletteGamePlay::VoiceInput() {
  DialogUI& dialog = *manager->dialogUI;
  const bool holder = playerStats->HaveTurn;
  if (!holder && !HasInfo) {
    dialog.SetOf();
    return;
  }
  dialog.SetOn();
  holder ? dialog.SetDialog(kQuestion, "", "") : dialog.SetDialog(kEmpty, kLoaded, "");
  // The holder has one line to say, so the second row is hidden.
  RowOf(dialog.Dialog2).SetActive(!holder);
  RowOf(dialog.Dialog3).SetActive(false);

  const bool speaking = voiceSource->isPlaying();
  dialog.SetBlur(speaking);
  // Keys are ignored until the current line has been heard, so a seat cannot talk over itself.
  if (speaking) {
    return;
  }
  if (input().KeyDown(Key::Digit1)) {
    // Key 1 sends 0 from the holder and 1 from the info holder; key 2 sends 2, and only from the
    // latter.
    PlayVoice(static_cast<int>(holder ? RouletteLine::Question : RouletteLine::ClaimEmpty));
  } else if (!holder && input().KeyDown(Key::Digit2)) {
    PlayVoice(static_cast<int>(RouletteLine::ClaimLoaded));
  }
}

void RouletteGamePlay::OnVoice(int voice) {
  const AudioClipRef* clip = CheckedEntry(VoiceClips, voice, "voice line");
  if (clip == nullptr) {
    return;
  }
  voiceSource->Play(*clip);
  // HasInfo is this peer's copy. If it is already false the voice is still heard, but no claim is
  // written.
  if (const auto line = static_cast<RouletteLine>(voice); HasInfo && line != RouletteLine::Question) {
    Claim->SetText(line == RouletteLine::ClaimEmpty ? kEmpty : kLoaded);
  }
}

Routine RouletteGamePlay::waitforresettext() {
  constexpr float kClaimIsForgotten = 15;
  co_await Seconds{kClaimIsForgotten};
  Claim->SetText("");
}

void RouletteGamePlay::ShowToOthers() {
  EyeIcon->SetActive(HasInfo);
  GunIcon->SetActive(playerStats->HaveTurn);
  if (const PlayerStats* local = manager->GetLocalPlayer()) {
    local->object().Get<RouletteGamePlay>()->HasInfo ? SetRevolverText() : RevolverText->SetActive(false);
  }
}

// The text is chosen as it appears, so it follows the hammer from one pull to the next.
void RouletteGamePlay::SetRevolverText() {
  const bool aboutToPull =
      playerStats->HaveTurn && !Fired && !animator->GetBool(kDropGun) && !animator->GetBool(kReloading);
  // Fired hides the text during a pull, so the next chamber is read when it reappears.
  if (aboutToPull && !RevolverText->active()) {
    RevolverText->Get<Text>()->SetText(manager->RouletteGame->CheckIfNextRoundIsEmpty() ? kEmpty : kLoaded);
  }
  RevolverText->SetActive(aboutToPull);
}

}  // namespace quibbet
