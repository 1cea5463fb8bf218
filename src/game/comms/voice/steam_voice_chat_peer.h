#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace quibbet {

/// A numbered piece of a remote player's voice.
struct VoiceChatPacket {
  /// Ascending in the order of sending.
  std::uint64_t PacketId = 0;
  /// How many bytes of `Data` count.
  std::int32_t Length = 0;
  /// Mono, signed 16-bit little-endian samples.
  std::vector<std::uint8_t> Data;
  std::vector<float> DecodedData;
  bool IsSilence = false;

  /// Fills `DecodedData`; leaves it empty when `Length` does not fit `Data`.
  void Decode();
};

/// Plays a remote voice on its object's audio source. Packets wait in a jitter buffer and are played in the
/// order of their numbers; when they run out there is silence until the buffer has filled again.
///
/// The sound output reads on the engine's thread, so nothing here is locked. A transport must call from that
/// thread too.
class SteamVoiceChatPeer : public Component {
 public:
  /// The packets that must wait before playback resumes.
  static constexpr std::size_t PacketBuffer = 10;

  std::map<std::uint64_t, VoiceChatPacket> PacketQueue;
  bool Buffering = true;

  /// Queues a packet, unless it is a duplicate, late, silent or malformed.
  void OnNewSample(VoiceChatPacket newPacket);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Read(std::span<float> samples);
  float NextSample();
  void TakeNextPacket();

  Handle<AudioSource> m_audioSource;
  int m_streamPosition = 0;
  std::optional<VoiceChatPacket> m_currentlyPlayingPacket;
  std::size_t m_currentlyPlayingPacketSampleIndex = 0;
  std::uint64_t m_lastPlayedPacketId = 0;
};

}  // namespace quibbet
