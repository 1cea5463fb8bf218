#pragma once

#include <chrono>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// The first screen: starts offline play, opens the other panels, and reports both to the host application.
class MainMenuPanel : public Component {
 public:
  Handle<Button> playBtn;  // opens the room browser
  Handle<Button> offlinePlayBtn;
  Handle<Button> settingBtn;
  Handle<Text> NicknameText;
  Handle<Button> changeNameBtn;
  Handle<Button> helpBtn;
  Handle<Button> storeBtn;
  Handle<Object> ADImage;
  /// Shown only in the game centre's edition.
  Handle<Object> MoreFunBtn;

  /// Starts the match against bots. The host application may call it too; the text is ignored.
  void clickofflineBtn(const std::string& text);
  /// Shows the ad picture unless the ads-configuration code forbids banners.
  void UpdateMenuUI();

  // These ask the host application for its own screens, and so do nothing except on Android.
  void MoreFunBtnClick();
  void showYinsiDialog();  // the privacy notice

  /// Whether the device's local date lies in the days of the store's review.
  static bool isUnderReview();
  static bool IsReviewDay(std::chrono::year_month_day date);

 private:
  void OnAwake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void BindButtons();
};

}  // namespace quibbet
