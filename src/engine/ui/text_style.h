#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// A named choice of typeface. Characters that the family lacks come from a fallback.
struct Font {
  std::string name;
  std::string family = "Roboto";
  int weight = 400;  // 700 is bold
  bool italic = false;

  bool operator==(const Font&) const = default;
};

/// How a text looks. Lengths are canvas units.
struct TextStyle {
  Font font;
  float size = 24;  // of an em
  Color color;
  /// Where the text gathers in its rectangle: one of the `anchor` points.
  Vec2 alignment{0.5f, 0.5f};
  bool wrap = true;
  /// When positive, a text that does not fit its rectangle shrinks, down to this size.
  float minSize = 0;
  float letterSpacing = 0;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0};  // y up; none at zero
  Color shadowColor{0, 0, 0, 0.6f};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
