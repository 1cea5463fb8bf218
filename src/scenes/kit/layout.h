#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"

// Places, pictures and labels. Every Add function makes a child of `parent`, on top of its earlier children.
// Lengths are canvas units, y is up, and a canvas is at least 1280 by 720.
namespace quibbet::scenes {

/// Where something lies in its parent.
struct Place {
  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot = anchor::kCenter;
  Vec2 offset{0};
  Vec2 size{0};
};

/// As a width or height: whatever the text, or the row's or column's content, needs.
inline constexpr float kFit = -1e6f;

/// With its own `point` (one of `anchor`) at `offset` from the same point of the parent.
Place At(Vec2 point, Vec2 offset, Vec2 size);
/// Centred; also all that a member of a row or column needs.
Place Sized(float width, float height);
Place Fill(Insets margins = {});
Place Fill(float margin);
/// The parent's whole width, less `inset` at both sides, along its top (`point` is anchor::kTop), middle or
/// bottom.
Place Across(Vec2 point, float offset, float height, float inset = 0);

/// A text for a label: one of the string tables' in the system's language, or a literal one. Only for
/// passing.
struct Words : std::string_view {
  Words(const Translated& text) : std::string_view(text.In(Engine::Current().language())) {}
  Words(std::string_view text) : std::string_view(text) {}
  Words(const std::string& text) : std::string_view(text) {}
  Words(const char* text) : std::string_view(text) {}
};

Object& AddCanvas(World& world, std::string name, int sortOrder = 0);
Object& AddGroup(Object& parent, std::string name, const Place& place = Fill());
Object& AddRow(Object& parent, std::string name, const Place& place, float spacing,
               Vec2 gather = anchor::kCenter);
Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing,
                  Vec2 gather = anchor::kCenter);

/// Stretches a sprite over the place: `Art("panel_wood")`, "panel_parchment", "panel_dark", "name_plate",
/// "vignette"; no sprite gives a plain colour.
Object& AddPanel(Object& parent, std::string name, const Place& place, Sprite sprite, Color tint = {});
/// Fits a sprite into the place without distorting it.
Image& AddPicture(Object& parent, std::string name, const Place& place, Sprite sprite, Color tint = {});
Text& AddLabel(Object& parent, std::string name, const Place& place, Words text,
               const TextStyle& style = Body());

/// A title on a banner, best 80 high. The banner is the text's parent.
Text& AddRibbon(Object& parent, std::string name, const Place& place, Words text,
                std::string_view art = "ribbon");
/// A key of the keyboard, as wide as its legend needs.
Object& AddKeyCap(Object& parent, Vec2 point, Vec2 offset, std::string_view key);

/// Its `content` is a column that grows with what is added to it, and gives each member its whole width.
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, float spacing = 8);

/// Calls `tell` with true whenever the object is shown, and with false whenever it is hidden or destroyed.
void WhenShown(Object& object, std::function<void(bool shown)> tell);

/// Switches a new object off, and hands it on: `menu.ADImage = Hidden(AddGroup(...))`.
Object& Hidden(Object& object);

}  // namespace quibbet::scenes
