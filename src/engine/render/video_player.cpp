/*
 * Plays a film by swapping the picture of an Image as real time passes. Play loads the clip
 * through the FilmDecoder service if need be and rewinds, then OnUpdate adds up time and moves on
 * through Show. An empty film, as the built-in decoder yields, counts as prepared but shows
 * nothing.
 */
#include "engine/render/video_player.h"

#include <fstream>

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

bool HasGifSignature(const Picture& picture) {
  constexpr std::string_view kSignature = "GIF8";
  if (const auto* file = std::get_if<std::filesystem::path>(&picture.source())) {
    // Starts as zeros, so a file that is missing or shorter than the signature compares unequal.
    std::string head(kSignature.size(), '\0');
    std::ifstream(*file, std::ios::binary).read(head.data(), std::ssize(head));
    return head == kSignature;
  }
  const auto* encoded = std::get_if<Picture::Encoded>(&picture.source());
  return encoded != nullptr && encoded->bytes.starts_with(kSignature);
}

}  // namespace

FilmDecoder::FilmDecoder()
    : decode([](const Picture& picture) {
        return HasGifSignature(picture) ? std::optional(Film{}) : std::nullopt;
      }) {}

void VideoPlayer::OnEnable() {
  if (playOnEnable) {
    Play();
  }
}

void VideoPlayer::Prepare() {
  if (isPrepared()) {
    return;
  }
  std::optional<Film> film = clip ? engine().Service<FilmDecoder>().decode(*clip) : std::nullopt;
  playing_ = false;
  if (!film) {
    failed();
    return;
  }
  Prepare(clip, std::move(*film));
}

void VideoPlayer::Prepare(PictureRef decoded, Film film) {
  // Setting both to the same picture is what makes isPrepared true.
  clip = loaded_ = std::move(decoded);
  film_ = std::move(film);
  playing_ = false;
  Show(0);
  prepared();
}

void VideoPlayer::Play() {
  Prepare();
  playing_ = isPrepared();
  if (playing_) {
    shownFor_ = 0;
    Show(0);
  }
}

void VideoPlayer::OnUpdate() {
  if (!playing_ || film_.empty()) {
    return;
  }
  shownFor_ += clock().realDelta();
  // Leftover time carries over, and one long update can pass several frames: at 0.1 seconds each,
  // 0.25 moves on two and keeps about 0.05. Without `loop`, the last frame stays shown.
  while (playing_ && shownFor_ >= film_[frame_].seconds) {
    shownFor_ -= film_[frame_].seconds;
    playing_ = loop || frame_ + 1 < film_.size();
    if (playing_) {
      Show((frame_ + 1) % film_.size());
    }
  }
}

void VideoPlayer::Show(std::size_t frame) {
  frame_ = frame;
  Image* image = target ? target.Get() : object().Get<Image>();
  if (image != nullptr && frame < film_.size()) {
    image->sprite = film_[frame].picture;
  }
}

}  // namespace engine
