/*
 * Runs the promotion banner in an engine against a web server on the loopback: the listing comes
 * first, then the picture it names, then what is shown, clicked and cached. The banner tests
 * launch through a fixture, which loads the Menu scene and keeps the newest banner, and they may
 * launch again over the same data folder as a later run would. Some hold answers back or spoil
 * files to reach the failing paths. A test without the fixture measures picture files cut at every
 * length.
 */
#include <gmock/gmock.h>

#include "engine/render/picture_file.h"
#include "engine/storage/files.h"
#include "game/edition/banner_files.h"
#include "game/edition/click_webto_button_new.h"
#include "game/edition/edition_settings.h"
#include "game/edition/example_pelta.h"
#include "game/edition/load_image_mgr.h"
#include "scenes/promotion_banner.h"
#include "support/player_input.h"
#include "support/substitute_host.h"
#include "web/loopback_server.h"
#include "web/online_engine.h"

namespace {

using namespace quibbet;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

const std::string kListingPath = "/uppic/Home/Index/index/sid/50";

std::string Png(int width, int height) {
  // Four bytes a pixel, so 30 by 9 takes 1080.
  return *platform::EncodePng({width, height, std::vector<std::uint8_t>(width * height * 4, 200)});
}

// One pixel that is red and blue in turn, for half a second each, on a square screen of `side` pixels.
std::string Gif(int frames = 2, int side = 1) {
  // GIF stores sizes with the low byte first: a side of 2048, or 0x800, becomes the bytes 0 and 8.
  const std::string size = {static_cast<char>(side & 0xFF), static_cast<char>(side >> 8)};
  // The `s` suffix keeps the zero bytes, at which a plain C string would end.
  std::string file = "GIF89a"s + size + size + "\x80\0\0\xFF\0\0\0\0\xFF"s;
  for (int i = 0; i < frames; ++i) {
    file += "!\xF9\4\0\x32\0\0\0,\0\0\0\0\1\0\1\0\0\2\2"s + (i % 2 == 0 ? 'D' : 'L') + "\1\0"s;
  }
  return file + ';';
}

// The doubled braces are fmt's way to write single ones. The picture and the link go into the last
// entry, as its desc and url.
std::string ListingOf(const std::string& picture, const std::string& link = "http://shop.example/a b;c") {
  return fmt::format(R"([{{"jifen":"0","type":"5tttc","name":"TWelcome"}}, {{"jifen":"0","type":"out"}},
                         {{"jifen":"0","type":"70"}}, {{"jifen":"0","desc":"BeijingWuhan"}},
                         {{"jifen":"4","type":"true","desc":"{}","url":"{}"}}])",
                     picture, link);
}

// The data folder and the server last for the whole test while each launch makes a new engine, so
// a later launch finds what an earlier one stored.
class Banner : public testing::Test {
 protected:
  // Starts a run in the same data folder, and goes on until the listing is stored.
  void Launch(const std::string& listing) {
    server.Serve(kListingPath, listing);
    Launch();
    // The field holds this word until a listing is stored, so any other content ends the wait.
    ASSERT_TRUE(game->Await([&] { return edition().urlJsonString != "xdsd"; }));
  }
  void Launch() {
    // An engine from an earlier launch is destroyed before the new one is made, so two never share
    // the folder.
    game.emplace(EngineConfig{.dataDir = data.path()});
    game->Service<EditionSettings>() = {.applicationIdentifier = "x.pelta",
                                        .firstListingServer = server.host()};
    game->Service<Host>().activity = &host;
    game->Service<Host>().openUrl = [this](const std::string& url) { opened.push_back(url); };
    game->world().Instantiate("ExamplePelta", [](Object& root) { root.Add<ExamplePelta>(); });
    game->scenes().Register("Empty", [](World&) {});
    // Runs at each load of the scene, so `banner` refers to the one made last.
    game->scenes().Register("Menu", [this](World& world) {
      banner = scenes::AddPromotionBanner(scenes::AddCanvas(world, "Canvas"), scenes::Sized(300, 90),
                                          scenes::Fill());
    });
    game->scenes().LoadNow("Menu");
    game->StepSeconds(0.6);
  }
  bool Appears() {
    game->StepSeconds(1.1);
    return game->Await([&] { return banner->frame->active(); });
  }
  std::vector<std::string> CachedFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
      // Files that lie directly in the data folder do not count, only those in folders below it.
      if (entry.is_regular_file() && entry.path().parent_path() != data.path()) {
        files.push_back(entry.path().lexically_relative(data.path()));
      }
    }
    return files;
  }
  // A lone .tmp file does not count as cached yet.
  bool IsCached() {
    return game->Await([&] { return CachedFiles().size() == 1 && !CachedFiles()[0].ends_with(".tmp"); });
  }
  // Once the held request for `path` has come, leaves the scene, then lets its answer through and waits past
  // it.
  void LeaveTheSceneBeforeTheAnswerTo(const std::string& path) {
    ASSERT_TRUE(game->Await([&] { return server.Requests(path) == 1; }));
    game->scenes().LoadNow("Empty");
    server.Hold(false);
    // A second request for the same path, sent after the release, gives the held answer time to
    // arrive, and the two seconds after it give the engine frames to handle it. It adds one to the
    // path's request count.
    const WebRequest later(*game, server.Url(path), 1000);
    ASSERT_TRUE(game->Await([&] { return later.done(); }));
    game->StepSeconds(2);
  }
  static ExamplePelta& edition() { return *ExamplePelta::Instance(); }

  // Members are destroyed from the last to the first, so the engine goes before the host, the
  // server and the folder that it uses.
  support::TempDir data;
  support::LoopbackServer server;
  support::SubstituteHost host;
  std::vector<std::string> opened;
  std::optional<support::OnlineEngine> game;
  Handle<ClickWebtoButtonNew> banner;
};

TEST_F(Banner, TakesOnTheListingShowsItsPictureAndRepeatsOnlyInItsFirstScene) {
  server.Serve("/a.png", Png(30, 9));
  // The listing starts with a UTF-8 byte order mark, which must not keep it from being read.
  Launch("\xEF\xBB\xBF" + ListingOf(server.Url("/a.png")));
  EXPECT_FALSE(banner->frame->active());
  ASSERT_TRUE(Appears());
  EXPECT_EQ(edition().GetADTimer(), 300);
  // These come from the entries with the types `out` and `70` and from the desc of the fourth one.
  EXPECT_EQ(std::tie(edition().adsType, edition().AdsPercentInt, edition().totalcityname),
            std::tuple("out"s, 70, "BeijingWuhan"s));
  // The listing says TWelcome; the first letter is not shown.
  EXPECT_THAT(support::ShownTexts(*game), ElementsAre("Welcome"));
  ASSERT_TRUE(support::Click(*game, "WebImage"));
  EXPECT_THAT(opened, ElementsAre("http://shop.example/a b;c"));
  game->StepSeconds(30);
  EXPECT_EQ(host.Count({300, 5}), 2);

  game->scenes().LoadNow("Menu");
  game->StepSeconds(70);
  EXPECT_TRUE(banner->frame->active());
  // Seventy seconds in the second scene add one to the two of the first, where thirty were enough
  // for both: the repeat does not go on.
  EXPECT_EQ(host.Count({300, 5}), 3);
  // The second scene used the listing and the picture that the first had fetched.
  EXPECT_EQ(server.Requests(kListingPath), 1);
  EXPECT_EQ(server.Requests("/a.png"), 1);
}

TEST_F(Banner, OpensAStoreLinkInTheStore) {
  server.Serve("/a.png", Png(30, 9));
  Launch(ListingOf(server.Url("/a.png"), "market://details?id=x"));
  ASSERT_TRUE(Appears());
  ASSERT_TRUE(support::Click(*game, "WebImage"));
  // A link can leave in two ways, through the host's view or through openUrl, and a store link
  // must take just the first.
  EXPECT_THAT(host.viewed, ElementsAre("market://details?id=x"));
  EXPECT_THAT(opened, IsEmpty());
}

// An animated picture opens nothing, but it can be closed, and it stays closed when the next entry comes.
TEST_F(Banner, PlaysAnAnimatedPictureThatOpensNothingAndStaysClosed) {
  server.Serve("/a.gif?v=1", Gif());
  Launch(ListingOf(server.Url("/a.gif?v=1"), "market://details?id=x"));
  // A long film would take several frames to decode.
  // The count outlives this test's body, since the engine's jobs may still be decoding when it ends.
  const auto decodedInFrame = std::make_shared<std::atomic<int>>(0);
  auto& decode = game->Service<FilmDecoder>().decode;
  // The wrapper copies the real decoder before it takes its place. It counts the calls made on the
  // test's own thread, which is the one that steps the engine.
  decode = [real = decode, decodedInFrame, gameThread = std::this_thread::get_id()](const Picture& clip) {
    *decodedInFrame += std::this_thread::get_id() == gameThread ? 1 : 0;
    return real(clip);
  };
  ASSERT_TRUE(Appears());
  EXPECT_EQ(*decodedInFrame, 0);
  const Image& film = *banner->gifWindow->Child(0)->Get<Image>();
  const Sprite first = film.sprite;
  // Longer than the half second for which one frame of the film is shown.
  game->StepSeconds(0.6);
  EXPECT_NE(film.sprite, first);

  // The listing gives this picture a store link, so a click that opened it would show in
  // host.viewed.
  support::ClickAt(*game, support::CenterOf(*banner->gifWindow));
  EXPECT_THAT(host.viewed, IsEmpty());
  EXPECT_THAT(opened, IsEmpty());
  ASSERT_TRUE(support::Click(*game, "CloseWeb"));
  EXPECT_FALSE(banner->frame->active());
  game->StepSeconds(31);
  EXPECT_FALSE(banner->frame->active());
  // Closing switches off the frame and leaves the gif window on.
  EXPECT_TRUE(banner->gifWindow->active());
}

TEST_F(Banner, ALaterRunShowsTheCachedFileAndReplacesABrokenOne) {
  for (const auto& [path, content] : {std::pair("/a.png", Png(30, 9)), std::pair("/a.gif", Gif())}) {
    SCOPED_TRACE(path);
    const std::string listing = ListingOf(server.Url(path));
    server.Serve(path, content);
    Launch(listing);
    ASSERT_TRUE(Appears() && IsCached());
    const std::string file = CachedFiles()[0];
    // A PNG is cached under the MD5 of its address, a GIF under a number that may be negative.
    EXPECT_TRUE(file == "pics/" + LoadImageMgr::GetMD5(server.Url(path)) + ".png" ||
                testing::Value(file, testing::MatchesRegex("ImageCache/-?[0-9]+\\.gif")));

    Launch(listing);
    ASSERT_TRUE(Appears());
    // Still the one request of the first launch, so this picture came from the file.
    EXPECT_EQ(server.Requests(path), 1);

    // Half of the content stands for a broken file. The next launch has to show the picture all
    // the same and put a whole file in its place.
    WriteFileAtomically(data.path() / file, content.substr(0, content.size() / 2));
    Launch(listing);
    ASSERT_TRUE(Appears());
    EXPECT_TRUE(game->Await([&] { return FitsBanner(ReadFile(data.path() / file)); }));
    // The engine goes before its file does, so that it cannot write it again. The next round needs
    // an empty cache, since IsCached expects exactly one file.
    game.reset();
    fs::remove(data.path() / file);
  }
}

TEST_F(Banner, NeitherShowsNorCachesWhatIsNoBanner) {
  std::string spoilt = Png(30, 9);
  // Eight bytes just after the IDAT tag give way to eight others, so the chunks keep their lengths
  // and the file still measures as a picture; only decoding it fails.
  spoilt.replace(spoilt.find("IDAT") + 4, 8, "nonsense");
  server.Serve("/error.png", Png(30, 9), 500);
  server.Serve("/page.png", "<html>Moved</html>");
  // One pixel more than the longest side allowed.
  server.Serve("/wide.png", Png(2049, 1));
  // The picture is good, but the spaces after it make the answer too large.
  server.Serve("/heavy.png", Png(30, 9) + std::string(4 << 20, ' '));
  server.Serve("/spoilt.png", spoilt);
  server.Serve("/cut.gif", Gif().substr(0, Gif().size() - 4));
  server.Serve("/long.gif", Gif(301));
  // 2048 by 2048 pixels in 3 frames make 12,582,912.
  server.Serve("/vast.gif", Gif(3, 2048));  // of the longest side, but more pixels than 8 million in all
  // A good PNG under a .gif name: the complaint expected below is the GIF loader's, so the name
  // decides how it is read.
  server.Serve("/still.gif", Png(30, 9));
  // Both are good pictures, so only the scheme of their address can be the reason to refuse them.
  WriteFileAtomically(data.path() / "own.png", Png(30, 9));
  WriteFileAtomically(data.path() / "own.gif", Gif());
  const std::string local = "file://" + data.path().string();
  const std::pair<std::string, const char*> kCases[] = {{server.Url("/error.png"), "HTTP status 500"},
                                                        {server.Url("/page.png"), "Not a picture"},
                                                        {server.Url("/wide.png"), "Not a picture"},
                                                        {server.Url("/heavy.png"), "too large"},
                                                        {server.Url("/spoilt.png"), "cannot be decoded"},
                                                        {server.Url("/cut.gif"), "Error Loading GIF"},
                                                        {server.Url("/long.gif"), "Error Loading GIF"},
                                                        {server.Url("/vast.gif"), "Error Loading GIF"},
                                                        {server.Url("/still.gif"), "Error Loading GIF"},
                                                        {local + "/own.png", "Not an http"},
                                                        {local + "/own.gif", "Not an http"}};
  for (const auto& [url, complaint] : kCases) {
    SCOPED_TRACE(url);
    Launch(ListingOf(url));
    game->StepSeconds(1.1);
    ASSERT_TRUE(game->AwaitLog(complaint));
    EXPECT_FALSE(banner->frame->active());
    // With the engine gone, nothing can be written to the cache after the check.
    game.reset();
    EXPECT_THAT(CachedFiles(), IsEmpty());
  }
}

TEST_F(Banner, SkipsWhatAListingLacks) {
  // Each listing comes with the code expected after it. Text that is no JSON, a jifen that is a
  // number and an entry without a type all leave 4AFAF. The next three lack jifen, url or desc but
  // still pass on their type, and the last has all four fields with a type that gives nothing to
  // click.
  const std::pair<const char*, const char*> kCases[] = {
      {"\xFF\xFE garbage", "4AFAF"},
      {R"([{"jifen":1,"type":"0ffff"}])", "4AFAF"},
      {R"([{"jifen":"1","name":""}])", "4AFAF"},
      {R"([{"type":"1true","desc":"http://127.0.0.1:1/a.png","url":"u"}])", "1true"},
      {R"([{"jifen":"1","type":"2true","url":"u"}])", "2true"},
      {R"([{"jifen":"1","type":"3true","desc":"http://127.0.0.1:1/a.png"}])", "3true"},
      {R"([{"jifen":"1","type":"4tfff","desc":"http://127.0.0.1:1/a.png","url":"u"}])", "4tfff"}};
  for (const auto& [listing, code] : kCases) {
    SCOPED_TRACE(listing);
    Launch(listing);
    game->StepSeconds(1.1);
    EXPECT_EQ(edition().adCounttype(), code);
    EXPECT_EQ(banner->linkValue, "");
    EXPECT_FALSE(banner->buttonCloseWeb->interactable);
  }
}

TEST_F(Banner, PromotesNothingInAListedCity) {
  Launch(ListingOf(server.Url("/a.png")));
  // Wuhan is part of the listing's BeijingWuhan. It is set before the step in which the banner
  // would take its entry.
  edition().selfcityregionname0 = "Wuhan";
  game->StepSeconds(1.1);
  EXPECT_EQ(banner->linkValue + banner->NoticeText->text(), "");
  EXPECT_EQ(host.Count({360, 6}), 1);
}

TEST_F(Banner, DiscardsAnAnswerThatComesAfterItsSceneHasGone) {
  server.Serve(kListingPath, ListingOf(""));
  server.Hold(true);
  // The overload that takes a listing would wait for it to be stored, which cannot happen while
  // the server holds.
  Launch();
  // An ASSERT that fails inside a helper ends only the helper, so the test has to check for it
  // here.
  ASSERT_NO_FATAL_FAILURE(LeaveTheSceneBeforeTheAnswerTo(kListingPath));
  EXPECT_EQ(edition().urlJsonString, "xdsd");
}

TEST(PictureFile, IsMeasuredOnlyWhenItIsWhole) {
  // A JPEG frame header gives the height before the width: 0x5A is 90 and 0x12C is 300.
  const std::string jpeg = "\xFF\xD8\xFF\xE0\0\4JF\xFF\xC2\0\7\x08\0\x5A\1\x2C\xFF\xD9"s;
  const std::string png = Png(30, 9);
  // Each file ends where it first counts as whole, because the loop below demands that every
  // shorter piece fails. The PNG therefore stops after its IEND tag, without the checksum.
  const std::pair<std::string, PictureExtent> kCases[] = {
      {jpeg, {300, 90}}, {png.substr(0, png.find("IEND") + 4), {30, 9}}, {Gif(3), {1, 1, 3}}};
  for (const auto& [file, extent] : kCases) {
    EXPECT_EQ(MeasurePicture(file), extent);
    for (std::size_t length = 0; length < file.size(); ++length) {
      EXPECT_EQ(MeasurePicture(file.substr(0, length)), std::nullopt) << length;
    }
  }
  // Decoders disagree on a frame that has no pixels or does not lie on the screen.
  for (const std::string& frame : {",\0\0\0\0\1\0\0\0"s, ",\0\0\0\0\0\0\1\0"s, ",\0\0\0\0\2\0\1\0"s,
                                   ",\0\0\1\0\1\0\1\0"s, ",\1\0\0\0\1\0\1\0"s}) {
    // The new descriptor is as long as the old one, so nothing after it shifts. In turn the frames
    // have no height, no width, twice the width of the screen, a place one row too low and one a
    // column too far right.
    std::string gif = Gif(1);
    gif.replace(gif.find(",\0\0\0\0\1\0\1\0"s), frame.size(), frame);
    EXPECT_EQ(MeasurePicture(gif), std::nullopt) << testing::PrintToString(frame);
  }
}

TEST_F(Banner, DiscardsAPictureThatComesAfterItsSceneHasGone) {
  for (const auto& [path, content] : {std::pair("/a.png", Png(30, 9)), std::pair("/a.gif", Gif())}) {
    SCOPED_TRACE(path);
    server.Serve(path, content);
    Launch(ListingOf(server.Url(path)));
    // Launch waits for the listing, so the hold has to come after it and before the picture is
    // asked for.
    server.Hold(true);
    game->StepSeconds(1.1);
    ASSERT_NO_FATAL_FAILURE(LeaveTheSceneBeforeTheAnswerTo(path));
    EXPECT_THAT(CachedFiles(), IsEmpty());

    // Nor is it kept in memory: the banner of the next scene asks for it again.
    game->scenes().LoadNow("Menu");
    ASSERT_TRUE(Appears());
    // The held request, the later one that the helper sent and the one of the new scene.
    EXPECT_EQ(server.Requests(path), 3);
    game.reset();
    fs::remove_all(data.path());
    // The next round launches into this folder, so it must exist and be empty.
    fs::create_directory(data.path());
  }
}

}  // namespace
