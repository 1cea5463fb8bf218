/*
 * Takes the whole game to the places where it asks its host for an ad, and checks what happens
 * before and after the host answers. A code given to ExamplePelta governs the ads; the fixture
 * then goes through menu, lobby and table in that order. Requests are counted in the substitute
 * host, and a test ends an ad by calling Answer with the object and method that the game expects
 * to hear from.
 */
#include <gmock/gmock.h>

#include "autoplay/autopilot.h"
#include "game/edition/example_pelta.h"
#include "game/edition/send_to_android.h"
#include "game/session/custom_network_manager.h"
#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"
#include "game/session/scene_names.h"
#include "game/tables/card/dovav_game_play.h"
#include "scenes/game_setup.h"
#include "support/player_input.h"
#include "support/substitute_host.h"
#include "support/test_engine.h"

namespace {

using namespace quibbet;
using support::Click;

// The whole game with its real scenes, inside a host that answers each ad when it is told to.
class AdRoads : public testing::Test {
 protected:
  AdRoads() {
    // Set before the game is built, so that its first scene already has a host to talk to.
    game.Service<Host>().activity = &host;
    game.preferences().SetString("PlayerName", "Ada");
    scenes::SetUpGame(game);
  }

  bool Reaches(std::string_view scene) {
    const bool reached = game.StepUntil([&] { return game.scenes().active() == scene; });
    // Lets the scene settle, so a table has already run for two seconds when a test goes on.
    game.StepSeconds(2);
    return reached;
  }
  void OpenLobby(std::string code) {
    ASSERT_TRUE(Reaches(kMenuScene));
    ExamplePelta::Instance()->SetAdCounttype(std::move(code));
    Answer("MainMenuPanel", "clickofflineBtn");
    ASSERT_TRUE(Reaches(kLobbyScene));
  }
  void OpenTable(std::string code) {
    ASSERT_NO_FATAL_FAILURE(OpenLobby(std::move(code)));
    ASSERT_TRUE(Click(game, "StartButtonActive"));
    ASSERT_TRUE(Reaches(kTableScene));
  }
  void Answer(std::string object, std::string method) {
    game.Service<Host>().Post(std::move(object), std::move(method));
    game.StepFrames(3);
  }
  int Asked(int item) const { return host.Count({item}); }

  // Plays until the human is offered an ad before a shot, and puts the bullet under the hammer.
  DovavGamePlay* FaceALoadedChamber() {
    autoplay::Autopilot human(game, GameMode::QuibbetsDeck, autoplay::PlayerStyle::Random, 1);
    const Object& offer = *Referee().ADPanel;
    const auto offered = [&] {
      human.PlayAtTable(support::TestEngine::kFrame);
      return offer.active();
    };
    // Chance decides when the offer comes, hence the high limit; if none comes the result is null,
    // which the caller must check.
    if (game.StepUntil(offered, 3600)) {
      for (PlayerStats* player : Manager::Instance()->Players()) {
        if (auto* seat = player->object().Get<DovavGamePlay>(); !player->isAI) {
          // Setting the bullet's place to the current count of pulls makes the very next shot the
          // fatal one.
          seat->revolverbulllet = seat->currentrevoler.value();
          return seat;
        }
      }
    }
    return nullptr;
  }
  static DovavGamePlayManager& Referee() {
    return *Manager::Instance()->object().Get<DovavGamePlayManager>();
  }

  support::SubstituteHost host;
  support::TestEngine game;
};

TEST_F(AdRoads, TheStartAdKeepsItsRhythm) {
  // One mark for each match started: A if an ad was asked for, a dot if not. The fourth letter
  // sets the rhythm: a never, b every second match, c each match, d each but the first.
  const std::pair<const char*, std::string> kRhythms[] = {
      {"4afaf", "...."}, {"4afbf", ".A.A"}, {"4afcf", "AAAA"}, {"4afdf", ".AAA"}};
  for (const auto& [code, expected] : kRhythms) {
    // The preferences outlast a match, so this is put back for each code to begin its rhythm anew.
    game.preferences().SetInt("FirstPlay", 1);
    std::string rhythm;
    while (rhythm.size() < expected.size()) {
      ASSERT_NO_FATAL_FAILURE(OpenLobby(code));
      host.calls.clear();
      ASSERT_TRUE(Click(game, "StartButtonActive"));
      rhythm += Asked(SendToAndroid::Buy1) == 1 ? 'A' : '.';
      if (rhythm.back() == 'A') {
        // Until the host says that the ad has ended, the game has to stay in the lobby.
        ASSERT_FALSE(Reaches(kTableScene));
        Answer("LobbyController", "StartGameAdEnd");
      }
      ASSERT_TRUE(Reaches(kTableScene));
      Manager::Instance()->ReturnMenu();
    }
    EXPECT_EQ(rhythm, expected);
  }
}

TEST_F(AdRoads, TheSkinChangesOnceItsAdHasEnded) {
  ASSERT_NO_FATAL_FAILURE(OpenLobby("4afat"));
  const LobbyController& lobby = *LobbyController::Instance();
  const int skin = lobby.LocalPlayerController->PlayerSkin;
  ASSERT_TRUE(Click(*lobby.localPlayerLobbySlot->SelectChar));
  EXPECT_EQ(Asked(SendToAndroid::Buy5), 1);
  // Asking alone changes nothing; the skin moves on the answer.
  EXPECT_EQ(lobby.LocalPlayerController->PlayerSkin, skin);
  Answer("LobbyController", "ChangeAISkinADEnd");
  EXPECT_NE(lobby.LocalPlayerController->PlayerSkin, skin);
}

TEST_F(AdRoads, TheDirectTimerAdLeavesTheMatchRunning) {
  ASSERT_NO_FATAL_FAILURE(OpenTable("0afaf"));
  game.StepSeconds(55);
  EXPECT_EQ(Asked(SendToAndroid::Buy6), 0);
  // One ad a minute: none after 55 seconds and two after 120, not counting the two seconds that
  // Reaches has let pass.
  game.StepSeconds(65);
  EXPECT_EQ(Asked(SendToAndroid::Buy6), 2);
  EXPECT_FALSE(Manager::Instance()->ADPanel->active());
}

TEST_F(AdRoads, TheTimerPanelHoldsTheMatchUntilTheAdHasEndedAndNoLeavesIt) {
  ASSERT_NO_FATAL_FAILURE(OpenTable("0tfaf"));
  const auto offered = [] { return Manager::Instance()->ADPanel->active(); };
  ASSERT_TRUE(game.StepUntil(offered, 61));
  const double stoppedAt = game.clock().now();
  ASSERT_TRUE(Click(game, "ADPanelYes"));
  game.StepSeconds(5);
  EXPECT_EQ(Asked(SendToAndroid::Buy6), 1);
  // Five seconds of frames were stepped, but the game's clock stands still until the ad has ended.
  EXPECT_EQ(game.clock().now(), stoppedAt);

  Answer("Manager", "ADPanelEnd2");
  EXPECT_FALSE(offered());
  ASSERT_TRUE(game.StepUntil(offered, 61));
  ASSERT_TRUE(Click(game, "ADPanelNo"));
  EXPECT_TRUE(Reaches(kMenuScene));
}

TEST_F(AdRoads, OnlyAWatchedAdSavesAFatalShot) {
  for (const bool watched : {true, false}) {
    ASSERT_NO_FATAL_FAILURE(OpenTable("4ftaf"));
    const DovavGamePlay* seat = FaceALoadedChamber();
    ASSERT_NE(seat, nullptr);
    const int pulls = seat->currentrevoler;
    ASSERT_TRUE(Click(game, watched ? "ADPanelYes" : "ADPanelNo"));
    if (watched) {
      game.StepSeconds(20);
      // Twenty seconds without an answer must not fire the shot.
      EXPECT_EQ(seat->currentrevoler, pulls);
      Answer("Manager", "ADPanelEnd");
    }
    game.StepSeconds(8);
    EXPECT_EQ(seat->object().Get<PlayerStats>()->Dead, !watched);
    // A survived pull moves the count on by one; a fatal one leaves it.
    EXPECT_EQ(seat->currentrevoler, pulls + (watched ? 1 : 0));
    Manager::Instance()->ReturnMenu();
  }
  // Counts both rounds: the one ad is from the watched round, as No asks for none.
  EXPECT_EQ(Asked(SendToAndroid::Buy4), 1);
}

TEST_F(AdRoads, TheHostCanHaveTheMenuDropItsBanner) {
  ASSERT_TRUE(Reaches(kMenuScene));
  const Object* place = game.world().Find("ADImage");
  ASSERT_NE(place, nullptr);
  ExamplePelta::Instance()->SetAdCounttype("4AFAFnobanner");
  // The menu is already showing, so the host has it take up the new code.
  Answer("MainMenuPanel", "UpdateMenuUI");
  EXPECT_FALSE(place->active());
}

}  // namespace
