#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/video_player.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

class Listing;

/// The promotion banner. The first one of a run fetches the store channel's listing, and then every half
/// minute hands its configuration to the edition object and shows one of its entries as a picture with a
/// link. A banner of a later scene does so once, from the listing that the edition object has kept.
class ClickWebtoButtonNew : public Component {
 public:
  /// Holds the next three. It is shown only while there is a picture, and the player has not closed it.
  Handle<Object> frame;
  /// The still picture. Its object has a Button.
  Handle<Image> buttonWebImage;
  /// Its first child has an Image and the VideoPlayer.
  Handle<Object> gifWindow;
  Handle<Button> buttonCloseWeb;
  /// May be none.
  Handle<Text> NoticeText;
  /// 1: show the listing's last entry. Otherwise one is drawn by weight.
  int GamePanelCount = 0;

  /// The link of the entry on show.
  std::string linkValue;
  /// The address of the last animated picture.
  std::string pictureValue;
  /// Which of its three motions the button has.
  int AnimationStatus = 0;

  // The buttons.
  void OpenLinkUrl();
  void CloseButton();

  /// Shows a still picture, cached with the animated ones and not by LoadImageMgr.
  void ASyncLoadImage(const std::string& picUrl);

 private:
  using Step = void (ClickWebtoButtonNew::*)();

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Calls that are due later. A period of 0 calls once.
  void Schedule(Step step, float delay, float period = 0);
  Routine Repeat(Step step, float delay, float period);
  void CancelScheduled();

  // The listing.
  void DelayGetControl();
  Routine GetUriData(std::string url);
  void ShowAdLoop();
  void ShowAdPicFromJson();
  void Configure(const Listing& listing);
  void setAdsTimerInterval();
  void ShowEntry(const Listing& listing);
  void ShowNotice(const Listing& listing);
  void openAPPinMarket(const std::string& appid);

  // The pictures.
  void LoadPicJob(const std::string& value);
  Routine LoadTeture(std::string url);
  Routine LoadCacheImage(std::string url);
  void ShowStill(PictureRef picture);
  void SwitchToStill();
  void OnChangeBtnAnim();
  void OnGetTitleSuccess_gif(const std::string& msg);
  Routine getGifString(std::string url);
  Routine downloadRoutine(std::string url);
  /// Decodes the film on a background job and plays it; `playing` tells whether it could.
  Routine PlayGif(std::string content, bool& playing);
  void ShowWhatIsLoaded();
  std::filesystem::path CacheFile(std::string_view url, std::string_view extension) const;

  Handle<VideoPlayer> gifPlayer;
  Handle<Button> button;
  Handle<Animator> buttonAnim;
  std::filesystem::path path;  // the cache folder of animated pictures
  std::vector<RoutineId> scheduled_;
  RoutineId loading_{};
};

}  // namespace quibbet
