/*
 * Keeps a list of start times and derives from the real-time clock what is sounding and where.
 * Starting a sound adds an entry, and a pause freezes the time against which entries are measured.
 * Entries that have run out stay until the next sound begins or the source is stopped.
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::Play() {
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
  Begin(clip, false, 1);
}

void AudioSource::Play(AudioClipRef newClip) {
  clip = std::move(newClip);
  Play();
}

void AudioSource::PlayOneShot(AudioClipRef shot, float volumeScale) {
  Begin(std::move(shot), true, volumeScale);
}

void AudioSource::Stop() {
  playbacks_.clear();
  pausedAt_.reset();
}

void AudioSource::Pause() {
  if (!pausedAt_) {
    pausedAt_ = clock().realNow();
  }
}

void AudioSource::UnPause() {
  if (pausedAt_) {
    for (Playback& playback : playbacks_) {
      // Shifts the start by the length of the pause: begun at 8, paused at 10 and resumed at 13, a
      // sound now counts as begun at 11 and goes on 2 seconds in.
      playback.start += clock().realNow() - *pausedAt_;
    }
    pausedAt_.reset();
  }
}

bool AudioSource::isPlaying() const {
  return !pausedAt_ && std::ranges::any_of(playbacks_, [this](const Playback& playback) {
    return PositionOf(playback).has_value();
  });
}

int AudioSource::samplePosition() const {
  const auto main = std::ranges::find(playbacks_, false, &Playback::oneShot);
  return main == playbacks_.end() ? 0 : PositionOf(*main).value_or(0);
}

std::optional<int> AudioSource::PositionOf(const Playback& playback) const {
  const double elapsed = pausedAt_.value_or(clock().realNow()) - playback.start;
  const auto played = static_cast<std::int64_t>(elapsed * playback.clip->sampleRate());
  if (played >= playback.clip->sampleCount() && !Loops(playback)) {
    return std::nullopt;
  }
  // A loop wraps round: 250 samples into a clip of 100 is position 50. Begin turns empty clips
  // away, so this never divides by zero.
  return static_cast<int>(played % playback.clip->sampleCount());
}

void AudioSource::OnEnable() {
  Registered::OnEnable();
  if (playOnEnable) {
    Play();
  }
}

void AudioSource::OnDisable() {
  Registered::OnDisable();
  Stop();
}

void AudioSource::Begin(AudioClipRef sound, bool oneShot, float volumeScale) {
  // Not `live()`: a neighbour that wakes first may already ask for a sound.
  if (!sound || sound->sampleCount() == 0 || !enabled() || !object().activeInHierarchy()) {
    return;
  }
  // Has to come before the new entry is added, or the new sound's start would be shifted by the
  // old pause as well.
  UnPause();
  std::erase_if(playbacks_, [this](const Playback& playback) { return !PositionOf(playback); });
  playbacks_.push_back({++lastId_, std::move(sound), clock().realNow(), oneShot, volumeScale});
}

}  // namespace engine
