/*
 * Gives a caster a flat sprite on the table top, moved by a looping procedural clip. The clip
 * works in the puppet's own space, where the table's centre is a constant, so the shadow stays
 * right wherever the puppet is seated.
 */
#include "scenes/puppet/table_shadow.h"

#include "engine/anim/animation.h"
#include "engine/render/sprite_renderer.h"

namespace quibbet::scenes {
namespace {

constexpr Vec3 kTableCentre{0, 0.78F, 0.98F};
constexpr float kTableRadius = 0.72F;
constexpr float kLift = 0.002F;  // clear of the table's own depth
constexpr float kDarkness = 0.85F;
constexpr float kFadeHeight = 0.4F;

// Full strength needs a point well inside the rim and at table height. With a diameter of 0.22,
// the shadow fades in between 0.044 and 0.092 from the edge. A point 0.2 above the table gives
// half strength, 0.425, and one more than 0.02 below it gives none.
float Darkness(Vec3 point, float diameter) {
  const Vec3 offset = point - kTableCentre;
  const float fromEdge = kTableRadius - glm::length(Vec2(offset.x, offset.z));
  const float onTable =
      glm::smoothstep(0.2F * diameter, 0.42F * diameter, fromEdge) * glm::step(-0.02F, offset.y);
  return kDarkness * onTable * (1 - glm::smoothstep(0.0F, kFadeHeight, offset.y));
}

}  // namespace

void AddTableShadow(Object& root, Object& caster, float diameter, Vec3 point) {
  Object& shadow = root.CreateChild(caster.name() + "Shadow");
  shadow.SetLocalEuler({-90, 0, 0});
  auto& spot = shadow.Add<SpriteRenderer>();
  spot.size = Vec2(diameter);

  auto& follower = shadow.Add<Animation>();
  follower.loop = true;
  follower.playOnEnable = true;
  follower.clip = AnimationClip::Procedural(
      "Follow", 1, [&spot, source = Handle<Object>(caster), diameter, point](Object& self, float) {
        const bool cast = source && source->activeInHierarchy();
        spot.SetEnabled(cast);
        if (cast) {
          const Mat4 toPuppet = glm::inverse(self.parent()->worldMatrix()) * source->worldMatrix();
          const Vec3 place(toPuppet * Vec4(point, 1));
          self.SetLocalPosition({place.x, kTableCentre.y + kLift, place.z});
          // The length of the X axis stands for the whole scale, which assumes a uniform one. A
          // bottle shrunk to half size thus halves its shadow.
          self.SetLocalScale(Vec3(glm::length(Vec3(toPuppet[0]))));
          spot.color = Color::Hex(0x0A0402, Darkness(place, diameter));
        }
      });
}

}  // namespace quibbet::scenes
