/*
 * Draws the image over its whole rectangle, multiplying its colour by the look's tint and
 * preferring the look's sprite when set.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw_list.h"

namespace engine {

void Image::Draw(Painter& painter, Vec2 size) {
  const Color tinted{color.r * lookTint_.r, color.g * lookTint_.g, color.b * lookTint_.b,
                     color.a * lookTint_.a};
  painter.DrawImage(Vec2(0), size, tinted,
                    {lookSprite_ ? lookSprite_ : sprite, fill, fillAmount, keepAspect});
}

}  // namespace engine
