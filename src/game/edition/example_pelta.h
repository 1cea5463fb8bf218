#pragma once

#include <array>
#include <string>

#include "game/edition/ads_code.h"
#include "game/prelude.h"

namespace quibbet {

/// The edition object. It lives through every scene, holds the ads-configuration code and what the promotion
/// listing and the geolocation lookups have told, and takes the host application's general callbacks.
class ExamplePelta : public Component {
 public:
  static ExamplePelta* Instance() { return InstanceOf<ExamplePelta>().Get(); }

  std::string AdsPercentStr = "50";
  std::string adsType = "in";
  int AdsPercentInt = 50;
  int rewardedIndexAD = 16;
  /// The promotion listing's text, kept here so that it survives scene loads.
  std::string urlJsonString = "xdsd";
  std::string totalcityname = "BeijingXiamenChengdu";
  std::string selfcityregionname0 = "xxx";
  std::string selfcityregionname1 = "xxx";
  std::array<std::string, 3> BanCityList = {"北京", "厦门", "成都"};
  bool isNexoGame = false;

  /// The ads-configuration code. It can change at any time, so callers ask the getters afresh.
  const std::string& adCounttype() const { return adCounttype_; }
  void SetAdCounttype(std::string code);

  int GetADTimer() const { return rules_.timerSeconds; }
  TimerAdMode GetApplyTimerAD() const { return rules_.timerMode; }
  bool GetApplyEmptyAD() const { return rules_.offerBeforeShot; }
  StartGameADType GetStartGameADType() const { return rules_.startGame; }
  bool GetChangeRoleNeedAD() const { return rules_.skinChange; }
  int GetADPlane() const { return rules_.plane; }

  /// Ask the geolocation services again, for `selfcityregionname0` and for `selfcityregionname1`.
  void GetIP0() { Start(GetIpInfo()); }
  void GetIP1() { Start(GetIpInfo1()); }

  void setOrienTation(std::string_view text);
  static int getScreenOrientationConfig() { return 1; }

 private:
  void OnAwake() override;
  void ExposeCallbacks();

  Routine GetIpInfo();
  Routine GetIpInfo1();
  Routine GetIpInfoFallback();

  std::string adCounttype_{kDefaultAdsCode};
  AdRules rules_ = ParseAdsCode(kDefaultAdsCode);
};

}  // namespace quibbet
