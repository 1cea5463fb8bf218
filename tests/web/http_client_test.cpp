/*
 * Checks web requests and the geolocation built on them against servers on the loopback. Most
 * cases go through Get, which steps the engine until the request is done and turns the outcome
 * into one string, so a body and an error can be compared alike. Further servers hang, break off
 * or use a certificate that the engine may or may not trust.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/storage/files.h"
#include "game/edition/edition_settings.h"
#include "game/edition/example_pelta.h"
#include "web/loopback_server.h"
#include "web/online_engine.h"

namespace {

using namespace quibbet;
using support::LoopbackServer;
using support::OnlineEngine;
using testing::StartsWith;

constexpr std::size_t kLimit = 100;

// The body, or "error: " and the error.
std::string Get(OnlineEngine& game, const std::string& url) {
  const WebRequest request(game, url, kLimit);
  if (!game.Await([&] { return request.done(); })) {
    return "no answer";
  }
  return request.ok() ? request.body() : "error: " + request.error();
}

TEST(HttpClient, GivesOnlyWholeSuccessfulAnswersFromTheWeb) {
  const support::TempDir folder;
  const std::string secret = "file://" + (folder.path() / "secret").string();
  WriteFileAtomically(folder.path() / "secret", "secret");
  LoopbackServer server;
  // An answer of exactly the limit passes, and one byte more is refused.
  server.Serve("/full", std::string(kLimit, 'x'));
  server.Serve("/over", std::string(kLimit + 1, 'x'));
  server.Redirect("/moved", server.Url("/full"));
  server.Redirect("/circle", "/circle");
  server.Redirect("/local", secret);
  server.Redirect("/ftp", "ftp://" + server.host());
  OnlineEngine game;

  EXPECT_EQ(Get(game, server.Url("/moved")), std::string(kLimit, 'x'));
  EXPECT_EQ(Get(game, server.Url("/over")), "error: The answer is too large");
  EXPECT_EQ(Get(game, server.Url("/missing")), "error: HTTP status 404");
  // In turn a local file, an address without a scheme, one without a host, a redirect to itself,
  // and redirects that leave the web for a file and for FTP.
  for (const std::string& url : {secret, server.host() + "/full", std::string("http://"),
                                 server.Url("/circle"), server.Url("/local"), server.Url("/ftp")}) {
    EXPECT_THAT(Get(game, url), StartsWith("error: ")) << url;
  }
  // The last answer promises 50 bytes and sends 4, so it must not pass as a whole body.
  for (const char* bytes :
       {"", "\x01\xFF garbage\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf"}) {
    EXPECT_THAT(Get(game, support::RudeServer(bytes).Url()), StartsWith("error: ")) << bytes;
  }
}

TEST(HttpClient, VerifiesTheCertificateAndItsName) {
  const support::TempDir folder;
  // The server writes its certificate here, so it has to be made before the engine that is to
  // trust that file.
  LoopbackServer server(folder.path() / "server.pem");
  server.Serve("/", "hello");
  OnlineEngine trusting({}, folder.path() / "server.pem");
  EXPECT_EQ(Get(trusting, server.Url("/")), "hello");
  EXPECT_THAT(Get(trusting, ReplaceAll(server.Url("/"), "127.0.0.1", "localhost")), StartsWith("error: SSL"));
  OnlineEngine wary;
  EXPECT_THAT(Get(wary, server.Url("/")), StartsWith("error: SSL"));
}

TEST(HttpClient, AServerThatHangsHoldsUpNeitherFramesNorOtherRequestsNorQuitting) {
  LoopbackServer silent;
  silent.Hold(true);
  LoopbackServer lively;
  lively.Serve("/", "hello");
  OnlineEngine game;
  const WebRequest stuck(game, silent.Url("/"), kLimit);
  ASSERT_TRUE(game.Await([&] { return silent.Requests("/") == 1; }));
  EXPECT_EQ(Get(game, lively.Url("/")), "hello");
  // The request and the engine are destroyed before the silent server, with the answer still held.
  // The test can only end if quitting does not wait for it.
  EXPECT_FALSE(stuck.done());
}

TEST(Geolocation, AsksBothServicesAtWakeAndTheThirdOnlyAfterAFailure) {
  const support::TempDir folder;
  LoopbackServer plain;
  LoopbackServer secure(folder.path() / "server.pem");
  plain.Serve("/json/?lang=en", R"({"regionName":"Sichuan","city":"Chengdu","lat":30.6})");
  secure.Serve("/json", R"({"province":"天津市","city":"天津"})");
  plain.Serve("/ip.jsp", " 来自北京市 ");
  OnlineEngine game({}, folder.path() / "server.pem");
  // One host for each service in order; the first and the third share the plain server and differ
  // in their paths.
  game.Service<EditionSettings>().geolocationHosts = {plain.host(), secure.host(), plain.host()};
  auto& edition = *game.world()
                       .Instantiate("ExamplePelta", [](Object& root) { root.Add<ExamplePelta>(); })
                       .Get<ExamplePelta>();
  ASSERT_TRUE(game.Await(
      [&] { return edition.selfcityregionname0 == "Chengdu" && edition.selfcityregionname1 == "天津市"; }));
  // Both first services answered, so there was no need for the third.
  EXPECT_EQ(plain.Requests("/ip.jsp"), 0);

  // Both services now give pages that are no JSON, and the posts below ask them again.
  plain.Serve("/json/?lang=en", "<html>");
  secure.Serve("/json", "<html>");
  game.Service<Host>().Post("ExamplePelta", "GetIP0");
  game.Service<Host>().Post("ExamplePelta", "GetIP1");
  ASSERT_TRUE(game.AwaitLog("IP1:Error"));
  // The third service's text names 北京市, which is kept without its last character.
  EXPECT_TRUE(game.Await([&] { return edition.selfcityregionname1 == "北京"; }));
  // The first service failed as well, and the name from its earlier answer stays.
  EXPECT_EQ(edition.selfcityregionname0, "Chengdu");
}

}  // namespace
