/*
 * Runs controllers in two separate steps. In the Animate phase Advance moves an animator's time
 * and takes the transitions that are due; later ApplyPose blends the states each layer is in or
 * fading from and writes the result. Both steps read the layers' `playing` lists, which Enter
 * changes. `nextCheck_` spares frames in which no transition can be due, so whatever could make
 * one due has to bring it back to `time_`.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animation.h"
#include "engine/anim/poser.h"

namespace engine {
namespace {

using Transition = AnimatorController::Transition;

bool Passes(const Transition::Condition& condition, int value) {
  switch (condition.test) {
    case Transition::Test::Equal:
      return value == condition.value;
    case Transition::Test::NotEqual:
      return value != condition.value;
    case Transition::Test::Greater:
      return value > condition.value;
    case Transition::Test::Less:
      return value < condition.value;
  }
  return false;
}

// A transition from any state does not re-enter its own target unless a trigger is among its
// conditions. Otherwise a bool that stays true would restart the state again and again.
bool Leaves(const Transition& transition, int state) {
  if (transition.from) {
    return *transition.from == state;
  }
  return transition.to != state ||
         std::ranges::any_of(transition.conditions, &Transition::Condition::trigger);
}

// A function clip may switch objects on and off, so the registry itself cannot be walked.
template <class T>
void ApplyAll(Engine& engine) {
  const std::span<T* const> all = Registry<T>::Of(engine).all();
  for (T* component : std::vector(all.begin(), all.end())) {
    component->ApplyPose();
  }
}

}  // namespace

/// Advances an engine's live animators once a frame.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(Engine& engine) {
    engine.On(Phase::Animate, [&clock = engine.clock(), &animators = Registry<Animator>::Of(engine)] {
      for (Animator* animator : animators.all()) {
        animator->Advance(animator->realTime ? clock.realDelta() : clock.delta());
      }
    });
  }
};

Animator::Animator(ControllerRef controller) {
  SetController(std::move(controller));
}

Animator::~Animator() = default;

void Animator::OnEnable() {
  Registered::OnEnable();
  engine().Service<AnimatorSystem>();
}

void Animator::OnDisable() {
  Registered::OnDisable();
  // Disabling just the component keeps its states for later; only an inactive object, its own or a
  // parent's doing, starts afresh.
  if (!object().activeInHierarchy()) {
    Rebind();
  }
}

void Animator::SetController(ControllerRef controller) {
  controller_ = std::move(controller);
  hashes_.clear();
  values_.clear();
  layers_.clear();
  if (controller_) {
    for (const AnimatorController::Parameter& parameter : controller_->parameters()) {
      hashes_.push_back(parameter.hash);
      values_.push_back(parameter.initial);
    }
    layers_.resize(controller_->layers().size());
  }
  Rebind();
}

void Animator::Rebind() {
  for (int i = 0; i < std::ssize(values_); ++i) {
    // Going through SetParameter raises `parameterChanged` for the values that really change.
    SetParameter(i, controller_->parameters()[i].initial);
  }
  for (int i = 0; i < std::ssize(layers_); ++i) {
    assert(!controller_->layers()[i].states.empty());
    // Each layer starts in its first state, without a fade. `time_` runs on, so the state's start
    // is the present time and not 0.
    layers_[i] = {{{0, time_, 0}}, controller_->layers()[i].weight};
  }
  nextCheck_ = time_;
  if (poser_) {
    poser_->Unbind();
  }
}

int Animator::IndexOf(std::uint32_t hash) const {
  const auto found = std::ranges::find(hashes_, hash);
  // SetParameter ignores -1 and GetInteger reads it as 0, which is how unknown names do no harm.
  return found == hashes_.end() ? -1 : static_cast<int>(found - hashes_.begin());
}

void Animator::SetInteger(AnimatorName name, int value) {
  SetParameter(IndexOf(name.hash), value);
}

int Animator::GetInteger(AnimatorName name) const {
  const int index = IndexOf(name.hash);
  return index < 0 ? 0 : values_[index];
}

void Animator::SetParameter(int index, int value) {
  // Setting the same value again raises no event and causes no new check.
  if (index < 0 || index >= std::ssize(values_) || values_[index] == value) {
    return;
  }
  values_[index] = value;
  // Makes the next Advance look at the transitions, even if none was expected before a later time.
  nextCheck_ = time_;
  parameterChanged(index, value);
}

void Animator::CrossFade(AnimatorName state, float seconds, int layer) {
  for (int i = 0; i < std::ssize(layers_); ++i) {
    if (layer >= 0 && layer != i) {
      continue;
    }
    if (const std::optional<int> index = controller_->layers()[i].FindState(state)) {
      Enter(i, *index, seconds);
      // One layer at most is changed, even if several have a state of that name.
      return;
    }
  }
}

float Animator::LayerWeight(int layer) const {
  return HasLayer(layer) ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer)) {
    layers_[layer].weight = std::clamp(weight, 0.0F, 1.0F);
  }
}

std::string_view Animator::CurrentState(int layer) const {
  // `playing` is never empty: Rebind puts one state in, and Enter always adds one. The other uses
  // of `back()` rest on this too.
  return HasLayer(layer) ? StateOf(layer, layers_[layer].playing.back()).name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
  if (!HasLayer(layer)) {
    return 0;
  }
  const Playing& current = layers_[layer].playing.back();
  const float duration = StateOf(layer, current).duration();
  // Not wrapped for loops: 5 s into a state of 2 s gives 2.5. A state without duration counts as
  // played once.
  return duration > 0 ? static_cast<float>(time_ - current.since) / duration : 1;
}

float Animator::FadeLeft(int layer) const {
  if (!HasLayer(layer)) {
    return 0;
  }
  // Entered at 10 with a fade of 0.5, a state has 0.3 s left at 10.2.
  const Playing& current = layers_[layer].playing.back();
  return std::max(0.0f, static_cast<float>(current.since + current.fade - time_));
}

const AnimatorController::State& Animator::StateOf(int layer, const Playing& playing) const {
  return controller_->layers()[layer].states[playing.state];
}

float Animator::ClipTime(int layer, const Playing& playing) const {
  // The state must have a clip; callers test for it first. At speed 1.5, 2 s in a state play 3 s:
  // a looping 2 s clip is then at 1, any other stays at its end, 2.
  const AnimatorController::State& state = StateOf(layer, playing);
  const double played = (time_ - playing.since) * state.speed;
  const double length = state.clip->length;
  return static_cast<float>(state.loop && length > 0 ? std::fmod(played, length) : std::min(played, length));
}

void Animator::Advance(double seconds) {
  time_ += seconds * speed;
  if (time_ >= nextCheck_) {
    TakeTransitions();
  }
}

void Animator::TakeTransitions() {
  // Reset first, because DueTransition then lowers it to the earliest exit time still awaited, and
  // Enter sets it to now. A layer takes at most one transition in each pass.
  nextCheck_ = std::numeric_limits<double>::infinity();
  for (int layer = 0; layer < std::ssize(layers_); ++layer) {
    if (const Transition* transition = DueTransition(layer)) {
      Enter(layer, transition->to, transition->fade);
      for (const Transition::Condition& condition : transition->conditions) {
        if (condition.trigger) {
          usedTriggers_.push_back(condition.parameter);
        }
      }
    }
  }
  // Only now, so that one trigger can move several layers.
  for (const int trigger : usedTriggers_) {
    // Written directly, so a used trigger raises no `parameterChanged` and asks for no new check.
    values_[trigger] = 0;
  }
  usedTriggers_.clear();
}

// Also brings the next check forward to the first exit time that is all a transition waits for.
const Transition* Animator::DueTransition(int layer) {
  const Playing& current = layers_[layer].playing.back();
  // The list's order is the priority: the first transition that is due wins.
  for (const Transition& transition : controller_->layers()[layer].transitions) {
    if (!Leaves(transition, current.state) || !Holds(transition)) {
      continue;
    }
    // Entered at 10 with a duration of 2 and an exit time of 0.75, the state may be left at 11.5.
    // Without an exit time it may be left at once.
    const double due = current.since + transition.exitTime.value_or(0) * StateOf(layer, current).duration();
    if (time_ >= due) {
      return &transition;
    }
    // Only transitions whose conditions hold get here. The others need no time, since a changed
    // parameter forces a check anyway.
    nextCheck_ = std::min(nextCheck_, due);
  }
  return nullptr;
}

bool Animator::Holds(const Transition& transition) const {
  return std::ranges::all_of(transition.conditions, [&](const Transition::Condition& condition) {
    return Passes(condition, values_[condition.parameter]);
  });
}

void Animator::Enter(int layer, int state, float fade) {
  constexpr std::size_t kMostFading = 4;
  LayerState& entered = layers_[layer];
  // A copy, because the list it comes from is changed below.
  const Playing previous = entered.playing.back();
  // Function clips take no part in fades, so the one being left is kept with its time for
  // PoseLayer to run once more.
  if (const ClipRef& clip = StateOf(layer, previous).clip; clip && clip->function) {
    entered.left = clip.get();
    entered.leftAt = ClipTime(layer, previous);
  }
  if (fade <= 0) {
    entered.playing.clear();
  } else if (time_ >= previous.since + previous.fade) {
    // The previous state had fully faded in, so the older ones no longer show and are dropped.
    entered.playing.assign(1, previous);
  } else if (entered.playing.size() == kMostFading) {
    // In a burst of short fades the oldest state gives way, which keeps the list at four.
    entered.playing.erase(entered.playing.begin());
  }
  entered.playing.push_back({state, time_, fade});
  nextCheck_ = time_;
}

void Animator::ApplyPose() {
  // A function clip run earlier in the same walk may have switched this animator off.
  if (!live()) {
    return;
  }
  if (!poser_) {
    poser_ = std::make_unique<Poser>(object());
  }
  for (int layer = 0; layer < std::ssize(layers_); ++layer) {
    // A layer at weight 0 runs no function clips either; a pending `left` waits until the layer
    // has weight again.
    if (layers_[layer].weight > 0) {
      PoseLayer(layer);
    }
  }
  poser_->Write();
}

void Animator::PoseLayer(int layer) {
  LayerState& posed = layers_[layer];
  // Each state takes its share of the weight that the states entered after it have left over.
  float remaining = posed.weight;
  // From the newest state back. With weight 1 and three states, the newer two each halfway through
  // their fades, the shares are 0.5, 0.25 and 0.25: the oldest takes whatever is left.
  for (std::size_t i = posed.playing.size(); i-- > 0 && remaining > 0;) {
    const Playing& playing = posed.playing[i];
    const auto age = static_cast<float>(time_ - playing.since);
    // Testing the age first also keeps a fade of 0 away from smoothstep, which is undefined for
    // equal edges.
    const float share = i == 0 || age >= playing.fade ? 1 : glm::smoothstep(0.0F, playing.fade, age);
    if (const ClipRef& clip = StateOf(layer, playing).clip) {
      poser_->Add(clip, ClipTime(layer, playing), remaining * share);
    }
    // This also happens for a state without a clip, so its share goes to nobody.
    remaining *= 1 - share;
  }
  poser_->EndLayer();

  // Taken out of the layer so that it runs once, and before the current state's function, which
  // may then overwrite its pose.
  if (const AnimationClip* left = std::exchange(posed.left, nullptr)) {
    left->function(object(), posed.leftAt);
  }
  if (const ClipRef& clip = StateOf(layer, posed.playing.back()).clip; clip && clip->function) {
    clip->function(object(), ClipTime(layer, posed.playing.back()));
  }
}

void ApplyPoses(Engine& engine) {
  // Animators go first, so an Animation that moves the same object has the last word.
  ApplyAll<Animator>(engine);
  ApplyAll<Animation>(engine);
}

}  // namespace engine
