#include "engine/audio/audio_stream.h"

#include <fstream>
#include <limits>

#include <sndfile.h>

#include "engine/storage/assets.h"

namespace engine {
namespace {

// An Ogg page starts with this mark and states how many samples have been completed by its end.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::size_t kPageSampleCount = 6;
constexpr std::streamoff kLongestPage = 65307;

// The first page holds only the packet that identifies the stream.
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr std::size_t kFirstPageSize = 58;
constexpr std::size_t kVorbisMarkAt = 28;
constexpr std::size_t kChannelsAt = 39;
constexpr std::size_t kSampleRateAt = 40;

std::string ReadBytes(std::ifstream& in, std::streamoff from, std::streamoff count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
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
    value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  }
  return value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

class FileStream final : public AudioStream {
 public:
  explicit FileStream(const std::filesystem::path& file) {
    // Opening notes its errors in variables that the library shares among threads.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    SF_INFO info{};
    file_.reset(sf_open(file.c_str(), SFM_READ, &info));
  }

  std::size_t Read(std::span<float> samples) override {
    return file_ ? static_cast<std::size_t>(sf_read_float(file_.get(), samples.data(), std::ssize(samples)))
                 : 0;
  }

  void Seek(int position) override {
    if (file_) {
      sf_seek(file_.get(), position, SEEK_SET);
    }
  }

 private:
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, sf_close};
};

}  // namespace

AudioFormat ReadVorbisFormat(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
  const std::streamoff tailSize = std::min(size, kLongestPage);
  const std::string head = ReadBytes(in, 0, kFirstPageSize);
  const std::string tail = ReadBytes(in, size - tailSize, tailSize);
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
