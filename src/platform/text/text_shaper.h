#pragma once

#include <future>
#include <memory>

#include "engine/render/picture.h"
#include "engine/ui/typesetter.h"

namespace platform {

/// A block of text with its glyphs chosen and its lines broken. That is the same at every scale.
class TextLayout {
 public:
  /// They carry this layout along.
  engine::TextMetrics Metrics() const;
  /// How far ink, outline and shadow may reach beyond the measured size, in canvas units.
  float Margin() const;

  /// A part of the text at `scale` pixels to a unit, with premultiplied alpha. `corner` is in pixels from the
  /// text's top left.
  engine::Pixels Render(float scale, glm::ivec2 corner, glm::ivec2 size) const;

 private:
  friend class TextShaper;
  struct State;

  explicit TextLayout(std::shared_ptr<const State> state) : state_(std::move(state)) {}

  std::shared_ptr<const State> state_;
};

/// Shapes text with the system's fonts. What a font lacks, or a missing font, falls back to another.
class TextShaper {
 public:
  /// Loads the fonts on a thread of its own, which the first Shape waits for.
  TextShaper();
  ~TextShaper();

  TextLayout Shape(const engine::TextBlock& block);

 private:
  struct Fonts;

  static std::unique_ptr<Fonts> LoadFonts();
  static TextLayout Shape(const Fonts& fonts, const engine::TextBlock& block);

  std::future<std::unique_ptr<Fonts>> loading_;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace platform
