/*
 * Offers two separate ways into an Ogg Vorbis file. The format is picked straight out of the bytes
 * at the file's two ends, while the samples come from a vorbisfile decoder wrapped as a stream.
 * The format reader throws on a file it cannot accept; the stream just yields nothing if the
 * decoder fails to open.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include <vorbis/vorbisfile.h>

#include "engine/storage/assets.h"

namespace engine {
namespace {

// An Ogg page starts with this mark and states how many samples have been completed by its end.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::size_t kPageSampleCount = 6;
// A 27-byte header, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65025. A tail this
// long therefore holds the whole last page of a file that ends with one.
constexpr std::streamoff kLongestPage = 65307;

// The first page holds only the packet that identifies the stream.
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr std::size_t kFirstPageSize = 58;
constexpr std::size_t kVorbisMarkAt = 28;
// The packet starts at 28, and its 7-byte mark and 4-byte version come before the channel count.
constexpr std::size_t kChannelsAt = 39;
constexpr std::size_t kSampleRateAt = 40;

std::string ReadBytes(std::ifstream& in, std::streamoff from, std::streamoff count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  // Bytes that cannot be read stay zero, so a short file fails the checks on its marks or numbers.
  in.seekg(from).read(bytes.data(), count);
  return bytes;
}

// A little-endian number; 0 when it is not there or is beyond an int.
int NumberAt(std::string_view bytes, std::size_t at, std::size_t size) {
  if (at + size > bytes.size()) {
    return 0;
  }
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // The lowest byte comes first: 0x44, 0xAC, 0, 0 gives 0xAC44, or 44100.
    value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  }
  return value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

// Each decoder keeps all of its state to itself, so threads can open and read files at once.
class FileStream final : public AudioStream {
 public:
  explicit FileStream(const std::filesystem::path& file) {
    if (ov_fopen(file.c_str(), &file_) == 0) {
      open_ = true;
      channels_ = ov_info(&file_, -1)->channels;
    }
  }
  ~FileStream() override {
    // Only a decoder that was opened may be cleared.
    if (open_) {
      ov_clear(&file_);
    }
  }
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  std::size_t Read(std::span<float> samples) override {
    std::size_t written = 0;
    // Counts whole frames, one sample per channel: a buffer of 5 has room for 2 stereo frames, and
    // Read then returns 4.
    const std::size_t frames = open_ ? samples.size() / static_cast<std::size_t>(channels_) : 0;
    while (written < frames) {
      float** planes = nullptr;
      int section = 0;
      // One call may deliver fewer frames than asked for, hence the loop. The planes belong to the
      // decoder, so they are copied out before the next call.
      const long read = ov_read_float(
          &file_, &planes, static_cast<int>(std::min<std::size_t>(frames - written, kLongestRead)), &section);
      if (read <= 0) {
        break;  // the end, or a stretch that cannot be decoded
      }
      for (long frame = 0; frame < read; ++frame) {
        for (int channel = 0; channel < channels_; ++channel) {
          samples[(written + static_cast<std::size_t>(frame)) * static_cast<std::size_t>(channels_) +
                  static_cast<std::size_t>(channel)] = planes[channel][frame];
        }
      }
      written += static_cast<std::size_t>(read);
    }
    return written * static_cast<std::size_t>(channels_);
  }

  void Seek(int position) override {
    if (open_) {
      ov_pcm_seek(&file_, position);
    }
  }

 private:
  static constexpr std::size_t kLongestRead = 4096;

  OggVorbis_File file_{};
  bool open_ = false;
  int channels_ = 1;
};

}  // namespace

AudioFormat ReadVorbisFormat(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
  const std::streamoff tailSize = std::min(size, kLongestPage);
  const std::string head = ReadBytes(in, 0, kFirstPageSize);
  const std::string tail = ReadBytes(in, size - tailSize, tailSize);
  // Without a page mark, rfind returns npos, and adding the offset to that would wrap round to a
  // small index. Cut down to the tail's size, it makes NumberAt return 0, which is rejected below.
  const std::size_t lastPage = std::min(tail.rfind(kPageMark), tail.size());

  const AudioFormat format{.sampleCount = NumberAt(tail, lastPage + kPageSampleCount, 8),
                           .channels = NumberAt(head, kChannelsAt, 1),
                           .sampleRate = NumberAt(head, kSampleRateAt, 4)};
  const bool vorbis = head.starts_with(kPageMark) && head.find(kVorbisMark) == kVorbisMarkAt;
  if (!vorbis || format.sampleCount == 0 || format.sampleRate == 0 || format.channels < 1 ||
      format.channels > 2) {
    throw AssetError(fmt::format("{} is not a mono or stereo Ogg Vorbis sound", file.string()));
  }
  return format;
}

std::unique_ptr<AudioStream> OpenAudioFile(const std::filesystem::path& file) {
  return std::make_unique<FileStream>(file);
}

}  // namespace engine
