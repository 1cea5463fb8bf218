/*
 * Covers the path from edition settings to the web requests they permit. Most tests feed literal
 * text to one parsing function: listing address, listing weights, reported interval, place name or
 * digest. The last one joins the pieces, starting a game on a settings file and recording the
 * addresses it asks for.
 */
#include "game/edition/listing.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/web/web_request.h"
#include "game/edition/edition_settings.h"
#include "game/edition/geolocation.h"
#include "game/edition/load_image_mgr.h"
#include "game/session/scene_names.h"
#include "scenes/game_setup.h"
#include "support/test_engine.h"

namespace {

using namespace quibbet;
using testing::ElementsAre;

TEST(Listing, TheFirstMatchingChannelGivesTheAddress) {
  EditionSettings settings{
      .firstListingServer = "one", .secondListingServer = "two", .otherGameIdentifier = "b.savu"};
  // The order of the checks matters: savu.zu holds parts of two channels and still goes to site 52
  // on the first server, and a.b.savu gives 98 through otherGameIdentifier instead of the 123 of
  // a.savu.
  const std::tuple<const char*, const char*, int> kCases[] = {{"a.zu.pelta", "one", 50},
                                                              {"a.dunmere.gamecenter", "one", 51},
                                                              {"savu.zu", "one", 52},
                                                              {"a.b.savu", "two", 98},
                                                              {"a.savu", "two", 123}};
  for (const auto& [identifier, server, site] : kCases) {
    settings.applicationIdentifier = identifier;
    EXPECT_EQ(ListingAddress(settings), fmt::format("http://{}/uppic/Home/Index/index/sid/{}", server, site));
  }
  EXPECT_EQ(ListingAddress({.applicationIdentifier = "a.b", .secondListingServer = "two"}), std::nullopt);
  // The channel matches but its own server is not set, so the other server must not stand in for
  // it.
  EXPECT_EQ(ListingAddress({.applicationIdentifier = "a.zu", .secondListingServer = "two"}), std::nullopt);
}

TEST(Listing, OnlyAByteOrderMarkIsDropped) {
  EXPECT_EQ(ListingText("\xEF\xBB\xBF[{}]"), "[{}]");
  EXPECT_EQ(ListingText("[{}]"), "[{}]");
  EXPECT_EQ(ListingText("\xEF\xBB"), std::nullopt);
}

TEST(Listing, WeightsGiveTenTicketsAtMost) {
  // Each index appears as often as its weight until ten tickets are out: three of 0, none of 1,
  // two of 2, then five of 3 although it asks for nine, which leaves none for 4.
  EXPECT_THAT(Listing(R"([{"jifen":"3"},{"jifen":"0"},{"jifen":"2"},{"jifen":"9"},{"jifen":"1"}])").Tickets(),
              ElementsAre(0, 0, 0, 2, 2, 3, 3, 3, 3, 3));
  // Text that is not wholly a number, a missing key, a negative and an overflowing weight count as
  // nothing; blanks and a plus sign are accepted.
  EXPECT_THAT(
      Listing(R"([{"jifen":"2x"},{},{"jifen":"-4"},{"jifen":"99999999999"},{"jifen":" +1 "}])").Tickets(),
      ElementsAre(4));
}

TEST(Listing, TheReportedIntervalGoesByTheHighestDigitAnywhere) {
  // Position does not matter: 0ff6f goes by its 6, and 45 by its 5 and not by the leading 4.
  const std::pair<const char*, AdInterval> kCases[] = {
      {"0ff6f", {360, 6}}, {"45", {300, 5}}, {"4AFAF", {240, 4}}, {"23", {180, 3}},
      {"02", {150, 2}},    {"10", {60, 0}},  {"7TTTT", {120, 1}}};
  for (const auto& [code, interval] : kCases) {
    EXPECT_EQ(ReportedInterval(code, false), interval) << code;
  }
}

TEST(Geolocation, ACityThatIsAProvinceGoesByItsRegion) {
  EXPECT_EQ(PlaceOfIpInfo(R"({"regionName":"Beijing","city":"Dongcheng"})"), "Beijing");
  EXPECT_EQ(PlaceOfIpInfo(R"({"regionName":"Tianjin","city":"Hexi"})"), "Hexi");
  EXPECT_EQ(PlaceOfIpInfo1(R"({"province":"四川","city":"成都"})"), "成都");
  EXPECT_EQ(PlaceOfText("\r\n 厦门 \n", "北京"), "厦门");
  for (const char* broken : {"", "[]", R"({"status":"fail"})", R"({"regionName":"Hubei","city":7})"}) {
    EXPECT_EQ(PlaceOfIpInfo(broken), std::nullopt) << broken;
    EXPECT_EQ(PlaceOfIpInfo1(broken), std::nullopt) << broken;
  }
}

TEST(ImageCache, TheDigestKeepsItsLeadingZero) {
  // This digest starts with a zero digit, so a conversion that did not pad each byte to two digits
  // would return 31 characters.
  EXPECT_EQ(LoadImageMgr::GetMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(EditionSettings, OnlyAWellFormedFileInTheDataFolderLetsRequestsOut) {
  const std::string listing = R"("applicationIdentifier": "a.zu", "firstListingServer": "one")";
  // In order: no file, an object left unclosed, a closed object refused with this
  // publicRoomMarker, and a good file whose leading comment line is accepted. The last asks the
  // first two geolocation hosts and then the listing, where a.zu means site 52.
  const std::tuple<std::string, std::vector<std::string>, bool> kCases[] = {
      {"", {}, false},
      {"{" + listing, {}, true},
      {"{" + listing + R"(, "publicRoomMarker": "1"})", {}, true},
      {"// ours\n{" + listing + R"(, "geolocationHosts": ["a", "b", "c"]})",
       {"http://a/json/?lang=en", "https://b/json", "http://one/uppic/Home/Index/index/sid/52"},
       false}};
  for (const auto& [text, expected, refused] : kCases) {
    SCOPED_TRACE(text);
    const support::TempDir data;
    if (!text.empty()) {
      WriteFileAtomically(data.path() / kEditionSettingsFile, text);
    }
    std::vector<std::string> asked;
    support::TestEngine game({.dataDir = data.path()});
    // Set before the settings load and the game starts, so that each request ends up in the list
    // and none is answered.
    game.Service<Web>().send = [&](const auto& transfer) { asked.push_back(transfer->url); };
    LoadEditionSettings(game);
    scenes::SetUpGame(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.scenes().active() == kMenuScene; }));
    game.StepSeconds(2);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(game.Logged("are not used"), refused);
  }
}

}  // namespace
