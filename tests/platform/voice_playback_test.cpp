/*
 * Feeds numbered voice packets to a peer and checks both what stays in its queue and what a
 * listener hears from its audio source. Each packet has its own loudness, so the order of playback
 * can be read back from the recording.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/comms/voice/steam_voice_chat_peer.h"
#include "platform/listener.h"

namespace quibbet {
namespace {

using support::Listener;
using testing::ElementsAre;

// A twentieth of a second at one level, which rises with the packet's number.
VoiceChatPacket Packet(int id) {
  constexpr int kSamples = 551;
  VoiceChatPacket packet{.PacketId = static_cast<std::uint64_t>(id), .Length = 2 * kSamples};
  for (int i = 0; i < kSamples; ++i) {
    // Samples are 16-bit with the low byte first, so packet 3 holds the value 3 * 256 = 768
    // throughout.
    packet.Data.insert(packet.Data.end(), {0, static_cast<std::uint8_t>(id)});
  }
  return packet;
}

class VoicePlaybackTest : public testing::Test {
 protected:
  support::TestEngine engine;
  Listener listener{engine};
  AudioSource& source = engine.world().Create("Voice").Add<AudioSource>();
  SteamVoiceChatPeer& peer = source.object().Add<SteamVoiceChatPeer>();
};

TEST_F(VoicePlaybackTest, WaitsForTenPacketsPlaysThemInOrderAndWaitsAgain) {
  for (const int id : {5, 3, 9, 2, 10, 7, 4, 8, 6}) {
    // Nine packets, out of order and without number 1, are one too few to start playback.
    peer.OnNewSample(Packet(id));
  }
  EXPECT_LT(listener.Hear(9.5).peak(), Listener::kSilence);  // the packets will straddle the clip's end

  peer.OnNewSample(Packet(1));
  const support::Recording heard = listener.Hear(1);
  // Packet 10 is the loudest, so a tenth of the peak is one packet's step, whatever the volume.
  const float step = heard.peak() / 10;
  ASSERT_GT(step, Listener::kSilence);
  const auto first = std::ranges::find_if(heard.left, [&](float sample) { return sample > step / 2; });
  constexpr int kPacketSamples = platform::AudioDevice::kLoopbackRate / 20;
  ASSERT_GT(heard.left.end() - first, 11 * kPacketSamples);
  std::vector<long> levels;
  for (int i = 0; i < 11; ++i) {
    // Read in the middle of each packet, away from the changes of level at its edges.
    levels.push_back(std::lround(first[i * kPacketSamples + kPacketSamples / 2] / step));
  }
  EXPECT_THAT(levels, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0));

  peer.OnNewSample(Packet(9));
  peer.OnNewSample(Packet(10));
  EXPECT_TRUE(engine.Logged("throwing out old packet 9"));
  EXPECT_THAT(peer.PacketQueue, ElementsAre(testing::Key(10)));
  EXPECT_LT(listener.Hear(1).peak(), Listener::kSilence);
}

TEST_F(VoicePlaybackTest, DropsDuplicateSilentAndMalformedPackets) {
  peer.OnNewSample({.PacketId = 1, .Length = 5, .Data = {0x00, 0x80, 0xFF, 0x7F, 0x01, 0x02}});
  peer.OnNewSample(Packet(1));
  peer.OnNewSample({.PacketId = 2, .Length = 2, .Data = {1, 1}, .IsSilence = true});
  // Negative, empty, shorter than one sample, and longer than the four bytes present: each is
  // dropped without an error.
  for (const int length : {-2, 0, 1, 6}) {
    peer.OnNewSample({.PacketId = 3, .Length = length, .Data = {1, 2, 3, 4}});
  }

  EXPECT_THAT(engine.errors, ElementsAre("already have packet 1. aborting"));
  ASSERT_THAT(peer.PacketQueue, ElementsAre(testing::Key(1)));
  // Length 5 covers two whole samples; the odd fifth byte is left out.
  EXPECT_THAT(peer.PacketQueue.at(1).DecodedData, ElementsAre(-32768 / 32767.0f, 1));
}

}  // namespace
}  // namespace quibbet
