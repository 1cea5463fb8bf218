/*
 * Makes scene objects follow the match by polling: callers hand in small functions, which are
 * stored in components on the objects and asked again as frames go by. Canvas objects get widgets
 * that change their presentation as it is drawn, and those that change alpha multiply it, so
 * several can share one object. SwitchBy instead changes the active state itself, from an update
 * on the parent. 3D poses and seat dials go through the animation system. The stored functions
 * often hold references, so what they read must outlive the objects that ask.
 */
#include "scenes/table/stage.h"

#include <limits>

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "game/table/seats.h"

namespace quibbet::scenes {
namespace {

// The function is called for the drawing and again for the hiding test, so it must give the same
// answer both times and change nothing.
class Opacity : public Widget {
 public:
  /// `opacity` is given the seconds since the object was switched on.
  explicit Opacity(std::function<float(float)> opacity) : opacity_(std::move(opacity)) {}

 private:
  void OnEnable() override { since_ = clock().now(); }
  void Present(Presentation& presentation) override { presentation.alpha *= Now(); }
  bool Hides() const override { return Now() < kFaintestAlpha; }
  // Subtracts in double and narrows only the difference, so a long-running clock costs a short
  // fade no precision.
  float Now() const { return opacity_(static_cast<float>(clock().now() - since_)); }

  std::function<float(float)> opacity_;
  double since_ = 0;
};

class Restyle : public Widget {
 public:
  explicit Restyle(std::function<void()> restyle) : restyle_(std::move(restyle)) {}

 private:
  void Present(Presentation&) override { restyle_(); }

  std::function<void()> restyle_;
};

// The fade counts from the last drawing at which the cover was needed. With a fade of 0.5, a
// drawing 0.25 seconds later has an alpha of 0.5. The fade must be above zero, since smoothstep
// divides by it.
class Cover : public Widget {
 public:
  Cover(std::function<bool()> needed, float fade) : needed_(std::move(needed)), fade_(fade) {}

 private:
  void Present(Presentation& presentation) override {
    const double now = clock().now();
    if (needed_()) {
      neededAt_ = now;
    }
    presentation.alpha *= 1 - Progress(static_cast<float>(now - neededAt_), 0, fade_);
  }

  std::function<bool()> needed_;
  float fade_;
  // Infinitely long ago, so a cover that has not been needed yet starts fully faded out.
  double neededAt_ = -std::numeric_limits<double>::infinity();
};

class Switch : public Component {
 public:
  Switch(Object& target, std::function<bool()> shown) : target_(target), shown_(std::move(shown)) {}

 private:
  void OnLateUpdate() override { target_->SetActive(shown_()); }

  Handle<Object> target_;
  std::function<bool()> shown_;
};

// Each state is a single-key pose, so the visible swing is the cross-fade between two of them. A
// "Slot" outside 0 to kSeatCount - 1 matches no transition and leaves the dial where it is.
AnimatorController SeatDial(std::string_view node) {
  constexpr float kSwingTime = 0.45f;
  AnimatorController controller;
  auto& dial = controller.Integer("Slot").AddLayer("Dial");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string state = fmt::format("Seat{}", seat);
    const AnimationClip::Track track{.node = std::string(node), .rotation = {{0}, {TowardsSeat(seat)}}};
    dial.Once(state, std::make_shared<const AnimationClip>(AnimationClip{state, 1, {track}}));
    dial.FromAny(state).IfEqual("Slot", seat).Fade(kSwingTime);
  }
  return controller;
}

}  // namespace

void ShowIf(Object& object, std::function<bool()> update) {
  object.Add<Opacity>([update = std::move(update)](float) { return update() ? 1.0f : 0.0f; });
}

void RestyleWhenDrawn(Object& object, std::function<void()> restyle) {
  object.Add<Restyle>(std::move(restyle));
}

void DimUnless(Object& object, std::function<bool()> usable) {
  object.Add<Opacity>([usable = std::move(usable)](float) { return usable() ? 1 : 0.5f; });
}

// Only the children present at the call are dimmed, so add a control's parts first.
void GreyUnless(Selectable& control, std::function<bool()> usable) {
  static constexpr Color kGreyed{0.36f, 0.4f, 0.42f};
  RestyleWhenDrawn(control.object(),
                   [&control, usable] { control.target->color = usable() ? Color() : kGreyed; });
  for (Object* part : control.object().children()) {
    DimUnless(*part, usable);
  }
}

void SwitchBy(Object& object, std::function<bool()> shown) {
  // The Switch sits on the parent, apart from the object that it turns off, so the object must
  // already have one.
  Hidden(object).parent()->Add<Switch>(object, std::move(shown));
}

void FadeAfter(Object& object, float hold, float fade) {
  object.Add<Opacity>([=](float seconds) { return 1 - Progress(seconds, hold, hold + fade); });
}

void CoverWhile(Object& object, std::function<bool()> needed, float fade) {
  object.Add<Cover>(std::move(needed), fade);
}

void PoseWhenDrawn(Object& object, std::function<void(Object&)> pose) {
  auto& animation = object.Add<Animation>();
  animation.clip =
      AnimationClip::Procedural("Pose", 1, [pose = std::move(pose)](Object& root, float) { pose(root); });
  // The pose ignores the clip's time; looping keeps it applied beyond the clip's length of 1.
  animation.loop = animation.playOnEnable = true;
}

Animator& AddOnSwitch(Object& holder, Object& content) {
  auto& animator = holder.Add<Animator>(holder.engine().assets().Make<AnimatorController>("table/on", [] {
    AnimatorController controller;
    controller.Bool("On");
    return controller;
  }));
  SwitchBy(content, [&animator] { return animator.GetBool("On"); });
  return animator;
}

Animator& AddSeatDial(Object& holder, std::string_view node) {
  return holder.Add<Animator>(holder.engine().assets().Make<AnimatorController>(
      fmt::format("table/dial/{}", node), [&] { return SeatDial(node); }));
}

// Seat 0 lies along +Z and seat 1, a quarter turn on, along +X.
Quat TowardsSeat(int seat) {
  return FromEuler({0, 90 * static_cast<float>(seat), 0});
}

Quat TowardsViewer(Engine& engine) {
  const Camera* camera = Camera::Main(engine);
  const Vec3 eye = camera != nullptr ? camera->object().worldPosition() : Vec3(0, 0, 1);
  // Leaves out the eye's height, so what is turned stays upright.
  return glm::angleAxis(std::atan2(eye.x, eye.z), Vec3(0, 1, 0));
}

float Progress(float time, float begin, float end) {
  return glm::smoothstep(begin, end, time);
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position) {
  Object& object = parent.CreateChild(std::move(name));
  object.SetLocalPosition(position);
  return object.Add<WorldCanvas>().object();
}

AudioSource& AddSound(Object& object, std::string_view sound, AudioGroup group) {
  auto& source = object.Add<AudioSource>();
  source.clip = sound.empty() ? nullptr : Sound(sound);
  source.group = group;
  return source;
}

}  // namespace quibbet::scenes
