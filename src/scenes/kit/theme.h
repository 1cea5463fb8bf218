#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "engine/ui/text_style.h"
#include "game/prelude.h"

// The one look of every screen: dark wood and parchment with brass edges.
namespace quibbet::scenes {

namespace palette {
inline constexpr Color kInk = Color::Hex(0x24130C);  // on parchment and gold
inline constexpr Color kSepia = Color::Hex(0x6B4A2A);
inline constexpr Color kIvory = Color::Hex(0xFFF6DF);  // on wood and over the scene
inline constexpr Color kMuted = Color::Hex(0xCDB48A);
inline constexpr Color kBrass = Color::Hex(0xD9A441);
inline constexpr Color kGold = Color::Hex(0xFFD873);
inline constexpr Color kTeal = Color::Hex(0x3CC4B8);
inline constexpr Color kRed = Color::Hex(0xA32A26);
inline constexpr Color kAlarm = Color::Hex(0xFF6A55);
inline constexpr Color kVeil = Color::Hex(0x0A0504, 0.78f);
}  // namespace palette

/// The smallest extent of anything that a finger has to hit, in canvas units.
inline constexpr float kTouchSize = 68;
/// From the screen's edge to the nearest control.
inline constexpr float kMargin = 24;

/// A text style that is put together in one expression:
/// `Body(22).Tinted(palette::kInk).Aligned(anchor::kLeft)`.
struct Type : TextStyle {
  Type Tinted(Color tint) const;
  Type Aligned(Vec2 point) const;
  /// With a dark rim, to be read over the 3D scene.
  Type Outlined() const;
  /// Shrinks rather than wraps.
  Type OneLine() const;
};

// All three are centred, and shrink somewhat when their rectangle is too small.

/// The display serif, in gold.
Type Title(float size = 40);
/// The plain face, in ivory.
Type Body(float size = 24);
/// The plain face in bold, for numbers and names.
Type Strong(float size = 24);

/// "ui/<name>.svg", with its nine-slice borders if it is made to stretch. A name with an extension is a whole
/// asset path.
Sprite Art(std::string_view name);
/// "ui/icon_<name>.svg". Icons are white, to be tinted.
Sprite Icon(std::string_view name);
/// "audio/<name>.ogg".
AudioClipRef Sound(std::string_view name);

/// Gives the scene its fonts by language. Titles built after this follow them, at a small cost in each frame.
void AddFonts(World& world);

}  // namespace quibbet::scenes
