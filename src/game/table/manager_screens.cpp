/*
 * Keeps the shared screens in step with the match and handles the pause menu, ads, messages and
 * voice settings. Setup reads the saved settings, wires the ad panel's buttons and the host
 * application's callback, and loads the ad timer; from then on each update picks the music, runs
 * that timer until the match ends and shows the waiting view or the table. Opening and closing the
 * ad panel both go through SetAdPanelOpen, which keeps the clock's scale in step with it.
 */
#include "engine/host/host.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "game/edition/example_pelta.h"
#include "game/edition/send_to_android.h"
#include "game/session/custom_network_manager.h"
#include "game/table/manager.h"

namespace quibbet {
namespace {

constexpr std::string_view kVoiceChatKey = "VoiceChat";
constexpr std::string_view kPushToTalkKey = "PushToTalk";

void AskForTimerAd() {
  SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::Buy6);
}

float AdInterval() {
  return static_cast<float>(ExamplePelta::Instance()->GetADTimer());
}

}  // namespace

void SetAdPanelOpen(Object& panel, bool open) {
  panel.engine().clock().scale = open ? 0 : 1;
  panel.SetActive(open);
}

void ReportBreakInPlay() {
  if (CustomNetworkManager::isOfflineMode()) {
    SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::MissionCompleteScene);
  }
}

void Manager::SetUpScreens() {
  // A setting that was never saved counts as on.
  VoiceChatOn = engine().preferences().GetInt(kVoiceChatKey, 1) != 0;
  PushToTalkOn = engine().preferences().GetInt(kPushToTalkKey, 1) != 0;
  if (LeaveBtn) {
    LeaveBtn->SetActive(CustomNetworkManager::isOfflineMode());
  }

  ADPanelYes->onClick.Add(*this, AskForTimerAd);
  ADPanelNo->onClick.Add(*this, [this] {
    // Closing the panel first lets time run again before the match is left.
    SetAdPanelOpen(*ADPanel, false);
    ReturnMenu();
  });
  engine().Service<Host>().Expose(*this, "ADPanelEnd2", [this](const std::string&) { ADPanelEnd2(); });
  adTimer = AdInterval();
}

void Manager::UpdateScreens() {
  if (GameEnd) {
    Music->object().SetActive(false);
    WinnerMusic->object().SetActive(true);
  } else {
    RunAdTimer();
  }
  WaitingPlayerCam->SetActive(!GameStarted);
  WaitingPlayerUI->SetActive(!GameStarted);
  CountDownWin->SetText(WholeSeconds(CountDownLobby));
}

void Manager::RunAdTimer() {
  const TimerAdMode adMode = ExamplePelta::Instance()->GetApplyTimerAD();
  // The timer keeps its value in this mode, so it goes on from there if the mode changes.
  if (adMode == TimerAdMode::None) {
    return;
  }
  if (adTimer > 0) {
    adTimer -= clock().delta();
    return;
  }
  if (adMode == TimerAdMode::Panel) {
    SetAdPanelOpen(*ADPanel, true);
  } else {
    LogInfo("buy6");
    AskForTimerAd();
  }
  // Starts the next interval whichever way the ad was asked for; otherwise the request would be
  // repeated on the next frame.
  adTimer = AdInterval();
}

void Manager::ADPanelEnd2() {
  SetAdPanelOpen(*ADPanel, false);
}

void Manager::Pause() {
  SetPaused(true);
  ReportBreakInPlay();
}

void Manager::UnPause() {
  SetPaused(false);
}

void Manager::SetPaused(bool paused) {
  CanvasGroup& group = *PauseMenu->object().Get<CanvasGroup>();
  group.interactable = group.blocksPointer = paused;
  PauseMenu->SetBool("On", paused);
  // GamePaused holds back the keys through InputTaken, and Locked stops the character's look.
  Locked = GamePaused = paused;
}

void Manager::ShowInfo(std::string_view info) {
  InfoText->SetText(info);
  // Switching the object off and on and rebinding its animator starts the animation over, even if
  // the previous message is still showing.
  InfoObject->object().SetActive(false);
  InfoObject->object().SetActive(true);
  InfoObject->Rebind();
}

void Manager::ShowSubtitle(std::string_view dialogue) {
  constexpr float kSubtitleTime = 2;
  Subtitle->SetText(fmt::format("({})", dialogue));
  // Without this, a line shown 1.5 seconds after another would be wiped by the older timer after
  // half a second.
  Stop(subtitleClear_);
  subtitleClear_ = Start(After(kSubtitleTime, [this] { Subtitle->SetText(""); }));
}

void Manager::OnSetText(int textt, const std::string& namee) {
  // An index without a label gives null, and the text is dropped.
  if (const Handle<Text>* label = CheckedEntry(NameTexts, textt, "name label")) {
    (*label)->SetText(namee);
  }
}

void Manager::UpdateVoiceChat() {
  FlipSetting(VoiceChatOn, kVoiceChatKey);
}

void Manager::UpdatePushToTalkt() {
  FlipSetting(PushToTalkOn, kPushToTalkKey);
}

void Manager::FlipSetting(bool& setting, std::string_view key) {
  setting = !setting;
  // Saved at once, under the key that SetUpScreens reads at the next table.
  engine().preferences().SetInt(key, setting ? 1 : 0);
  engine().preferences().Save();
}

}  // namespace quibbet
