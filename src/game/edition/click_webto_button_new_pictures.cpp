#include "engine/scene/background_job.h"
#include "game/edition/banner_files.h"
#include "game/edition/click_webto_button_new.h"
#include "game/edition/load_image_mgr.h"

namespace quibbet {
namespace {

constexpr int kButtonMotions = 3;

// It names files that later runs must find, so it may never change.
std::int32_t TextHash(std::string_view text) {
  std::uint32_t hash = 0;
  for (const unsigned char byte : text) {
    hash = hash * 31 + byte;
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace

void ClickWebtoButtonNew::LoadPicJob(const std::string& value) {
  Stop(loading_);  // or a slow picture could arrive later, and stand for this entry's link
  loading_ = Start(LoadTeture(value));
  SwitchToStill();
}

Routine ClickWebtoButtonNew::LoadTeture(std::string url) {
  return LoadImageMgr::instance().LoadImage(std::move(url),
                                            std::bind_front(&ClickWebtoButtonNew::ShowStill, this));
}

void ClickWebtoButtonNew::ASyncLoadImage(const std::string& picUrl) {
  Stop(loading_);
  loading_ = Start(LoadCacheImage(picUrl));
}

Routine ClickWebtoButtonNew::LoadCacheImage(std::string url) {
  const std::filesystem::path file = CacheFile(url, "");
  std::string content;
  co_await ReadBannerFile(file, content);
  const bool onDisk = !content.empty();
  if (!onDisk) {
    co_await FetchBannerFile(engine(), url, content);
  }
  PictureRef picture;
  co_await DecodeBanner(engine(), std::move(content), picture);
  if (!picture) {
    co_return;
  }
  ShowStill(picture);
  SwitchToStill();
  if (!onDisk) {
    co_await WriteBannerAsPng(engine(), file, picture);
  }
}

void ClickWebtoButtonNew::ShowStill(PictureRef picture) {
  buttonWebImage->sprite = std::move(picture);
  ShowWhatIsLoaded();
}

void ClickWebtoButtonNew::SwitchToStill() {
  button->interactable = buttonCloseWeb->interactable = true;
  OnChangeBtnAnim();
  gifWindow->SetActive(false);
  ShowWhatIsLoaded();
}

void ClickWebtoButtonNew::OnChangeBtnAnim() {
  if (!button->interactable) {
    return;
  }
  AnimationStatus = random().Range(0, kButtonMotions);
  if (buttonAnim) {
    buttonAnim->SetInteger("AnimStatus", AnimationStatus);
  }
}

void ClickWebtoButtonNew::OnGetTitleSuccess_gif(const std::string& msg) {
  pictureValue = msg;
  gifWindow->SetActive(true);
  button->interactable = false;
  buttonCloseWeb->interactable = true;
  ShowWhatIsLoaded();
  Stop(loading_);
  loading_ = Start(getGifString(msg));
}

Routine ClickWebtoButtonNew::getGifString(std::string url) {
  std::string content;
  co_await ReadBannerFile(CacheFile(url, ".gif"), content);
  bool playing = false;
  co_await PlayGif(std::move(content), playing);
  if (!playing) {
    co_await downloadRoutine(url);
  }
}

Routine ClickWebtoButtonNew::downloadRoutine(std::string url) {
  std::string content;
  co_await FetchBannerFile(engine(), url, content);
  bool playing = false;
  co_await PlayGif(content, playing);
  if (!playing) {
    LogWarning("Error Loading GIF");
    co_return;
  }
  const std::filesystem::path file = CacheFile(url, ".gif");
  LogInfo("gif缓存路径:\n{}", file.string());
  co_await WriteBannerFile(file, std::move(content));
}

// A film of a few hundred frames takes longer to decode than a frame lasts.
Routine ClickWebtoButtonNew::PlayGif(std::string content, bool& playing) {
  playing = false;
  if (content.empty()) {
    co_return;
  }
  const PictureRef clip = Picture::FromBytes(std::move(content));
  BackgroundJob decoding([clip, decode = engine().Service<FilmDecoder>().decode] { return decode(*clip); });
  co_await decoding.Finished();
  std::optional<Film> film = decoding.Take();
  if (!film) {
    co_return;
  }
  gifPlayer->Prepare(clip, std::move(*film));
  gifPlayer->Play();
  ShowWhatIsLoaded();
  playing = gifPlayer->isPlaying();
}

// An image without a sprite would be drawn as a plain rectangle.
void ClickWebtoButtonNew::ShowWhatIsLoaded() {
  Image& film = *gifPlayer->object().Get<Image>();
  film.SetEnabled(gifWindow->active() && film.sprite);
  buttonWebImage->SetEnabled(buttonWebImage->sprite && !film.enabled());
  const bool closed = !buttonCloseWeb->object().active();
  frame->SetActive(!closed && (film.enabled() || buttonWebImage->enabled()));
}

std::filesystem::path ClickWebtoButtonNew::CacheFile(std::string_view url, std::string_view extension) const {
  return path.empty() ? path : path / fmt::format("{}{}", TextHash(url), extension);
}

}  // namespace quibbet
