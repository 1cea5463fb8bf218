/*
 * Chooses a font by language first and, for the remaining languages, by the name of the text's
 * original font. FontChanger asks again at each update, so a change of language reaches texts
 * already on show.
 */
#include "game/frontend/widgets/fonts.h"

namespace quibbet {

namespace {

// The order is that of LocalizeFonts, since a slot is used as its index.
enum FontSlot : std::size_t { kGeneral, kRussian, kChinese, kHeading, kMedium };

FontSlot SlotFor(Language language, std::string_view fontName) {
  if (language == Language::Russian) {
    return kRussian;
  }
  if (language == Language::Chinese) {
    return kChinese;
  }
  return fontName == "Oswald Bold SDF" ? kHeading : fontName == "UBUNTU-MEDIUM SDF" ? kMedium : kGeneral;
}

}  // namespace

const Font& Fonts::getCurrentFont(const Font& currentfont) const {
  const FontSlot slot = SlotFor(engine().language(), currentfont.name);
  // With three fonts listed, kHeading is 3 and out of range, so the text keeps its own.
  return slot < LocalizeFonts.size() ? LocalizeFonts[slot] : currentfont;
}

void FontChanger::OnAwake() {
  text_ = object().Get<Text>();
  deffaultfont = text_->style.font;
  if (const Object* holder = engine().world().Find("Fonts")) {
    fonts = holder->Get<Fonts>();
  }
}

void FontChanger::OnUpdate() {
  if (!fonts) {
    return;
  }
  // The original font is passed, not the present one, whose name may no longer tell which slot the
  // text belongs to.
  if (const Font& font = fonts->getCurrentFont(deffaultfont); text_->style.font != font) {
    text_->style.font = font;
  }
}

}  // namespace quibbet
