#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

class Image;

struct FilmFrame {
  PictureRef picture;
  double seconds = 0;
};
using Film = std::vector<FilmFrame>;

/// Turns an animated GIF into its frames, or into none when it is broken: `engine.Service<FilmDecoder>()`.
/// Until the platform attaches its own, only the file's signature is checked, and the film has no frames.
struct FilmDecoder {
  FilmDecoder();

  std::function<std::optional<Film>(const Picture&)> decode;
};

/// Shows an animated GIF in an image, in real time.
class VideoPlayer : public Component {
 public:
  PictureRef clip;
  Handle<Image> target;  // none: the image on this object
  bool loop = true;
  bool playOnEnable = false;

  /// Raised by Prepare, one or the other.
  Event<> prepared;
  Event<> failed;

  /// Loads `clip` and shows its first frame, without playing. Does nothing when that clip is loaded already.
  void Prepare();
  /// Takes frames of `decoded` that were made elsewhere, such as on a background job, and shows the first.
  void Prepare(PictureRef decoded, Film film);
  bool isPrepared() const { return clip != nullptr && loaded_ == clip; }

  /// Plays from the start, after preparing if need be.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Show(std::size_t frame);

  PictureRef loaded_;
  Film film_;
  std::size_t frame_ = 0;
  double shownFor_ = 0;
  bool playing_ = false;
};

}  // namespace engine
