/*
 * Builds the description that an Animator runs: parameters, and layers with their states and
 * transitions. Names are resolved to indices while building, so a misspelt one throws here and not
 * during play. Calls chain, and a parameter or state has to be declared before a transition names
 * it.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/assets.h"

namespace engine {
namespace {

using Layer = AnimatorController::Layer;
using Transition = AnimatorController::Transition;

int RequireState(const Layer& layer, AnimatorName state) {
  if (const std::optional<int> index = layer.FindState(state)) {
    return *index;
  }
  throw AssetError(fmt::format("The animator layer \"{}\" has no state \"{}\"", layer.name, state.text));
}

}  // namespace

Transition& Transition::When(AnimatorName name, Test test, int value) {
  const auto found = std::ranges::find(*declared, name.hash, &Parameter::hash);
  if (found == declared->end()) {
    throw AssetError(fmt::format("The animator has no parameter \"{}\"", name.text));
  }
  // The index into the parameters is also the one into an Animator's values. Whether it is a
  // trigger is noted here, so that the animator knows what to reset after use.
  conditions.push_back(
      {static_cast<int>(found - declared->begin()), test, value, found->type == ParameterType::Trigger});
  return *this;
}

Transition& Transition::AtExit(float share) {
  // A share of the state's duration, not seconds: 0.75 of a 2 s state is 1.5 s.
  exitTime = share;
  return *this;
}

Transition& Transition::Fade(float seconds) {
  fade = seconds;
  return *this;
}

Layer& Layer::Loop(std::string_view state, ClipRef clip, float speed) {
  // Once has just appended the state, so `back()` is the one to loop.
  Once(state, std::move(clip), speed).states.back().loop = true;
  return *this;
}

Layer& Layer::Once(std::string_view state, ClipRef clip, float speed) {
  // The order matters for the first state added: it has index 0, where an Animator starts.
  states.push_back({std::string(state), AnimatorName(state).hash, std::move(clip), false, speed});
  return *this;
}

Transition& Layer::From(AnimatorName from, AnimatorName to) {
  return transitions.emplace_back(Transition{declared, RequireState(*this, from), RequireState(*this, to)});
}

Transition& Layer::FromAny(AnimatorName to) {
  // Inserts behind the earlier transitions from any state but ahead of those with a state of their
  // own. The animator takes the first that is due, so those from any state win.
  const auto firstOwn =
      std::ranges::find_if(transitions, [](const Transition& t) { return t.from.has_value(); });
  return *transitions.insert(firstOwn, Transition{declared, std::nullopt, RequireState(*this, to)});
}

std::optional<int> Layer::FindState(AnimatorName state) const {
  // States are compared by hash alone; the index found is what transitions and animators store.
  const auto found = std::ranges::find(states, state.hash, &State::hash);
  if (found == states.end()) {
    return std::nullopt;
  }
  return static_cast<int>(found - states.begin());
}

AnimatorController& AnimatorController::Bool(std::string_view name, bool initial) {
  return Declare(name, ParameterType::Bool, initial ? 1 : 0);
}

AnimatorController& AnimatorController::Integer(std::string_view name, int initial) {
  return Declare(name, ParameterType::Integer, initial);
}

AnimatorController& AnimatorController::Trigger(std::string_view name) {
  return Declare(name, ParameterType::Trigger, 0);
}

AnimatorController& AnimatorController::Declare(std::string_view name, ParameterType type, int initial) {
  parameters_->push_back({std::string(name), AnimatorName(name).hash, type, initial});
  return *this;
}

Layer& AnimatorController::AddLayer(std::string name, float weight) {
  // The layer points to the controller's own parameter list, so parameters declared after the
  // layer can be used in it too.
  return layers_.emplace_back(Layer{parameters_.get(), std::move(name), weight});
}

}  // namespace engine
