/*
 * Shapes text with Pango and paints it with Cairo into RGBA pixels. Fonts load on another thread
 * from the moment a TextShaper is built, and the first Shape waits for them. Shape does the line
 * breaking once and stores the result in a State; Metrics and Render both read that, so one layout
 * can be measured and then drawn at several scales, or piece by piece.
 */
#include "platform/text/text_shaper.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <pango/pangocairo.h>

namespace platform {
namespace {

using engine::Color;
using engine::TextBlock;
using engine::TextStyle;
using engine::Vec2;

// The leading comma joins this list to the style's own family, which comes first.
constexpr std::string_view kFallbackFamilies = ",Roboto,WenQuanYi Micro Hei,sans-serif";
// Puts the middle of a capital letter in the middle of its line.
constexpr float kBaselineEms = TextBlock::kLineEms / 2 + 0.34f;
constexpr float kOverhangEms = 0.25f;

// The release function is part of the type, so the deleter holds no data. A unique_ptr does not
// call it for null.
template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};
template <class T, auto kRelease = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

int ToPango(float units) {
  return pango_units_from_double(units);
}

// Pango counts in 1024ths of a unit, so 1536 comes back as 1.5.
float FromPango(int units) {
  return static_cast<float>(units) / PANGO_SCALE;
}

// Clamping comes first because converting a float that is out of the integer's range is undefined.
// A share of 0.5 gives 32767.
guint16 ToChannel(float share) {
  return static_cast<guint16>(std::clamp(share, 0.0f, 1.0f) * 0xFFFF);
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), (style.font.family + std::string(kFallbackFamilies)).c_str());
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.font.weight));
  pango_font_description_set_style(font.get(), style.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in the layout's own units; a plain one would be in points and depend on
  // the resolution.
  pango_font_description_set_absolute_size(font.get(), ToPango(style.size));
  pango_layout_set_font_description(layout, font.get());
}

void SetAttributes(PangoLayout* layout, const TextBlock& block) {
  const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
  // Ranges are byte offsets into the UTF-8 text, with the end left out. The list takes ownership
  // of the attribute.
  const auto add = [&](PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list.get(), attribute);
  };
  const std::size_t length = block.text.size();
  add(pango_attr_font_features_new("lnum"), 0,
      length);  // figures as tall as capitals, to be read at a glance
  // Without this, Pango may add a hyphen where it breaks inside a word.
  add(pango_attr_insert_hyphens_new(FALSE), 0, length);
  if (block.style.letterSpacing != 0) {
    add(pango_attr_letter_spacing_new(ToPango(block.style.letterSpacing)), 0, length);
  }
  for (const auto& [begin, end, color] : block.colors) {
    add(pango_attr_foreground_new(ToChannel(color.r), ToChannel(color.g), ToChannel(color.b)), begin, end);
    // An alpha of 0 would count as not set.
    add(pango_attr_foreground_alpha_new(std::max<guint16>(ToChannel(color.a), 1)), begin, end);
  }
  // An empty box as wide as a sprite takes the place of each mark's glyph. With no height it
  // cannot make its line taller.
  const PangoRectangle gap{0, 0, ToPango(block.style.size * TextBlock::kSpriteEms), 0};
  for (const TextBlock::InlineSprite& sprite : block.sprites) {
    add(pango_attr_shape_new(&gap, &gap), sprite.offset, sprite.offset + TextBlock::kSpriteMark.size());
  }
  pango_layout_set_attributes(layout, list.get());
}

void SetSource(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

// The line's letters in one colour, fattened on all sides by `spread`.
void DrawSilhouette(cairo_t* cairo, PangoLayoutLine* line, Vec2 origin, float spread, Color color) {
  cairo_move_to(cairo, origin.x, origin.y);
  pango_cairo_layout_line_path(cairo, line);
  SetSource(cairo, color);
  if (spread > 0) {
    // A stroke lies half inside the outline, so a spread of 2 needs a width of 4 to reach 2 beyond
    // the edge.
    cairo_set_line_width(cairo, 2 * spread);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill below, which then clears it.
    cairo_stroke_preserve(cairo);
  }
  cairo_fill(cairo);
}

// Cairo's ARGB32 is a native 32-bit word with alpha in the top byte, so shifts work in either byte
// order: 0x80402010 is written as 40 20 10 80. Colours stay premultiplied.
engine::Pixels ToPixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  engine::Pixels pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  // Rows of four-byte pixels have no padding in Cairo, so one span covers the whole image.
  const std::span words(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                        static_cast<std::size_t>(pixels.width) * pixels.height);
  pixels.rgba.resize(words.size_bytes());
  std::uint8_t* out = pixels.rgba.data();
  for (const std::uint32_t argb : words) {
    *out++ = static_cast<std::uint8_t>(argb >> 16);
    *out++ = static_cast<std::uint8_t>(argb >> 8);
    *out++ = static_cast<std::uint8_t>(argb);
    *out++ = static_cast<std::uint8_t>(argb >> 24);
  }
  return pixels;
}

}  // namespace

struct TextLayout::State {
  struct Line {
    // Borrowed from the layout, and valid only while that lives and is not changed.
    PangoLayoutLine* glyphs;
    float width;
  };

  Owned<PangoLayout> layout;
  TextStyle style;
  std::vector<TextBlock::InlineSprite> sprites;
  std::vector<Line> lines;
  float width = 0;

  float lineHeight() const { return style.size * TextBlock::kLineEms; }
  /// The left end of a line's baseline.
  Vec2 Origin(std::size_t line) const {
    // Alignment shares out the room left beside the widest line: with a width of 100, a line of 60
    // and alignment 0.5, the line starts at 20.
    return {(width - lines[line].width) * style.alignment.x,
            static_cast<float>(line) * lineHeight() + style.size * kBaselineEms};
  }
};

engine::TextMetrics TextLayout::Metrics() const {
  const State& text = *state_;
  engine::TextMetrics metrics{{text.width, static_cast<float>(text.lines.size()) * text.lineHeight()}};
  metrics.layout = *this;
  for (const TextBlock::InlineSprite& sprite : text.sprites) {
    int line = 0;
    int x = 0;
    // Gives the mark's leading edge from the start of its line, in Pango units; half a sprite's
    // width is then added to reach the middle.
    pango_layout_index_to_line_x(text.layout.get(), static_cast<int>(sprite.offset), FALSE, &line, &x);
    metrics.spriteCenters.emplace_back(
        text.Origin(line).x + FromPango(x) + text.style.size * TextBlock::kSpriteEms / 2,
        (static_cast<float>(line) + 0.5f) * text.lineHeight());
  }
  return metrics;
}

// How far ink may reach outside the measured box, in text units. Size 20, outline 2 and shadow (3,
// 4) give 5 + 2 + 5 = 12.
float TextLayout::Margin() const {
  const TextStyle& style = state_->style;
  return style.size * kOverhangEms + style.outlineWidth + glm::length(style.shadowOffset);
}

// Corner and size are in pixels after scaling. With a scale of 2 and a corner at x = 10, text at x
// = 5 lands in column 0.
engine::Pixels TextLayout::Render(float scale, glm::ivec2 corner, glm::ivec2 size) const {
  const State& text = *state_;
  const TextStyle& style = text.style;
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_translate(cairo.get(), -corner.x, -corner.y);
  cairo_scale(cairo.get(), scale, scale);

  // Back in text units, as baselines are. A line is skipped only when its baseline lies more than
  // a line and the margin outside the picture.
  const float top = static_cast<float>(corner.y) / scale - text.lineHeight() - Margin();
  const float bottom = static_cast<float>(corner.y + size.y) / scale + text.lineHeight() + Margin();
  for (std::size_t line = 0; line < text.lines.size(); ++line) {
    const Vec2 origin = glm::round(text.Origin(line) * scale) / scale;  // on a whole pixel, to be crisp
    if (origin.y < top || origin.y > bottom) {
      continue;
    }
    PangoLayoutLine* glyphs = text.lines[line].glyphs;
    // Shadow, outline and letters are painted in this order, each over the last. Cairo's y runs
    // down, so the flip makes a positive shadow offset point up.
    if (style.shadowOffset != Vec2(0)) {
      DrawSilhouette(cairo.get(), glyphs, origin + style.shadowOffset * Vec2(1, -1), style.outlineWidth,
                     style.shadowColor);
    }
    if (style.outlineWidth > 0) {
      DrawSilhouette(cairo.get(), glyphs, origin, style.outlineWidth, style.outlineColor);
    }
    SetSource(cairo.get(), style.color);
    cairo_move_to(cairo.get(), origin.x, origin.y);
    pango_cairo_show_layout_line(cairo.get(), glyphs);
    // Drops the current point, so that the next line begins with an empty path.
    cairo_new_path(cairo.get());
  }
  return ToPixels(surface.get());
}

// The context is made from the map, so the map has to be declared first.
struct TextShaper::Fonts {
  Owned<PangoFontMap> map{pango_cairo_font_map_new()};
  Owned<PangoContext> context{pango_font_map_create_context(map.get())};
};

TextShaper::TextShaper() : loading_(std::async(std::launch::async, LoadFonts)) {}
// Defined where Fonts is complete. If the fonts were never collected, destroying the future waits
// for the loading thread.
TextShaper::~TextShaper() = default;

TextLayout TextShaper::Shape(const TextBlock& block) {
  if (!fonts_) {
    // A future gives up its result only once, so the fonts are stored. Nothing locks here, so
    // calls must not overlap.
    fonts_ = loading_.get();
  }
  return Shape(*fonts_, block);
}

std::unique_ptr<TextShaper::Fonts> TextShaper::LoadFonts() {
  auto fonts = std::make_unique<Fonts>();
  // Advances that are not fitted to pixels keep one layout valid at every scale.
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(fonts->context.get(), options.get());
  pango_context_set_round_glyph_positions(fonts->context.get(), FALSE);

  // Opens the font files now, which would otherwise hold up the first frame with text.
  for (const char* family : {"Roboto", "Vollkorn"}) {
    for (const int weight : {400, 700}) {
      // The sample mixes Latin, Cyrillic and Chinese so that fallback fonts are opened too, and it
      // is drawn because shaping alone need not load the glyphs' outlines.
      Shape(*fonts, {.text = "Aş Я 牌", .style = {.font = {.family = family, .weight = weight}}})
          .Render(1, {0, 0}, {96, 32});
    }
  }
  return fonts;
}

TextLayout TextShaper::Shape(const Fonts& fonts, const TextBlock& block) {
  auto text = std::make_unique<TextLayout::State>(Owned<PangoLayout>(pango_layout_new(fonts.context.get())),
                                                  block.style, block.sprites);
  PangoLayout* layout = text->layout.get();
  SetFont(layout, block.style);
  SetAttributes(layout, block);
  // Pango takes -1 as no wrapping.
  pango_layout_set_width(layout, block.wrapWidth > 0 ? ToPango(block.wrapWidth) : -1);
  // With PANGO_WRAP_WORD a word that is too long sticks out, and the measured width can then
  // exceed wrapWidth.
  pango_layout_set_wrap(layout, block.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  pango_layout_set_text(layout, block.text.data(), static_cast<int>(block.text.size()));

  // Asking for the lines makes Pango lay out the text, so all settings must be in place by now.
  // Empty text still yields one line, and so one line's height.
  for (const GSList* link = pango_layout_get_lines_readonly(layout); link != nullptr; link = link->next) {
    auto* glyphs = static_cast<PangoLayoutLine*>(link->data);
    // All scripts stand on one baseline, whatever their fonts would prefer.
    for (const GSList* run = glyphs->runs; run != nullptr; run = run->next) {
      static_cast<PangoGlyphItem*>(run->data)->y_offset = 0;
    }
    PangoRectangle extent;
    // Takes the logical extent, which counts advances and spaces, and not the ink.
    pango_layout_line_get_extents(glyphs, nullptr, &extent);
    text->lines.push_back({glyphs, FromPango(extent.width)});
    text->width = std::max(text->width, text->lines.back().width);
  }
  return TextLayout(std::move(text));
}

}  // namespace platform
