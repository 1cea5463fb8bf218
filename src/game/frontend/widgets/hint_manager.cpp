/*
 * Puts a newly picked hint in the text at each enabling, or clears it when there are none.
 */
#include "game/frontend/widgets/hint_manager.h"

namespace quibbet {

void HintManager::OnEnable() {
  hintText = object().Get<Text>();
  hintText->SetText(hints.empty() ? "" : random().Pick(hints));
}

}  // namespace quibbet
