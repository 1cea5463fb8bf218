/*
 * Supplies a character's flat portrait and a live puppet for the menus, both picked by the same
 * skin number, 0 to 5.
 */
#include "scenes/cast.h"

#include "game/session/character_names.h"
#include "scenes/kit/layout.h"
#include "scenes/puppet/puppet.h"

namespace quibbet::scenes {
namespace {

class ShowPuppet : public Component {
 public:
  explicit ShowPuppet(int skin) : skin_(skin) {}

 private:
  void OnAwake() override {
    engine().world().Build(
        [this] { animator_ = BuildPuppet(object(), skin_, PuppetRole::Display).animator; });
  }
  void OnEnable() override { animator_->SetTrigger("Greet"); }

  int skin_;
  Handle<Animator> animator_;
};

}  // namespace

Sprite Portrait(int skin) {
  constexpr std::string_view kIds[] = {"captain", "duchess", "jester", "magistrate", "cook", "seer"};
  return Art(fmt::format("ui/portraits/{}.png", kIds[skin]));
}

Object& AddShowPuppet(Object& parent, int skin) {
  // Hidden goes first, so that adding the component to a switched-off object puts off OnAwake, and
  // with it the building, until the first showing.
  Object& holder = Hidden(parent.CreateChild(std::string(kCharacterNames[skin].english)));
  holder.Add<ShowPuppet>(skin);
  return holder;
}

}  // namespace quibbet::scenes
