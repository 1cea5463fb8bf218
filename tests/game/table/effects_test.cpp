/*
 * Drives small table effects with a simulated clock and compares their visible or audible result
 * with exact figures. The sound cases share a synthetic clip of known size and length, so the
 * expected angles and pauses follow by arithmetic. The mouth case also needs a running server and
 * client, because ownership decides which of two copies moves. The clip reader is checked without
 * an engine, against the same clips decoded in one go.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/net/local_transport.h"
#include "engine/net/network_manager.h"
#include "game/table/effects/face_animator.h"
#include "game/table/effects/material_blend.h"
#include "game/table/effects/random_sfx.h"
#include "support/test_engine.h"

namespace quibbet {
namespace {

using support::TestEngine;
using testing::ElementsAre;

// One second of a square wave.
AudioClipRef Buzz(float size) {
  constexpr int kRate = 1000;
  std::vector<float> samples(kRate);
  for (int i = 0; i < kRate; ++i) {
    // The sign alternates but the magnitude is the same in each sample, so the loudness equals
    // size over any stretch, wherever a reader happens to look.
    samples[i] = i % 2 == 0 ? size : -size;
  }
  return AudioClip::FromSamples("Buzz", samples, kRate);
}

TEST(FaceAnimator, OpensTheOwnersMouthWithTheLoudness) {
  TestEngine engine;
  auto& network = engine.world().Create("Network").Add<NetworkManager>();
  network.transports().Add(std::make_unique<LocalTransport>());
  engine.world().Wake();
  const TemplateId speaker = network.RegisterTemplate("Speaker", [](Object& root) {
    auto& face = root.Add<FaceAnimator>();
    face.source = root.Add<AudioSource>();
    face.Mouth = root.CreateChild("Jaw");
    face.MinScale = 5;
    face.MaxScale = 25;
    face.Sensivity = 2;
  });
  ASSERT_TRUE(network.StartServer(0) && network.StartClient());
  ASSERT_TRUE(engine.StepUntil([&] { return network.clientActive(); }));
  auto& own = *network.Instantiate(speaker).Get<FaceAnimator>();
  auto& other = *network.Instantiate(speaker).Get<FaceAnimator>();
  // Only the first copy is given an owner. The second plays the same sound and must keep its jaw
  // at 0, which shows that ownership and not the sound alone opens the mouth.
  network.Spawn(own.object(), network.localConnection());
  network.Spawn(other.object());
  ASSERT_TRUE(engine.StepUntil([&] { return own.isOwner(); }));

  struct Case {
    float size;
    double after;
    float angle;
  };
  // A size of 0.25 times Sensivity 2 is 0.5, halfway from 5 to 25, hence 15. A size of 0.8 gives
  // 1.6, past full range, and stops at 25. After 0.03 seconds the angle is still at MinScale, and
  // after 1.1 the one-second clip is over and the jaw is shut.
  for (const Case line : {Case{0.8F, 0.03, 5}, {0.8F, 0.5, 25}, {0.25F, 0.5, 15}, {0.8F, 1.1, 0}}) {
    own.source->Play(Buzz(line.size));
    other.source->Play(Buzz(line.size));
    engine.Step(line.after);
    EXPECT_NEAR(own.Mouth->localEuler().z, line.angle, 0.01) << line.size << " after " << line.after;
    EXPECT_EQ(other.Mouth->localEuler().z, 0);
  }
}

// Whatever order the stretches are asked for in, they are those of the whole decoded clip.
TEST(ClipReader, ReadsWhatTheWholeClipHoldsInAnyOrder) {
  const auto assets = AssetLibrary::BesideProgram();
  for (const char* name : {"audio/voice/captain/liar.ogg", "audio/music/winner.ogg"}) {
    SCOPED_TRACE(name);
    const AudioClipRef clip = assets->Load<AudioClip>(name);
    std::vector<float> whole(static_cast<std::size_t>(clip->sampleCount()) * clip->channels());
    whole.resize(clip->Open()->Read(whole));
    const auto expected = [&](int position, int count) {
      const int from = std::min(position, clip->sampleCount());
      const int end = std::min(position + count, clip->sampleCount());
      return std::vector(whole.begin() + from * clip->channels(), whole.begin() + end * clip->channels());
    };

    ClipReader reader;
    const int last = clip->sampleCount() - 10;
    // Covers a repeat, steps forward and back, and the tail. At last only 10 of the 64 samples per
    // channel remain, so a shortened read is expected there and not padding.
    for (const int position : {0, 735, 735, 1470, 900, 100'000, 60'000, last, 2000}) {
      const std::span<const float> read = reader.Read(*clip, position, 64);
      EXPECT_EQ(std::vector(read.begin(), read.end()), expected(position, 64)) << "at " << position;
    }
    EXPECT_TRUE(reader.Read(*clip, clip->sampleCount() + 5, 64).empty());
    EXPECT_TRUE(reader.Read(*clip, -100, 64).empty());
  }
}

TEST(MaterialBlend, HidesForTwoSecondsAndPoisonsAfterOne) {
  TestEngine engine;
  auto& blend = engine.world().Create("Poison").Add<MaterialBlend>();
  blend.blendingMat = std::make_shared<Material>();
  const auto properties = [&material = *blend.blendingMat] {
    return std::vector{material.GetFloat("_Opacity", -1), material.GetFloat("_EffectActive"),
                       material.GetFloat("_Timer")};
  };
  engine.StepFrames();
  blend.Poison();
  engine.StepSeconds(0.9);
  EXPECT_THAT(properties(), ElementsAre(0, 0, 0));
  engine.StepSeconds(0.2);
  // The clock stands at 0.9 + 0.2 = 1.1 seconds after Poison, and the timer shows just that. One
  // more second passes the two-second mark, where the opacity returns and the effect and its timer
  // go back to 0.
  EXPECT_THAT(properties(), ElementsAre(0, 1, 1.1F));
  engine.StepSeconds(1);
  EXPECT_THAT(properties(), ElementsAre(1, 0, 0));
}

TEST(RandomSfx, PausesForSevenToFourteenSecondsAndIsSilentWithoutClips) {
  TestEngine engine;
  Object& room = engine.world().Create("Room");
  const auto& source = room.Add<AudioSource>();
  auto& noises = room.Add<RandomSfx>();
  noises.Clips = {Buzz(1)};
  std::set<long> pauses;
  // A hundred rounds make it very unlikely that one of the eight whole-second lengths fails to
  // turn up, if they are drawn evenly. Each round ends in silence, so the next pause is measured
  // from there.
  for (int i = 0; i < 100; ++i) {
    const double silentSince = engine.clock().now();
    ASSERT_TRUE(engine.StepUntil([&] { return source.isPlaying(); }, 15));
    pauses.insert(std::lround(engine.clock().now() - silentSince));
    ASSERT_TRUE(engine.StepUntil([&] { return !source.isPlaying(); }));
  }
  EXPECT_THAT(pauses, ElementsAre(7, 8, 9, 10, 11, 12, 13, 14));

  noises.Clips.clear();
  // Forty seconds is well beyond the longest pause of 14, so a sound that was still due would be
  // caught.
  EXPECT_FALSE(engine.StepUntil([&] { return source.isPlaying(); }, 40));
}

}  // namespace
}  // namespace quibbet
