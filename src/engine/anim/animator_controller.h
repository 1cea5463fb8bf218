#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

/// The name of a parameter or a state, with its hash. Any text converts to one; a constant
/// (`constexpr AnimatorName kDead = "Dead";`) has the hash worked out beforehand. It does not own the text.
struct AnimatorName {
  constexpr AnimatorName(std::string_view name) : text(name) {
    for (const char letter : name) {
      hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
  }
  constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
  AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

  std::string_view text;
  std::uint32_t hash = 2166136261U;
};

/// A state machine that any number of animators can share. Parameters and states are declared before the
/// transitions that name them; a name that is not throws AssetError.
///
///     AnimatorController controller;
///     controller.Bool("Dead").Trigger("Throw");
///     auto& body = controller.AddLayer("Body");
///     body.Loop("Idle", idle).Once("Throw", throwing).Once("Dead", slump);
///     body.From("Idle", "Throw").If("Throw");
///     body.From("Throw", "Idle").AtExit().Fade(0.3F);
///     body.FromAny("Dead").If("Dead");
class AnimatorController {
 public:
  static constexpr float kDefaultFade = 0.2F;

  enum class ParameterType { Bool, Integer, Trigger };

  struct Parameter {
    std::string name;
    std::uint32_t hash;
    ParameterType type;
    int initial;
  };

  struct State {
    std::string name;
    std::uint32_t hash;
    ClipRef clip;  // none: the layer keys nothing
    bool loop;
    float speed;

    /// Seconds for one pass.
    float duration() const { return clip ? clip->length / speed : 0; }
  };

  /// Taken as soon as all its conditions hold and its exit time, if it has one, is reached.
  struct Transition {
    enum class Test { Equal, NotEqual, Greater, Less };
    struct Condition {
      int parameter;
      Test test;
      int value;
      bool trigger;
    };

    /// The bool is true, or the trigger is set; taking the transition uses the trigger up.
    Transition& If(AnimatorName name) { return When(name, Test::NotEqual, 0); }
    Transition& Unless(AnimatorName name) { return When(name, Test::Equal, 0); }
    Transition& IfEqual(AnimatorName name, int value) { return When(name, Test::Equal, value); }
    Transition& When(AnimatorName name, Test test, int value);
    /// Not before that share of the state's clip has played.
    Transition& AtExit(float share = 1);
    Transition& Fade(float seconds);

    const std::vector<Parameter>* declared;
    std::optional<int> from;  // none: any state
    int to;
    std::vector<Condition> conditions{};
    std::optional<float> exitTime{};
    float fade = kDefaultFade;
  };

  /// Starts in its first state. It overrides the layers before it, only on what its playing clips key.
  struct Layer {
    Layer& Loop(std::string_view state, ClipRef clip, float speed = 1);
    /// Holds its last pose once the clip is over.
    Layer& Once(std::string_view state, ClipRef clip, float speed = 1);
    Layer& Empty(std::string_view state) { return Once(state, nullptr); }

    Transition& From(AnimatorName from, AnimatorName to);
    /// Tried before the transitions of the current state. Only a trigger restarts `to` itself.
    Transition& FromAny(AnimatorName to);

    std::optional<int> FindState(AnimatorName state) const;

    const std::vector<Parameter>* declared;
    std::string name;
    float weight;
    std::vector<State> states{};
    std::vector<Transition> transitions{};
  };

  AnimatorController& Bool(std::string_view name, bool initial = false);
  AnimatorController& Integer(std::string_view name, int initial = 0);
  AnimatorController& Trigger(std::string_view name);
  Layer& AddLayer(std::string name, float weight = 1);

  const std::vector<Parameter>& parameters() const { return *parameters_; }
  const std::deque<Layer>& layers() const { return layers_; }

 private:
  AnimatorController& Declare(std::string_view name, ParameterType type, int initial);

  // On the heap, so that the layers still find it after the controller has moved.
  std::unique_ptr<std::vector<Parameter>> parameters_ = std::make_unique<std::vector<Parameter>>();
  std::deque<Layer> layers_;
};

using ControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
