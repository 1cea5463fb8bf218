/*
 * Proposes the stored name or a drawn one, and stores what the player confirms. The input field
 * holds the working copy: drawing and filtering replace its text, and accepting reads it from
 * there.
 */
#include "game/frontend/names/name_panel.h"

#include "engine/core/text.h"
#include "game/comms/name_filter/sensitive_words_manager.h"
#include "game/frontend/names/nick_name_manager.h"

namespace quibbet {
namespace {

std::string DrawNickname() {
  return NickNameManager::Instance()->GetNickBySystem();
}

}  // namespace

void NamePanel::OnStart() {
  Propose();
  randomBtn->onClick.Add(*this, [this] { nameInput->SetText(DrawNickname()); });
  okBtn->onClick.Add(*this, [this] { Accept(); });
  nameInput->onEndEdit.Add(*this, [this](const std::string&) { FilterInput(); });
}

void NamePanel::Propose() {
  // The fallback is evaluated even when a name is stored, so each proposal takes a nickname out of
  // the pool.
  nameInput->SetText(engine().preferences().GetString(kPlayerNameKey, DrawNickname()));
}

void NamePanel::FilterInput() {
  nameInput->SetText(SensitiveWordsManager::Filter(nameInput->text()));
}

void NamePanel::Accept() {
  FilterInput();  // the editing may never have ended
  const std::string name(Trim(nameInput->text()));
  // An empty name is refused: the panel stays open and the stored name stays.
  if (name.empty()) {
    return;
  }
  object().SetActive(false);
  engine().preferences().SetString(kPlayerNameKey, name);
  engine().preferences().Save();
  NicknameText->SetText(name);
}

}  // namespace quibbet
