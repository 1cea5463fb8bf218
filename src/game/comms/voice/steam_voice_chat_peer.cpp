/*
 * Turns numbered voice packets into the samples of a streamed audio clip. OnNewSample decodes
 * packets and files them by number in PacketQueue, while the clip's callback pulls samples through
 * Read and NextSample, and TakeNextPacket steps from one packet to the next. Buffering joins the
 * two sides: it is set when the queue runs dry and cleared by OnUpdate once enough packets wait.
 */
#include "game/comms/voice/steam_voice_chat_peer.h"

#include <algorithm>

namespace quibbet {
namespace {

constexpr int kSampleRate = 11025;
constexpr AudioFormat kStreamFormat{
    .sampleCount = 10 * kSampleRate, .channels = 1, .sampleRate = kSampleRate};
constexpr float kFullScale = 32767;

}  // namespace

void VoiceChatPacket::Decode() {
  const bool fits = Length >= 0 && Length <= std::ssize(Data);
  // Two bytes make a sample, so an odd last byte is dropped: a Length of 5 gives two samples.
  // Lengths of 0 and 1 give none, which OnNewSample treats as malformed.
  DecodedData.resize(fits ? static_cast<std::size_t>(Length / 2) : 0);
  for (std::size_t i = 0; i < DecodedData.size(); ++i) {
    // The cast to 16 bits restores the sign: bytes 0x00, 0x80 make 0x8000, which is -32768 and
    // comes out just below -1.
    DecodedData[i] = static_cast<std::int16_t>(Data[2 * i] | Data[2 * i + 1] << 8) / kFullScale;
  }
}

void SteamVoiceChatPeer::OnNewSample(VoiceChatPacket newPacket) {
  const std::uint64_t id = newPacket.PacketId;
  if (PacketQueue.contains(id)) {
    LogError("already have packet {}. aborting", id);
    return;
  }
  if (id < m_lastPlayedPacketId) {
    LogInfo("throwing out old packet {}", id);
    return;
  }
  if (newPacket.IsSilence) {
    return;
  }
  newPacket.Decode();
  if (newPacket.DecodedData.empty()) {
    LogWarning("throwing out malformed packet {}", id);
    return;
  }
  PacketQueue.emplace(id, std::move(newPacket));
}

void SteamVoiceChatPeer::OnStart() {
  // The source, and with it the clip, may outlast this component.
  const Handle<SteamVoiceChatPeer> self = this;
  const auto read = [self](std::span<float> samples) {
    if (self) {
      self->Read(samples);
    } else {
      std::ranges::fill(samples, 0);
    }
  };
  const auto onPosition = [self](int position) {
    if (self) {
      self->m_streamPosition = position;
    }
  };
  m_audioSource = object().Get<AudioSource>();
  m_audioSource->loop = true;
  m_audioSource->Play(AudioClip::Streamed("VoiceChat", kStreamFormat, read, onPosition));
}

void SteamVoiceChatPeer::OnUpdate() {
  // This can only clear the flag; TakeNextPacket is what sets it again.
  Buffering = Buffering && PacketQueue.size() < PacketBuffer;
}

void SteamVoiceChatPeer::Read(std::span<float> samples) {
  // After buffering ends there is no current packet yet, and NextSample dereferences it without a
  // check.
  if (!Buffering && !m_currentlyPlayingPacket) {
    TakeNextPacket();
  }
  // The flag is tested for each sample because NextSample may run out of packets midway; the rest
  // of the block is then zeros.
  std::ranges::generate(samples, [this] { return Buffering ? 0 : NextSample(); });
  m_streamPosition += static_cast<int>(samples.size());
}

float SteamVoiceChatPeer::NextSample() {
  const VoiceChatPacket& packet = *m_currentlyPlayingPacket;
  const float sample = packet.DecodedData[m_currentlyPlayingPacketSampleIndex++];
  m_lastPlayedPacketId = packet.PacketId;
  // `packet` refers into the optional that TakeNextPacket replaces, so its sample and number are
  // read before this point.
  if (m_currentlyPlayingPacketSampleIndex == packet.DecodedData.size()) {
    TakeNextPacket();
  }
  return sample;
}

void SteamVoiceChatPeer::TakeNextPacket() {
  m_currentlyPlayingPacketSampleIndex = 0;
  if (PacketQueue.empty()) {
    m_currentlyPlayingPacket.reset();
    Buffering = true;
  } else {
    // The map is ordered by number, so this takes the lowest one waiting. A gap in the numbers is
    // not waited for.
    m_currentlyPlayingPacket = std::move(PacketQueue.extract(PacketQueue.begin()).mapped());
  }
}

}  // namespace quibbet
