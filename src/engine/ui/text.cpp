/*
 * Keeps all runs in one string, with ranges that mark the rich ones, and shapes it on demand.
 * Shaped answers from one of three caches: shrunk to a box, wrapped at a width, or unwrapped.
 * Edits must call Forget, because the caches compare style and room but not the text.
 */
#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/ui/draw_list.h"

namespace engine {

void Text::SetRichText(std::string_view markup) {
  if (text_ != markup || rich_.size() != 1 || rich_.front() != Range{0, markup.size()}) {
    Replace(markup, true);
  }
}

void Text::Append(std::string_view text) {
  text_ += text;
  Forget();
}

void Text::AppendRich(std::string_view markup) {
  // The range must be taken before Append lengthens the string: 3 bytes of markup after 2 bytes of
  // text become {2, 5}.
  rich_.push_back({text_.size(), text_.size() + markup.size()});
  Append(markup);
}

Vec2 Text::PreferredSize(float width) {
  return Shaped(width > 0 ? wrapped_ : unwrapped_, {width, 0})->metrics.size;
}

void Text::Draw(Painter& painter, Vec2 size) {
  if (text_.empty()) {
    return;
  }
  // Without shrinking, the height is left out of the cache key, so a change of height alone shapes
  // nothing and PreferredSize at the same width shares the result.
  const TextShape& shaped = style.minSize > 0 ? Shaped(shrunk_, size) : Shaped(wrapped_, {size.x, 0});
  const auto& [block, metrics] = *shaped;
  const Vec2 corner = (size - metrics.size) * style.alignment;
  painter.DrawText(corner, shaped, style.color.a);

  const Vec2 square(block.style.size * TextBlock::kSpriteEms);
  for (std::size_t i = 0; i < block.sprites.size(); ++i) {
    if (const std::size_t index = block.sprites[i].index; index < sprites.size()) {
      // Sprite centres are measured from the top and painting runs upwards: 10 from the top of a
      // block 40 high becomes 30.
      const Vec2 center(metrics.spriteCenters[i].x, metrics.size.y - metrics.spriteCenters[i].y);
      painter.DrawImage(corner + center - square / 2.0f, square, Color().WithAlpha(style.color.a),
                        {.sprite = sprites[index], .keepAspect = true});
    }
  }
}

void Text::Replace(std::string_view text, bool rich) {
  text_ = text;
  rich_.assign(rich ? 1 : 0, {0, text_.size()});
  Forget();
}

void Text::Forget() {
  shrunk_.shaped = wrapped_.shaped = unwrapped_.shaped = nullptr;
}

TextBlock Text::Parse() const {
  const std::string_view source = text_;
  TextBlock block;
  std::size_t done = 0;
  // The ranges are in ascending order and do not overlap, since runs are only added at the end.
  // What lies between them is appended as literal text.
  for (const auto& [begin, end] : rich_) {
    block.Append(source.substr(done, begin - done));
    block.AppendRich(source.substr(begin, end - begin));
    done = end;
  }
  block.Append(source.substr(done));
  return block;
}

const std::shared_ptr<const ShapedText>& Text::Shaped(Cache& cache, Vec2 room) {
  cache.style.color.a = style.color.a;  // alpha is applied in drawing, so a fade shapes nothing
  if (!cache.shaped || cache.style != style || cache.room != room) {
    TextBlock block = Parse();
    block.style = style;
    block.style.color.a = 1;
    cache = {style, room,
             std::make_shared<const ShapedText>(engine().Service<Typesetter>().Fit(std::move(block), room))};
  }
  return cache.shaped;
}

}  // namespace engine
