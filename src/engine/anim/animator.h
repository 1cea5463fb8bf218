#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/event.h"
#include "engine/scene/registry.h"

namespace engine {

class Poser;

/// Runs a controller on its object. Parameters and states advance in every frame, after the late updates;
/// objects move only in ApplyPoses.
///
/// A disabled animator stands still and writes nothing. Switching its object off starts it afresh, as Rebind
/// does. A parameter or state that the controller lacks is ignored, and reads as false or 0.
class Animator : public Registered<Animator> {
 public:
  explicit Animator(ControllerRef controller = nullptr);
  ~Animator() override;

  bool realTime = false;
  float speed = 1;

  const ControllerRef& controller() const { return controller_; }
  void SetController(ControllerRef controller);
  /// Puts parameters, states and weights back to their first values, and looks for the clips' nodes anew.
  void Rebind();

  void SetBool(AnimatorName name, bool value) { SetInteger(name, value ? 1 : 0); }
  void SetInteger(AnimatorName name, int value);
  /// Stays set until a transition uses it.
  void SetTrigger(AnimatorName name) { SetInteger(name, 1); }
  void ResetTrigger(AnimatorName name) { SetInteger(name, 0); }
  bool GetBool(AnimatorName name) const { return GetInteger(name) != 0; }
  int GetInteger(AnimatorName name) const;

  /// The values in the order of the controller's parameters.
  std::span<const int> parameters() const { return values_; }
  /// An index outside the list is ignored.
  void SetParameter(int index, int value);
  /// Raised with index and value whenever a setter changes a parameter.
  Event<int, int> parameterChanged;

  /// Starts the state from its beginning. A negative layer means the first that has such a state.
  void Play(AnimatorName state, int layer = -1) { CrossFade(state, 0, layer); }
  void CrossFade(AnimatorName state, float seconds, int layer = -1);

  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// The state that the layer is in or is fading to; empty when there is no such layer.
  std::string_view CurrentState(int layer = 0) const;
  /// How many passes of its clip that state has played.
  float NormalizedTime(int layer = 0) const;
  /// Seconds until the layer has faded fully into its state; 0 once it has.
  float FadeLeft(int layer = 0) const;

  /// Writes this animator's pose to its objects.
  void ApplyPose();

 private:
  friend class AnimatorSystem;

  struct Playing {
    int state;
    double since;
    float fade;
  };
  struct LayerState {
    std::vector<Playing> playing;  // the current state last, after those it is still fading from
    float weight;
    // The function clip that was left last, which still has to write the pose that it ended on.
    const AnimationClip* left = nullptr;
    float leftAt = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance(double seconds);
  void TakeTransitions();
  const AnimatorController::Transition* DueTransition(int layer);
  bool Holds(const AnimatorController::Transition& transition) const;
  void PoseLayer(int layer);
  const AnimatorController::State& StateOf(int layer, const Playing& playing) const;
  float ClipTime(int layer, const Playing& playing) const;
  bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers_); }
  void Enter(int layer, int state, float fade);
  int IndexOf(std::uint32_t hash) const;

  ControllerRef controller_;
  std::vector<std::uint32_t> hashes_;
  std::vector<int> values_;
  std::vector<int> usedTriggers_;
  std::vector<LayerState> layers_;
  std::unique_ptr<Poser> poser_;
  double time_ = 0;
  double nextCheck_ = 0;  // no transition can be due before this time
};

/// Writes the poses of all live animators and animations. The platform calls it before drawing; a test calls
/// it before looking at an animated object.
void ApplyPoses(Engine& engine);

}  // namespace engine
