// The input is what every server answers: as the listing and as each geolocation. The banner's picture is the
// same text and so never a picture: the pictures fuzzer takes picture files.

#include "engine/web/web_request.h"
#include "fuzz/harness.h"
#include "fuzz/mutators.h"
#include "game/edition/click_webto_button_new.h"
#include "game/edition/edition_settings.h"
#include "game/edition/example_pelta.h"
#include "scenes/kit/kit.h"
#include "scenes/promotion_banner.h"
#include "support/test_engine.h"

// Plays one short game in which each web request gets the fuzz input as its answer. The game is
// built anew for each input, so nothing carries over from one to the next.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quibbet;
  const std::string_view answer = fuzz::AsText(data, size);
  support::TestEngine game;
  game.Service<EditionSettings>() = {.applicationIdentifier = "a.pelta",
                                     .firstListingServer = "listing",
                                     .geolocationHosts = {"first", "second", "fallback"}};
  // Set before any object exists, so that the first request is already caught. The answer arrives
  // within the send itself, and the lambda holds a view of the input, which stays valid until this
  // function returns.
  game.Service<Web>().send = [answer](const std::shared_ptr<WebTransfer>& transfer) {
    fuzz::Require(IsWebAddress(transfer->url), "only web addresses are fetched");
    transfer->body = answer;
    transfer->done = true;
  };

  auto& edition = game.world().Create("ExamplePelta").Add<ExamplePelta>();
  auto& banner = scenes::AddPromotionBanner(scenes::AddCanvas(game.world(), "Canvas"), scenes::Sized(300, 90),
                                            scenes::Fill());
  game.world().Wake();
  edition.GetIP0();
  edition.GetIP1();
  // Gives the requests, and whatever waits on their answers, time to run before the banner is
  // opened and the results are checked.
  while (game.clock().now() < 3) {
    game.Step(fuzz::kFrame);
  }
  banner.OpenLinkUrl();
  fuzz::Present(game);
  // The input can be any bytes, but the text that the edition keeps from it must be valid UTF-8.
  fuzz::Require(fuzz::IsUtf8(edition.selfcityregionname0) && fuzz::IsUtf8(edition.selfcityregionname1) &&
                    fuzz::IsUtf8(edition.urlJsonString),
                "what is kept is valid text");
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
  return fuzz::MutateJson(data, size, maxSize, seed);
}
