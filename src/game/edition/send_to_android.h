#pragma once

#include <string_view>

#include "game/prelude.h"

namespace quibbet {

/// The item codes that the Android and iOS hosts have in common.
struct CommonItemCodes {
  static constexpr int MenuScene = 0;
  static constexpr int OptionScene = 1;
  static constexpr int ShopScene = 2;
  static constexpr int UpgradeScene = 3;
  static constexpr int SelectLevelScene = 4;
  static constexpr int GameScene = 5;
  static constexpr int PauseScene = 6;
  static constexpr int MissionFailScene = 7;
  static constexpr int MissionCompleteScene = 8;
  static constexpr int BattleModeBtn = 9;
  static constexpr int MissionModeBtn = 10;
  static constexpr int PauseBtn = 12;
  static constexpr int ResumeBtn = 13;
  static constexpr int BackBtn = 14;
  static constexpr int Buy1 = 16;  // the ad before a match
  static constexpr int Buy2 = 17;
  static constexpr int Buy3 = 18;
  static constexpr int Buy4 = 19;  // the ad that saves a revolver shot
  static constexpr int Buy5 = 20;  // the ad before a change of skin
  static constexpr int Buy6 = 21;  // the timer ad
  static constexpr int Buy7 = 22;
  static constexpr int ExitBtn = 23;
  static constexpr int Buy8 = 24;
  static constexpr int Buy9 = 25;
};

/// The bridge to the host application's activity. Each message is logged, and sent only on Android.
class SendToAndroid : public CommonItemCodes {
 public:
  static constexpr int ParchuteView = 11;
  static constexpr int RestartBtn = 15;
  static constexpr int Char20 = 30;
  static constexpr int Char21 = 31;
  static constexpr int Char22 = 32;
  static constexpr int Char23 = 33;
  static constexpr int Char24 = 34;
  static constexpr int Restorebtn = 51;

  explicit SendToAndroid(Engine& engine) : engine_(engine) {}
  static SendToAndroid& Instance() { return Engine::Current().Service<SendToAndroid>(); }

  void SendToAndroidWithItemInfo(int item) const;
  void SendToAndroidWithStatisticInfo(int kill, int headshoots) const;
  void SendToAndroidWithStringInfo(std::string_view) const {}

  /// Sends an item code without the log line, as the main menu's direct calls do.
  void SendDirectly(int item) const;

 private:
  Engine& engine_;
};

/// The item codes of an iOS host. No bridge sends them.
struct IOS : CommonItemCodes {
  static constexpr int SurvivalModeBtn = 11;
  static constexpr int VipBtn = 15;
  static constexpr int SettingScene = 42;
  static constexpr int RankBtn = 43;

  static IOS& Instance() { return Engine::Current().Service<IOS>(); }
};

// Names that the host layer reserves.
struct SDK {};
struct TrennicGetiOSPermissionsState {};

}  // namespace quibbet
