/*
 * Turns short names and sizes into the text styles, sprites, sounds and fonts that the screens
 * share. A style starts from a preset, and the modifiers return altered copies, so a chain of
 * calls leaves the style it began with unchanged. Assets come from the current engine's library,
 * so the engine must exist before art or sounds are asked for.
 */
#include "scenes/kit/theme.h"

#include "engine/core/text.h"
#include "game/frontend/widgets/fonts.h"

namespace quibbet::scenes {
namespace {

// The smallest share of the asked size that text may shrink to: a title of 40 stops at 26.
constexpr float kLeastShrink = 0.65f;

// By the start of the sprite's name.
constexpr std::pair<std::string_view, Insets> kBorders[] = {
    {"panel_dark", Insets::All(16)}, {"panel_", Insets::All(48)},      {"button_", Insets::All(22)},
    {"focus_round", Insets{}},       {"focus", Insets::All(28)},       {"key_cap", Insets::All(10)},
    {"slider_", {10, 0, 10, 0}},     {"input_field", Insets::All(16)}, {"name_plate", {22, 16, 22, 16}},
    {"ribbon", {72, 0, 72, 0}},      {"pill", Insets::All(10)},
};

Font Serif() {
  return {.name = "Display", .family = "Vollkorn", .weight = 700};
}

Type Styled(Font font, float size, Color color) {
  return {{.font = std::move(font), .size = size, .color = color, .minSize = size * kLeastShrink}};
}

}  // namespace

Type Type::Tinted(Color tint) const {
  Type type = *this;
  type.color = tint;
  return type;
}

Type Type::Aligned(Vec2 point) const {
  Type type = *this;
  type.alignment = point;
  return type;
}

Type Type::Outlined() const {
  Type type = *this;
  // Rim and shadow follow the size as it is at this call: 24 gives a rim of 2 and a shadow 1.5
  // lower.
  type.outlineWidth = 1 + size / 24;
  type.outlineColor = palette::kInk;
  type.shadowOffset = {0, -size / 16};
  return type;
}

Type Type::OneLine() const {
  Type type = *this;
  type.wrap = false;
  return type;
}

Type Title(float size) {
  return Styled(Serif(), size, palette::kGold);
}

Type Body(float size) {
  return Styled({.name = "Text"}, size, palette::kIvory);
}

Type Strong(float size) {
  return Styled({.name = "Strong", .weight = 700}, size, palette::kIvory);
}

Sprite Art(std::string_view name) {
  AssetLibrary& assets = Engine::Current().assets();
  if (Contains(name, ".")) {
    return assets.Load<Picture>(name);
  }
  // The first match wins, so in kBorders a longer prefix must stand before the shorter one it
  // contains: panel_dark gets 16, and would get 48 if panel_ came first.
  const auto* sliced =
      std::ranges::find_if(kBorders, [&](const auto& entry) { return name.starts_with(entry.first); });
  return {assets.Load<Picture>(fmt::format("ui/{}.svg", name)),
          sliced != std::end(kBorders) ? sliced->second : Insets{}};
}

Sprite Icon(std::string_view name) {
  return Art(fmt::format("icon_{}", name));
}

AudioClipRef Sound(std::string_view name) {
  return Engine::Current().assets().Load<AudioClip>(fmt::format("audio/{}.ogg", name));
}

void AddFonts(World& world) {
  // The serif has Cyrillic letters, but no Chinese ones.
  const Font chinese{.name = "Chinese", .family = "WenQuanYi Micro Hei", .weight = 700};
  world.Create("Fonts").Add<Fonts>().LocalizeFonts = {Serif(), Serif(), chinese};
}

}  // namespace quibbet::scenes
