/*
 * Keeps a seat's state and name plate up to date. Each update redraws the plate if needed, and the
 * server turns a health of zero into death. A change of HaveTurn reaches the handler added on
 * waking, which prepares the new turn.
 */
#include "game/table/player_stats.h"

#include "game/table/char_controller.h"

namespace quibbet {

void PlayerStats::OnAwake() {
  character_ = object().Get<CharController>();
  HaveTurn.changed.Add([this](bool old, bool now, bool) { OnHaveTurnChanged(old, now); });
}

void PlayerStats::OnUpdate() {
  DrawPlate();
  if (isServer() && Health == 0) {
    Dead = true;
  }
}

void PlayerStats::OnHaveTurnChanged(bool old, bool now) {
  // Reacts to gaining the turn, not to losing it.
  if (now && !old) {
    if (Manager* manager = Manager::Instance()) {
      manager->CountDown = Manager::kTurnSeconds;
    }
    decision = false;
  }
}

void PlayerStats::DrawPlate() {
  const int level = character_ ? character_->level.value() : 0;
  // The text is rebuilt just when the level or name differs from what is shown.
  if (level != shownLevel_ || PlayerName.value() != shownName_) {
    shownLevel_ = level;
    shownName_ = PlayerName;
    NameText->SetRichText(fmt::format("<sprite={}>", level));
    NameText->Append(ShortName(shownName_));
  }
  if (IsLocalHuman() || Winner) {
    PanelOf(NameText).SetActive(false);
  }
}

}  // namespace quibbet
