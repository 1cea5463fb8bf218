/*
 * Plays a single clip against the engine's clock. Begin notes the clip and its start, and
 * ApplyPose works out the time within the clip and writes the pose, so nothing has to advance
 * between frames.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/poser.h"

namespace engine {

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::OnEnable() {
  Registered::OnEnable();
  if (playOnEnable) {
    Play();
  }
}

ClipRef Animation::GetClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : *found;
}

bool Animation::Play(std::string_view name) {
  const ClipRef named = GetClip(name);
  if (named) {
    Begin(named);
  }
  return named != nullptr;
}

void Animation::Begin(ClipRef next) {
  // Beginning the clip that is already playing restarts it, and a null clip stops playback.
  playing_ = std::move(next);
  since_ = clock().now();
}

bool Animation::IsPlaying() const {
  return playing_ && (loop || clock().now() - since_ < playing_->length);
}

void Animation::ApplyPose() {
  if (!playing_ || !live()) {
    return;
  }
  // This copy keeps the clip alive after Stop clears `playing_`.
  const ClipRef posed = playing_;
  const double played = clock().now() - since_;
  const double length = posed->length;
  const auto time =
      static_cast<float>(loop && length > 0 ? std::fmod(played, length) : std::min(played, length));
  // Stopping before the pose is written still writes the end once: a 2 s clip seen at 2.3 s is
  // posed at 2, then left alone. It also lets the clip's function start another clip without
  // having it stopped here.
  if (!IsPlaying()) {
    Stop();
  }
  if (!poser_) {
    poser_ = std::make_unique<Poser>(object());
  }
  poser_->Add(posed, time, 1);
  poser_->EndLayer();
  poser_->Write();
  if (posed->function) {
    posed->function(object(), time);
  }
}

}  // namespace engine
