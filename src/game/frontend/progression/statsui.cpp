/*
 * Copies the career's numbers into the texts on each update, and swaps the emblems when the level
 * has changed. While there is no DatabaseManager, the display stays as it is.
 */
#include "game/frontend/progression/statsui.h"

#include "game/frontend/progression/database_manager.h"

namespace quibbet {

void Statsui::OnUpdate() {
  const DatabaseManager* career = DatabaseManager::instance();
  if (career == nullptr) {
    return;
  }
  if (const int level = static_cast<int>(career->Level); level != currentlevel) {
    // ShowEmblems works on currentlevel, so the old emblems must go off before it changes.
    ShowEmblems(false);
    currentlevel = level;
    ShowEmblems(true);
  }
  xptext->SetText(std::to_string(career->xp));
  wins->SetText(std::to_string(career->Wins));
  looses->SetText(std::to_string(career->Loses));
  needs->SetText(std::to_string(career->needs));
}

void Statsui::ShowEmblems(bool shown) {
  RankParrent->Child(currentlevel)->SetActive(shown);
  RankParrentTable->Child(currentlevel)->SetActive(shown);
}

}  // namespace quibbet
