/*
 * Samples clips' curves at a given time and blends them into channels, which end up as local
 * positions, rotations and scales. For one pose, the clips of the lowest layer are added, that
 * layer is ended, the layers above follow in the same way, and a single write finishes it. A
 * channel's sum and weight last for one layer, and its value builds up over the layers. Its base
 * and last written value carry over to the next pose.
 */
#include "engine/anim/poser.h"

#include <algorithm>

namespace engine {
namespace {

Vec4 Widen(Vec3 value) {
  return {value, 0};
}

Vec4 Widen(Quat value) {
  return {value.x, value.y, value.z, value.w};
}

Vec3 Between(Vec3 from, Vec3 to, float share) {
  return glm::mix(from, to, share);
}

Quat Between(Quat from, Quat to, float share) {
  return glm::slerp(from, to, share);
}

template <class T>
Vec4 Sample(const Curve<T>& curve, float time) {
  // The first key later than `time`; the times must ascend, and there must be at least one. With
  // keys at 0, 1 and 2, a time of 1.5 gives next = 2 and a share of 0.5. The key before is never
  // later than `time`, so the division below cannot be by zero.
  const std::size_t next = std::ranges::upper_bound(curve.times, time) - curve.times.begin();
  if (next == 0) {
    return Widen(curve.values.front());
  }
  if (next == curve.times.size() || curve.stepped) {
    return Widen(curve.values[next - 1]);
  }
  const float share = (time - curve.times[next - 1]) / (curve.times[next] - curve.times[next - 1]);
  return Widen(Between(curve.values[next - 1], curve.values[next], share));
}

}  // namespace

void Poser::Add(const ClipRef& clip, float time, float weight) {
  if (weight <= 0 || clip->tracks.empty()) {
    return;
  }
  const std::vector<int>& binding = Bind(clip);
  for (std::size_t i = 0; i < binding.size(); ++i) {
    if (binding[i] < 0 || !targets_[binding[i]].object) {
      continue;
    }
    const auto add = [&](Property property, const auto& curve) {
      if (!curve.times.empty()) {
        Accumulate(targets_[binding[i]], property, Sample(curve, time), weight);
      }
    };
    add(kPosition, clip->tracks[i].position);
    add(kRotation, clip->tracks[i].rotation);
    add(kScale, clip->tracks[i].scale);
  }
}

void Poser::Accumulate(Target& target, Property property, Vec4 sample, float weight) {
  Channel& channel = target.channels[property];
  if (!channel.keyed) {
    const Vec4 present = Read(*target.object, property);
    // If the object still shows what Write left there, that value is the animation's own and the
    // older base stays. Any other value was set from elsewhere and becomes the new base.
    if (!channel.wasKeyed || present != channel.value) {
      channel.base = present;
    }
    channel.value = channel.base;
    channel.keyed = true;
  }
  // Opposite quaternions are the same turn; only those on one side can be averaged.
  if (property == kRotation && glm::dot(sample, channel.weight > 0 ? channel.sum : channel.value) < 0) {
    sample = -sample;
  }
  channel.sum += sample * weight;
  channel.weight += weight;
}

void Poser::EndLayer() {
  for (Target& target : targets_) {
    for (Channel& channel : target.channels) {
      if (channel.weight > 0) {
        // Weight that the layer leaves unused lets the value beneath show through: a sample of 8
        // at weight 0.25 over a value of 4 gives 4 * 0.75 + 2 = 5.
        channel.value = channel.value * (1 - channel.weight) + channel.sum;
        channel.sum = Vec4(0);
        channel.weight = 0;
      }
    }
  }
}

void Poser::Write() {
  for (Target& target : targets_) {
    if (!target.object) {
      continue;
    }
    for (int property = 0; property < kPropertyCount; ++property) {
      Channel& channel = target.channels[property];
      if (channel.keyed) {
        Store(*target.object, property, channel.value);
        // Read back because storing normalizes rotations; the next pose compares for exact
        // equality to tell whether anything else has changed the property.
        channel.value = Read(*target.object, property);
      } else if (channel.wasKeyed && Read(*target.object, property) == channel.value) {
        Store(*target.object, property, channel.base);
      }
      channel.wasKeyed = std::exchange(channel.keyed, false);
    }
  }
}

Vec4 Poser::Read(const Object& object, int property) {
  if (property == kRotation) {
    return Widen(object.localRotation());
  }
  return Widen(property == kPosition ? object.localPosition() : object.localScale());
}

void Poser::Store(Object& object, int property, Vec4 value) {
  if (property == kRotation) {
    // A weighted sum of quaternions is not of unit length. The constructor takes w first, whereas
    // the Vec4 keeps it last.
    object.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
  } else if (property == kPosition) {
    object.SetLocalPosition(Vec3(value));
  } else {
    object.SetLocalScale(Vec3(value));
  }
}

const std::vector<int>& Poser::Bind(const ClipRef& clip) {
  for (const auto& [bound, binding] : bindings_) {
    if (bound == clip) {
      return binding;
    }
  }
  std::vector<int> binding;
  for (const AnimationClip::Track& track : clip->tracks) {
    // A track may key the root itself, as a head's glances key the pivot that their animator sits on.
    binding.push_back(TargetIndex(track.node == root_.name() ? &root_ : root_.FindDescendant(track.node)));
  }
  return bindings_.emplace_back(clip, std::move(binding)).second;
}

int Poser::TargetIndex(Object* object) {
  if (object == nullptr) {
    return -1;
  }
  const auto known = std::ranges::find(targets_, Handle(object), &Target::object);
  // Worked out before push_back, which may invalidate `known`. Clips that key the same object get
  // the same index and so blend in the same channels.
  const auto index = static_cast<int>(known - targets_.begin());
  if (known == targets_.end()) {
    targets_.push_back({object});
  }
  return index;
}

}  // namespace engine
