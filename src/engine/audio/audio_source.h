#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/registry.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it.
///
/// It only notes when each sound began: what is playing, and where, follows from the real-time clock. A sound
/// output, if there is one, mirrors the live sources. Everything stops when the source is disabled or its
/// object is switched off, and nothing starts until it is on again.
class AudioSource : public Registered<AudioSource> {
 public:
  /// One run of a clip.
  struct Playback {
    /// Never used twice by one source.
    std::uint64_t id;
    AudioClipRef clip;
    /// The real time at which it began, moved on by any pauses since.
    double start;
    bool oneShot;
    float volume;
  };

  /// What Play plays. Changing it leaves the sound that is playing alone.
  AudioClipRef clip;
  AudioGroup group = AudioGroup::Effects;
  /// From 0 to 1.
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  /// A mono clip is heard from the object's direction; otherwise from straight ahead.
  bool positional = false;

  /// Plays `clip` from its start, in place of the one that is playing. Without a clip it only ends that one.
  void Play();
  void Play(AudioClipRef newClip);
  /// Plays a clip once, over whatever else is playing.
  void PlayOneShot(AudioClipRef shot, float volumeScale = 1);
  /// Stop, Pause and UnPause act on the one-shots too. Starting a sound ends a pause.
  void Stop();
  void Pause();
  void UnPause();

  /// The clip or a one-shot is sounding; false while paused.
  bool isPlaying() const;
  bool paused() const { return pausedAt_.has_value(); }
  /// Where the clip stands, in samples of one channel; 0 once it has ended.
  int samplePosition() const;

  // For the sound output.

  /// The sounds that were started and not cut off. Those that have run out may still be among them.
  std::span<const Playback> playbacks() const { return playbacks_; }
  bool Loops(const Playback& playback) const { return loop && !playback.oneShot; }
  /// None once it has run out.
  std::optional<int> PositionOf(const Playback& playback) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Begin(AudioClipRef sound, bool oneShot, float volumeScale);

  std::vector<Playback> playbacks_;
  std::optional<double> pausedAt_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
