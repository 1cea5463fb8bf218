#include "game/frontend/menu/main_menu_panel.h"

#include <ctime>

#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "game/edition/edition_settings.h"
#include "game/edition/example_pelta.h"
#include "game/edition/send_to_android.h"
#include "game/frontend/menu/menu_ui_manager.h"
#include "game/frontend/menu/panels.h"
#include "game/frontend/names/name_panel.h"
#include "game/frontend/names/nick_name_manager.h"
#include "game/session/custom_network_manager.h"
#include "game/session/rooms/room_panels.h"

namespace quibbet {
namespace {

constexpr int kPrivacyItem = 52;
constexpr int kMoreFunItem = 53;

MenuUIManager& Panels() {
  return *MenuUIManager::Instance();
}

void ShowAndReport(Component& panel) {
  panel.object().SetActive(true);
  SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::SelectLevelScene);
}

}  // namespace

void MainMenuPanel::OnAwake() {
  engine().Service<Host>().Expose(*this, "clickofflineBtn",
                                  [this](const std::string& text) { clickofflineBtn(text); });
  engine().Service<Host>().Expose(*this, "UpdateMenuUI", [this](const std::string&) { UpdateMenuUI(); });
}

void MainMenuPanel::OnEnable() {
  SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::MenuScene);
  MoreFunBtn->SetActive(
      Contains(engine().Service<EditionSettings>().applicationIdentifier, ".dunmere.gamecenter"));
}

void MainMenuPanel::OnStart() {
  BindButtons();
  if (engine().preferences().Has(kPlayerNameKey)) {
    NicknameText->SetText(engine().preferences().GetString(kPlayerNameKey));
  } else {
    Panels().namePanel->object().SetActive(true);
  }
}

void MainMenuPanel::BindButtons() {
  playBtn->onClick.Add(*this, [] {
    Panels().lobbyPanel->object().SetActive(true);
    Panels().mainMenuPanel->object().SetActive(false);
  });
  offlinePlayBtn->onClick.Add(*this, [this] { clickofflineBtn(""); });
  settingBtn->onClick.Add(*this, [] { ShowAndReport(*Panels().settingPanel); });
  storeBtn->onClick.Add(*this, [] { ShowAndReport(*Panels().storePanel); });
  helpBtn->onClick.Add(*this, [] { ShowAndReport(*Panels().tutorialPanel); });
  changeNameBtn->onClick.Add(*this, [] { Panels().namePanel->object().SetActive(true); });
}

// Escape is the device's back key, which the host hears of also when it closes a panel of the menu.
void MainMenuPanel::OnUpdate() {
  if (engine().Service<Input>().KeyDownAnywhere(Key::Escape)) {
    SendToAndroid::Instance().SendDirectly(SendToAndroid::ExitBtn);
  }
}

void MainMenuPanel::clickofflineBtn(const std::string&) {
  CustomNetworkManager::Instance()->StartOfflineSession();
}

void MainMenuPanel::UpdateMenuUI() {
  ADImage->SetActive(!Contains(ExamplePelta::Instance()->adCounttype(), "nobanner"));
}

void MainMenuPanel::MoreFunBtnClick() {
  SendToAndroid::Instance().SendDirectly(kMoreFunItem);
}

void MainMenuPanel::showYinsiDialog() {
  SendToAndroid::Instance().SendDirectly(kPrivacyItem);
}

bool MainMenuPanel::isUnderReview() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return IsReviewDay(std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
}

bool MainMenuPanel::IsReviewDay(std::chrono::year_month_day date) {
  constexpr auto kMonth = std::chrono::year(2025) / std::chrono::January;
  return date >= kMonth / 13 && date <= kMonth / 15;
}

}  // namespace quibbet
