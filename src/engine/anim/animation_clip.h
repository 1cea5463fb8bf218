#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;

/// Values at rising times, in seconds. Without keys it leaves its property alone.
template <class T>
struct Curve {
  std::vector<float> times;
  std::vector<T> values;
  bool stepped = false;
};

struct AnimationClip;
using ClipRef = std::shared_ptr<const AnimationClip>;

/// A motion of the objects below an animator: keyed tracks, a function of time, or both.
struct AnimationClip {
  /// The local transform of the descendant with that name.
  struct Track {
    std::string node;
    Curve<Vec3> position;
    Curve<Quat> rotation;
    Curve<Vec3> scale;
  };
  /// Poses `root`, the animator's object, for a time from 0 to the clip's length. It is called only when a
  /// pose is asked for, may be shared by several engines, and takes no part in fades.
  using Function = std::function<void(Object& root, float time)>;

  std::string name;
  float length = 0;
  std::vector<Track> tracks;
  Function function;

  static ClipRef Procedural(std::string name, float length, Function function) {
    return std::make_shared<const AnimationClip>(
        AnimationClip{std::move(name), length, {}, std::move(function)});
  }
};

}  // namespace engine
