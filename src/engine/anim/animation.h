#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/registry.h"

namespace engine {

class Poser;

/// Plays one clip at a time on its object, with no state machine. A clip that is over leaves its last pose
/// and writes no more.
class Animation : public Registered<Animation> {
 public:
  Animation();
  ~Animation() override;

  std::vector<ClipRef> clips;
  ClipRef clip;  // what Play plays
  bool loop = false;
  bool playOnEnable = false;

  /// The one of `clips` with that name, or none.
  ClipRef GetClip(std::string_view name) const;

  void Play() { Begin(clip); }
  /// False, and nothing changes, when there is no such clip.
  bool Play(std::string_view name);
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const;

  void ApplyPose();

 private:
  void OnEnable() override;
  void Begin(ClipRef next);

  ClipRef playing_;
  double since_ = 0;
  std::unique_ptr<Poser> poser_;
};

}  // namespace engine
