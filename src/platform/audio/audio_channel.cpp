#include "platform/audio/audio_channel.h"

#include <AL/alext.h>

namespace platform {
namespace {

// A file's queue outlasts a slow scene load. What code supplies as it plays must not lag so far behind.
constexpr double kFilePieceSeconds = 0.3;
constexpr double kLivePieceSeconds = 0.025;
constexpr int kFilePiecesAFrame = 2;

// Sounds stay within this slope of straight ahead, so that no seat is heard in one ear only.
constexpr float kWidestSlope = 0.45f;
// The mixer's groups may amplify, which a source does not allow by default.
constexpr float kHighestGain = 100;

ALint SourceValue(ALuint source, ALenum parameter) {
  ALint value = 0;
  alGetSourcei(source, parameter, &value);
  return value;
}

}  // namespace

AudioChannel::AudioChannel(engine::AudioClipRef clip, int position)
    : clip_(std::move(clip)), stream_(clip_->Open()) {
  if (position > 0) {
    stream_->Seek(position);
  }
  const double pieceSeconds = clip_->streamed() ? kLivePieceSeconds : kFilePieceSeconds;
  piece_.resize(static_cast<std::size_t>(pieceSeconds * clip_->sampleRate() + 1) * clip_->channels());

  alGenBuffers(kBufferCount, buffers_.data());
  idle_.assign(buffers_.begin(), buffers_.end());
  alGenSources(1, &source_);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
  alSourcef(source_, AL_MAX_GAIN, kHighestGain);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, clip_->channels() > 1);
}

AudioChannel::~AudioChannel() {
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBufferCount, buffers_.data());
}

void AudioChannel::SetGain(float gain) {
  alSourcef(source_, AL_GAIN, gain);
}

void AudioChannel::SetPan(float pan) {
  alSource3f(source_, AL_POSITION, pan * kWidestSlope, 0, -1);
}

void AudioChannel::Feed(bool loop) {
  // Asked first: a source that ran dry after its buffers were reclaimed would play the last of them again.
  const bool playing = SourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;
  ReclaimPlayed();
  const int pieces = clip_->streamed() ? kBufferCount : kFilePiecesAFrame;
  for (int i = 0; i < pieces && !idle_.empty() && !exhausted_; ++i) {
    QueueNext(loop);
  }
  if (!playing && !finished()) {
    alSourcePlay(source_);
  }
}

void AudioChannel::Pause() {
  alSourcePause(source_);
}

void AudioChannel::ReclaimPlayed() {
  for (int played = SourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(source_, 1, &idle_.emplace_back());
  }
}

void AudioChannel::QueueNext(bool loop) {
  std::size_t count = stream_->Read(piece_);
  if (count < piece_.size() && loop) {
    stream_->Seek(0);
    count += stream_->Read(std::span(piece_).subspan(count));
  }
  if (count == 0) {
    exhausted_ = true;
    return;
  }
  const ALenum format = clip_->channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  alBufferData(idle_.back(), format, piece_.data(), static_cast<ALsizei>(count * sizeof(float)),
               clip_->sampleRate());
  alSourceQueueBuffers(source_, 1, &idle_.back());
  idle_.pop_back();
}

}  // namespace platform
