#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

/// Blends clips' tracks, layer over layer, and writes the result to a root and the objects below it.
///
/// Under the lowest layer lies whatever game code last gave each property. A property that no clip keys any
/// longer gets that value back once, and is then left alone.
class Poser {
 public:
  explicit Poser(Object& root) : root_(root) {}

  /// Adds the clip's pose at that time to the current layer. A layer's weights must not sum to more than 1.
  void Add(const ClipRef& clip, float time, float weight);
  void EndLayer();
  void Write();

  /// Looks for the tracks' objects anew.
  void Unbind() { bindings_.clear(); }

 private:
  enum Property { kPosition, kRotation, kScale, kPropertyCount };

  struct Channel {
    Vec4 base{0};
    Vec4 value{0};  // so far in this pose; between poses, as last written
    Vec4 sum{0};    // of the current layer
    float weight = 0;
    bool keyed = false;
    bool wasKeyed = false;
  };
  struct Target {
    Handle<Object> object;
    std::array<Channel, kPropertyCount> channels{};
  };

  static Vec4 Read(const Object& object, int property);
  static void Store(Object& object, int property, Vec4 value);
  static void Accumulate(Target& target, Property property, Vec4 sample, float weight);
  const std::vector<int>& Bind(const ClipRef& clip);
  int TargetIndex(Object* object);

  Object& root_;
  std::vector<Target> targets_;
  std::vector<std::pair<ClipRef, std::vector<int>>> bindings_;  // each track's target, or -1
};

}  // namespace engine
