/*
 * Plays clips through the real sound output on a loopback device and measures the peaks of what
 * comes out. Most tests use a quiet sine tone and compare levels as ratios, taken after a short
 * wait so that the last change has taken effect.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "platform/listener.h"

namespace platform {
namespace {

using namespace engine;
using support::Listener;
using support::Recording;

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr float kToneLevel = 0.1f;
constexpr int kTonePeriod = 100;

// The remainder makes every period the same samples, so stretches a whole period apart can be
// compared directly. The peak of 0.1 falls on sample 25 of each 100, a quarter turn.
AudioClipRef Tone(int sampleCount) {
  std::vector<float> samples(sampleCount);
  for (int i = 0; i < sampleCount; ++i) {
    samples[i] = kToneLevel * std::sin(2 * std::numbers::pi_v<float> * (i % kTonePeriod) / kTonePeriod);
  }
  return AudioClip::FromSamples("tone", std::move(samples), kRate);
}

class AudioOutputTest : public testing::Test {
 protected:
  support::TestEngine engine;
  Listener listener{engine};
  AudioSource& source = engine.world().Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioOutputTest, PlaysAFileOnceAndToItsEnd) {
  source.Play(engine.assets().Load<AudioClip>("audio/music/winner.ogg"));
  // Stops 3 seconds before the end. The next second must still sound, 2.1 more lead to 0.1 seconds
  // past the end, and from there on it must be silent.
  listener.Hear(source.clip->length() - 3);
  EXPECT_GT(listener.Hear(1).peak(), 0.05f);
  listener.Hear(2.1);
  EXPECT_LT(listener.Hear(1).peak(), Listener::kSilence);
}

TEST_F(AudioOutputTest, LoudnessFollowsTheSourceItsGroupAndTheMasterWithoutClipping) {
  AudioMixer& mixer = engine.Service<AudioMixer>();
  mixer.Expose("All", AudioGroup::Master);
  mixer.Expose("Tunes", AudioGroup::Music);
  mixer.Expose("Talk", AudioGroup::Dialogue);
  source.group = AudioGroup::Dialogue;
  source.Play(Tone(5 * kRate));
  const float plain = listener.HearSettled().peak();
  ASSERT_GT(plain, kToneLevel / 2);

  struct Case {
    float volume, all, tunes, talk, factor;
  };
  // The mixer's values are decibels, and 6 of them about double the level. So 6 gives 2, and -12
  // with 6 makes -6, or 0.5. The music group at -80 must not touch this dialogue source, while the
  // master at -80 silences it despite the 10 of its group.
  for (const Case& c :
       {Case{0.5f, 0, 0, 0, 0.5f}, Case{1, 0, -80, 6, 2}, Case{1, -12, 0, 6, 0.5f}, Case{1, -80, 0, 10, 0}}) {
    source.volume = c.volume;
    mixer.SetFloat("All", c.all);
    mixer.SetFloat("Tunes", c.tunes);
    mixer.SetFloat("Talk", c.talk);
    EXPECT_NEAR(listener.HearSettled().peak() / plain, c.factor, 0.01f);
  }

  // The dialogue group still stands at 10, so the gain is 30 decibels, about 32 times. Even a tone
  // of half its nominal level would pass 1.5 without a limit.
  mixer.SetFloat("All", 20);
  EXPECT_LE(listener.HearSettled().peak(), 1.01f);
}

TEST_F(AudioOutputTest, CopiesOfAClipBegunTogetherAreAsLoudAsOne) {
  const AudioClipRef tone = Tone(5 * kRate);
  source.Play(tone);
  const float one = listener.HearSettled().peak();
  source.Stop();
  // Lets the stopped sound die away, so that it does not count in the next measurement.
  listener.HearSettled();

  std::vector<AudioSource*> seats;
  for (int i = 0; i < 4; ++i) {
    seats.push_back(&engine.world().Create("Seat").Add<AudioSource>());
    seats.back()->Play(tone);
  }
  // In phase, four copies at full gain would be four times as loud.
  EXPECT_NEAR(listener.HearSettled().peak() / one, 1, 0.02f);

  // A copy that begins later (by whole periods of the tone) is a sound of its own, and keeps its level.
  for (AudioSource* seat : seats) {
    seat->Stop();
  }
  listener.HearSettled();
  source.Play(tone);
  listener.Hear(20 * support::TestEngine::kFrame);
  seats.front()->Play(tone);
  // Being in phase, the two peaks add up to exactly twice one.
  EXPECT_NEAR(listener.HearSettled().peak() / one, 2, 0.02f);
}

TEST_F(AudioOutputTest, LoopsWithoutAGapAndFallsSilentWhenPausedOrDestroyed) {
  source.loop = true;
  // The clip holds whole periods, so its end joins its start smoothly. Comparing each sample with
  // the one a period earlier then reveals a gap or a jump at the seam.
  source.Play(Tone(171 * kTonePeriod));
  listener.Hear(0.1);
  const std::vector<float> heard = listener.Hear(4).left;
  const auto repeats = [](float a, float b) { return std::abs(a - b) < 0.001f; };
  EXPECT_TRUE(std::equal(heard.begin() + kTonePeriod, heard.end(), heard.begin(), repeats));

  source.Pause();
  EXPECT_LT(listener.HearSettled().peak(), Listener::kSilence);
  source.UnPause();
  EXPECT_GT(listener.HearSettled().peak(), kToneLevel / 2);
  source.object().Destroy();
  EXPECT_LT(listener.HearSettled().peak(), Listener::kSilence);
}

TEST_F(AudioOutputTest, APositionalSourceLeansToItsSideOfTheCameraAtAnyDistance) {
  Object& head = engine.world().Create("Head");
  head.Add<Camera>();
  source.positional = true;
  source.object().SetLocalPosition({1, 0, 0});
  source.Play(Tone(5 * kRate));
  const Recording near = listener.HearSettled();
  const float lean = Recording::Peak(near.right) / Recording::Peak(near.left);
  // The right side is clearly louder, but the upper bound keeps the left one audible.
  EXPECT_GT(lean, 1.5f);
  EXPECT_LT(lean, 5);

  // Six times as far away, and with the head turned about, the source is now on the left. The same
  // peak there as on the right before shows that distance does not weaken it.
  source.object().SetLocalPosition({6, 0, 0});
  head.SetLocalEuler({0, 180, 0});
  EXPECT_NEAR(Recording::Peak(listener.HearSettled().left), Recording::Peak(near.right), 0.001f);
}

}  // namespace
}  // namespace platform
