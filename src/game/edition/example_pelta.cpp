#include "game/edition/example_pelta.h"

#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/render/screen.h"
#include "game/edition/listing.h"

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

void ExamplePelta::setOrienTation(std::string_view text) {
  engine().Service<Screen>().orientation =
      Contains(text, "landscape") ? Orientation::Landscape : Orientation::Portrait;
}

void ExamplePelta::OnAwake() {
  InstanceOf<ExamplePelta>() = this;
  GetIP0();
  GetIP1();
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
    rewardedIndexAD = ParseInteger(number).value_or(rewardedIndexAD);
  });
  host.Expose(*this, "setOrienTation", [this](const std::string& text) { setOrienTation(text); });
  host.Expose(*this, "GetIP0", [this](const std::string&) { GetIP0(); });
  host.Expose(*this, "GetIP1", [this](const std::string&) { GetIP1(); });
  for (const char* name : kIgnoredCallbacks) {
    host.Expose(*this, name, [](const std::string&) {});
  }
}

}  // namespace quibbet
