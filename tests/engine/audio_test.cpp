/*
 * Checks how an AudioSource keeps time and how an AudioClip decodes. The source tests play silent
 * clips made in memory and move time with engine.Step, so the position and the end of a clip
 * follow from the seconds stepped. The clip tests load sound files through AssetLibrary and
 * compare random access, parallel readers and broken input with a plain read from start to end.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr int kRate = 1000;

// At kRate a sample lasts a millisecond, so the positions in the tests read as milliseconds: half
// a second is 500.
AudioClipRef Silence(int seconds) {
  return AudioClip::FromSamples("silence", std::vector<float>(seconds * kRate), kRate);
}

class AudioSourceTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the source has been through one frame before a
  // test plays it.
  AudioSourceTest() { engine.Step(0); }

  support::TestEngine engine;
  AudioSource& source = engine.world().Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, FollowsRealTimeAndHoldsItsPlaceWhilePaused) {
  // Game time stands still here, so reaching 500 shows that playback does not use the scaled
  // clock.
  engine.clock().scale = 0;
  source.Play(Silence(2));
  engine.Step(0.5);
  EXPECT_EQ(source.samplePosition(), 500);

  source.Pause();
  engine.Step(10);
  EXPECT_FALSE(source.isPlaying());
  source.UnPause();
  // The ten paused seconds add nothing: 500 + 1250 = 1750.
  engine.Step(1.25);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.samplePosition(), 1750);

  // The last 250 samples bring the position to 2000, the clip's length, where a source that does
  // not loop stops and rewinds.
  engine.Step(0.25);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.samplePosition(), 0);
}

TEST_F(AudioSourceTest, LoopsUntilItsObjectGoesOffAndStartsAfreshWithIt) {
  source.loop = true;
  source.Play(Silence(2));
  // Two whole rounds of 2000 samples and 500 of the third.
  engine.Step(4.5);
  EXPECT_EQ(source.samplePosition(), 500);

  source.object().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());

  source.playOnEnable = true;
  source.object().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.samplePosition(), 0);
}

TEST_F(AudioSourceTest, PlayReplacesTheClipButNotAOneShot) {
  source.Play(Silence(9));
  source.PlayOneShot(Silence(3));
  source.Play(Silence(1));
  // After two seconds the one-second clip is over and the one-shot still sounds; after three
  // nothing does, so the nine-second clip is gone.
  engine.Step(2);
  EXPECT_TRUE(source.isPlaying());
  engine.Step(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioClipTest, KnowsItsLengthBeforeDecodingAndKeepsReadsInsideIt) {
  const auto assets = AssetLibrary::BesideProgram();
  for (const char* name : {"audio/voice/captain/liar.ogg", "audio/music/winner.ogg"}) {
    SCOPED_TRACE(name);
    const AudioClipRef clip = assets->Load<AudioClip>(name);
    // The 100 spare floats leave room for a reader that gives more than sampleCount promises, so
    // the size check would catch it.
    std::vector<float> decoded(clip->sampleCount() * clip->channels() + 100);
    decoded.resize(clip->Open()->Read(decoded));

    EXPECT_EQ(decoded.size(), clip->sampleCount() * clip->channels());
    EXPECT_TRUE(std::ranges::equal(
        clip->Samples(5000, 64), std::span(decoded).subspan(5000 * clip->channels(), 64 * clip->channels())));
    // Ten samples per channel are left before the end, so a request for 64 is cut to those.
    EXPECT_EQ(clip->Samples(clip->sampleCount() - 10, 64).size(), 10 * clip->channels());
    EXPECT_TRUE(clip->Samples(-100, 64).empty());
  }
}

TEST(AudioClipTest, ReadersOnManyThreadsAtOnceReadWhatOneReads) {
  const AudioClipRef clip = AssetLibrary::BesideProgram()->Load<AudioClip>("audio/voice/captain/liar.ogg");
  // Each round opens a reader of its own on the shared clip.
  const auto readAll = [&] {
    std::vector<float> decoded(clip->sampleCount() * clip->channels());
    for (int round = 0; round < 4; ++round) {
      decoded.resize(clip->Open()->Read(decoded));
    }
    return decoded;
  };
  const std::vector<float> alone = readAll();
  std::vector<std::vector<float>> together(8);
  {
    // The jthreads join when this block ends, so the results are complete before they are
    // compared.
    std::vector<std::jthread> threads;
    for (auto& decoded : together) {
      threads.emplace_back([&] { decoded = readAll(); });
    }
  }
  for (const auto& decoded : together) {
    EXPECT_EQ(decoded, alone);
  }
}

TEST(AudioClipTest, NamesAFileThatIsNoSound) {
  const support::TempDir folder;
  const std::string sound = ReadFile(AssetLibrary::BesideProgram()->Locate("audio/sfx/tick.ogg"));
  // An empty file, one without any sound header, and a real sound cut off after 50 bytes.
  for (const std::string& content : {std::string(), std::string(500, 'x'), sound.substr(0, 50)}) {
    WriteFileAtomically(folder.path() / "broken.ogg", content);
    EXPECT_THAT([&] { AudioClip::Load(folder.path() / "broken.ogg"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("broken.ogg")));
  }
}

}  // namespace
}  // namespace engine
