#include "game/edition/example_pelta.h"

#include <charconv>

#include "engine/host/host.h"

namespace quibbet {
namespace {

// The host may call these; it shows and loads the ads itself, so there is nothing to do.
constexpr std::array kIgnoredCallbacks = {"sendToAndroid",
                                          "showRewaredSuccess",
                                          "showControlBannerAds",
                                          "showControlExpressInterstitialAds",
                                          "showCompletedFullVideoAds",
                                          "showControlExpressFullScreenVideoAds",
                                          "LoadRewardAd",
                                          "LoadFullScreenVideoAd",
                                          "LoadExpressBannerAd",
                                          "LoadExpressInterstitialAd",
                                          "LoadExpressFullScreenVideoAd",
                                          "LoadExpressRewardAd",
                                          "LoadSplashAd",
                                          "LoadExpressSplashAd",
                                          "LoadNativeNannerAd",
                                          "LoadNativeIntersititialAd",
                                          "ShowRewardAd",
                                          "ShowExpressRewardAd",
                                          "ShowFullScreenVideoAd",
                                          "ShowExpressFullScreenVideoAd",
                                          "ShowExpressBannerAd",
                                          "ShowExpressInterstitialAd",
                                          "LoadExpressFeedAd",
                                          "ShowExpressFeedAd",
                                          "ShowNativeNannerAd",
                                          "ShowNativeIntersititialAd",
                                          "DisposeAds"};

}  // namespace

void ExamplePelta::SetAdCounttype(std::string code) {
  adCounttype_ = std::move(code);
  rules_ = ParseAdsCode(adCounttype_);
}

void ExamplePelta::OnAwake() {
  InstanceOf<ExamplePelta>() = this;
  if (!engine().config().developmentBuild) {
    engine().log().enabled = false;
  }
  object().MakePersistent();
  SetAdCounttype(std::string(kDefaultAdsCode));
  ExposeCallbacks();
}

void ExamplePelta::ExposeCallbacks() {
  Host& host = engine().Service<Host>();
  host.Expose(*this, "setNexoGameEnv", [this](const std::string&) { isNexoGame = true; });
  host.Expose(*this, "showControlRewardedAds", [this](const std::string& number) {
    std::from_chars(number.data(), number.data() + number.size(), rewardedIndexAD);
  });
  for (const char* name : kIgnoredCallbacks) {
    host.Expose(*this, name, [](const std::string&) {});
  }
}

}  // namespace quibbet
