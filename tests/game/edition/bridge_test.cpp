/*
 * Runs the bridge to the host activity and compares what it logs with what the host receives. The
 * first test makes the same three calls with and without a SubstituteHost set as the activity of
 * the Host service. The second watches the log of a non-development build before and after an
 * ExamplePelta component wakes.
 */
#include <gmock/gmock.h>

#include "game/edition/example_pelta.h"
#include "game/edition/send_to_android.h"
#include "support/substitute_host.h"
#include "support/test_engine.h"

namespace {

using namespace quibbet;
using testing::ElementsAre;

std::vector<std::string> BridgeLines(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  std::ranges::copy_if(lines, std::back_inserter(found),
                       [](const std::string& line) { return line.starts_with("Call Android"); });
  return found;
}

TEST(Bridge, LogsWhatItSendsAndSendsOnlyToAnActivity) {
  for (const bool android : {false, true}) {
    SCOPED_TRACE(android);
    support::TestEngine game;
    support::SubstituteHost host;
    if (android) {
      game.Service<Host>().activity = &host;
    }
    const SendToAndroid& bridge = SendToAndroid::Instance();
    bridge.SendToAndroidWithItemInfo(SendToAndroid::Buy6);
    bridge.SendToAndroidWithStatisticInfo(360, 6);
    bridge.SendDirectly(53);  // as the main menu does, unlogged
    // The arguments 360 and 6 run together as 3606 in the log, while the host gets them as two
    // numbers.
    EXPECT_THAT(BridgeLines(game.lines), ElementsAre("Call Android : 21", "Call Android : 3606"));
    const std::vector<std::vector<int>> sent = {{21}, {360, 6}, {53}};
    EXPECT_EQ(host.calls, android ? sent : std::vector<std::vector<int>>());
  }
}

TEST(Bridge, AReleaseBuildFallsSilentOnceTheEditionObjectWakes) {
  // Declared before the engine so that it outlives the log sink, which writes to it by reference.
  std::vector<std::string> lines;
  Engine game({.developmentBuild = false,
               .logSink = [&](LogLevel, std::string_view line) { lines.emplace_back(line); }});
  SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::MenuScene);
  game.world().Create("ExamplePelta").Add<ExamplePelta>();
  game.world().Wake();
  SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::GameScene);
  LogError("{}", "nor errors");
  EXPECT_THAT(lines, ElementsAre("Call Android : 0"));
}

}  // namespace
