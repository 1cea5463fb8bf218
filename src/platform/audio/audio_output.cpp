/*
 * Once a frame, Update matches the engine's playbacks with channels on the device. New playbacks
 * get a mirror, identified by source and playback id; those that start together share their
 * loudness; then Follow updates each mirror and tells whether to keep it. The engine's side
 * decides what plays, and the channels only follow.
 */
#include "platform/audio/audio_output.h"

#include <algorithm>
#include <span>

#include "engine/render/camera.h"

namespace platform {
namespace {

using engine::AudioSource;

// The device ramps a change of gain but not a stop, so a sound that is cut off is first turned down.
constexpr double kFadeSeconds = 0.1;
// Nearer than this many metres a sound moves to the middle: the player's own voice has no side.
constexpr float kNearDistance = 1;

const AudioSource::Playback* FindPlayback(const AudioSource* source, std::uint64_t id) {
  if (source == nullptr) {
    return nullptr;
  }
  const auto playbacks = source->playbacks();
  const auto found = std::ranges::find(playbacks, id, &AudioSource::Playback::id);
  return found == playbacks.end() ? nullptr : &*found;
}

}  // namespace

AudioOutput::AudioOutput(engine::Engine& engine, std::unique_ptr<AudioDevice> device)
    : engine_(engine), device_(std::move(device)) {}

void AudioOutput::Update() {
  if (!device_) {
    return;
  }
  // An index rather than an iterator, because adding mirrors may move the vector. Sharing comes
  // before Follow, so the first gain a channel gets is already divided.
  const std::size_t firstNew = mirrors_.size();
  for (AudioSource* source : engine::Registry<AudioSource>::Of(engine_).all()) {
    OpenNewChannels(*source);
  }
  ShareNewChannels(firstNew);
  for (auto mirror = mirrors_.begin(); mirror != mirrors_.end();) {
    mirror = Follow(*mirror) ? std::next(mirror) : mirrors_.erase(mirror);
  }
}

void AudioOutput::OpenNewChannels(AudioSource& source) {
  for (const AudioSource::Playback& playback : source.playbacks()) {
    const auto mirrorsIt = [&](const Mirror& mirror) {
      return mirror.source.Get() == &source && mirror.playback == playback.id;
    };
    // A playback already under way starts from its present position; one without a position gets
    // no channel.
    const std::optional<int> position = source.PositionOf(playback);
    if (position && std::ranges::none_of(mirrors_, mirrorsIt)) {
      mirrors_.push_back({source, playback.id, std::make_unique<AudioChannel>(playback.clip, *position)});
    }
  }
}

void AudioOutput::ShareNewChannels(std::size_t firstNew) {
  const auto fresh = std::span(mirrors_).subspan(firstNew);
  for (Mirror& mirror : fresh) {
    const auto sameClip = [&](const Mirror& other) {
      return other.channel->clip() == mirror.channel->clip();
    };
    // Three seats starting one clip in the same frame get a third each, together as loud as one.
    // The share is fixed from then on, even when the others end.
    mirror.share = 1 / static_cast<float>(std::ranges::count_if(fresh, sameClip));
  }
}

bool AudioOutput::Follow(Mirror& mirror) {
  AudioChannel& channel = *mirror.channel;
  const AudioSource::Playback* playback = FindPlayback(mirror.source.Get(), mirror.playback);
  // The playback or its source is gone. A sound cut at 10.0 seconds is muted at once, and its
  // mirror is erased on the first frame from 10.1 on. Real time is used, so the fade does not
  // depend on game time.
  if (playback == nullptr) {
    const double now = engine_.clock().realNow();
    mirror.cutAt = mirror.cutAt.value_or(now);
    channel.SetGain(0);
    return now - *mirror.cutAt < kFadeSeconds;
  }

  const AudioSource& source = *mirror.source;
  const float groupGain = engine_.Service<engine::AudioMixer>().Gain(source.group);
  // Only the source's part is limited to 1: volumes 0.8 and 1.5 give 1, and a group gain of 2 can
  // still double that.
  channel.SetGain(std::clamp(source.volume * playback->volume, 0.0f, 1.0f) * groupGain * mirror.share);
  channel.SetPan(PanOf(source));
  if (source.paused()) {
    channel.Pause();
  } else {
    channel.Feed(source.Loops(*playback));
  }
  // The two clocks differ a little. Whichever ends last decides, so nothing is clipped or begun twice.
  return !channel.finished() || source.PositionOf(*playback);
}

float AudioOutput::PanOf(const AudioSource& source) const {
  const engine::Camera* listener = source.positional ? engine::Camera::Main(engine_) : nullptr;
  if (listener == nullptr) {
    return 0;
  }
  const engine::Pose head = listener->object().worldPose();
  // Turned into the listener's own axes, where x points to the right.
  const engine::Vec3 offset = glm::inverse(head.rotation) * (source.object().worldPosition() - head.position);
  // A sound 2 metres to the right gives 1, one at 0.25 metres gives 0.25, and one inside the head
  // gives 0 without dividing by zero.
  return offset.x / std::max(glm::length(offset), kNearDistance);
}

}  // namespace platform
