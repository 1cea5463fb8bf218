/*
 * Drives whole game sessions from menu to lobby to table and back, as the players see them. The
 * offline tests run one peer and record what the game asks of its host activity; the online tests
 * run a host and joining clients that exchange messages over a UDP session. Nothing moves until
 * frames are stepped, so a test acts on one peer, steps, and then reads the lobby seats, scenes or
 * players of whichever peers should have noticed.
 */
#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "game/edition/example_pelta.h"
#include "game/edition/send_to_android.h"
#include "game/session/custom_network_manager.h"
#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"
#include "support/plain_session.h"
#include "support/udp_session.h"

namespace quibbet {
namespace {

using support::Peer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Long enough for any exchange between peers to finish.
constexpr int kSettle = 15;

CustomNetworkManager& SessionOf(Peer& peer) {
  return *peer.Get<CustomNetworkManager>();
}

LobbyController& LobbyOf(Peer& peer) {
  return *peer.Get<LobbyController>();
}

// Local() takes no peer, so Use() has to come first to select whose player is meant. Call this
// again after working with another peer.
PlayerObjectController& HumanOf(Peer& peer) {
  peer.Use();
  return *PlayerObjectController::Local();
}

// Gives the names in seat order, with an empty string for a free seat, so a result shows who sits
// where. Each call also checks that Dolu agrees with the name being filled.
std::vector<std::string> SeatNames(Peer& peer) {
  std::vector<std::string> names;
  for (const auto& seat : LobbyOf(peer).SpawnSlots) {
    EXPECT_EQ(seat->Dolu, !seat->NameText->text().empty());
    names.push_back(seat->NameText->text());
  }
  return names;
}

class OfflineSession : public testing::Test, protected HostActivity {
 protected:
  OfflineSession() {
    support::SetUpPlainSession(game);
    game.Service<Host>().activity = this;
  }

  // A failed ASSERT here leaves only this helper, and the calling test runs on.
  void OpenLobby() {
    SessionOf(game).StartOfflineSession();
    game.StepFrames(kSettle);
    ASSERT_EQ(game.scenes().active(), kLobbyScene);
  }

  // Keeps the first argument and ignores the call's name. A call without arguments would break
  // this, as front() needs at least one element.
  void Call(const std::string&, std::span<const int> arguments) override {
    items.push_back(arguments.front());
  }
  void View(const std::string&) override {}

  std::vector<int> items;
  // Declared after items so that it is destroyed before them, while the activity it points to can
  // still take a call.
  Peer game{{.deviceName = "Phone"}};
};

TEST_F(OfflineSession, EveryStartSeatsTheHumanAndThreeFreshBots) {
  std::vector<Handle<PlayerObjectController>> earlier;
  // The order covers leaving from the lobby and from the table, and each followed by a start that
  // ends the other way, plus two table exits in a row.
  for (const bool leaveFromTable : {false, true, true, false}) {
    OpenLobby();
    // Handles from the round before must have gone null, which shows that no player is reused. In
    // the first round the list is empty and this holds trivially.
    EXPECT_THAT(earlier, testing::Each(nullptr));
    earlier = SessionOf(game).GamePlayers;
    ASSERT_EQ(earlier.size(), 4U);
    EXPECT_EQ(game.world().FindAll<PlayerObjectController>().size(), 4U);
    for (int i = 0; i < 4; ++i) {
      const PlayerObjectController& player = *earlier[i];
      const LobbySlot& seat = *LobbyOf(game).SpawnSlots[i];
      EXPECT_EQ(player.PlayerIdNumber, i + 1);
      EXPECT_EQ(player.object().name(), i == 0 ? "LocalGamePlayer" : fmt::format("AI-{}", i));
      EXPECT_EQ(player.object().worldPosition(), seat.object().worldPosition());
      EXPECT_TRUE(player.isOwner() && seat.ReadyIcon->active() && seat.SelectChar->active());
      EXPECT_EQ(seat.NameText->style.color == Color::Hex(0xFBE301), i == 0);
      EXPECT_FALSE(seat.KickB->object().active());
    }
    EXPECT_EQ(SeatNames(game).front(), "Phone");
    EXPECT_TRUE(LobbyOf(game).StartButtonActive->active());

    if (leaveFromTable) {
      LobbyOf(game).StartGame("Game");
      ASSERT_TRUE(game.StepUntil([&] { return earlier.back()->Loaded; }));
      EXPECT_FALSE(earlier.back()->object().Child(0)->active());
      SessionOf(game).LeaveSession();
    } else {
      LobbyOf(game).ReturnMenu();
    }
    ASSERT_TRUE(game.StepUntil([&] { return game.scenes().active() == kMenuScene; }));
    // Going back to the menu empties the player list but leaves the server running, so the next
    // round starts a session on an active server.
    EXPECT_TRUE(game.network().serverActive());
    EXPECT_THAT(SessionOf(game).GamePlayers, IsEmpty());
  }
  EXPECT_THAT(game.warnings, IsEmpty());
  EXPECT_THAT(game.errors, IsEmpty());
}

TEST_F(OfflineSession, TheHumanAloneCannotStartAndASurplusBotIsSentAway) {
  SessionOf(game).playerCount = 1;
  OpenLobby();
  EXPECT_THAT(SeatNames(game), ElementsAre("Phone", "", "", ""));
  EXPECT_FALSE(LobbyOf(game).StartButtonActive->active());

  // This second start comes straight from the lobby, without a return to the menu. Five players
  // are asked for, but the four seats set the limit.
  SessionOf(game).playerCount = 5;
  OpenLobby();
  EXPECT_EQ(SessionOf(game).GamePlayers.size(), 4U);
  EXPECT_TRUE(LobbyOf(game).StartButtonActive->active());
}

TEST_F(OfflineSession, SkinsCycleOneAtATimeAndBotsPickTheirOwn) {
  OpenLobby();
  LobbySlot& seat = *LobbyOf(game).localPlayerLobbySlot;
  seat.ChangeSkin();  // the online control
  // The online control above must not count, or the first press here would give 2. The sixth press
  // wraps from 5 to 0.
  for (const int expected : {1, 2, 3, 4, 5, 0}) {
    LobbyOf(game).ChangeSkinAD();
    game.StepFrames(3);
    const PlayerObjectController& human = HumanOf(game);
    ASSERT_EQ(human.PlayerSkin, expected);
    EXPECT_EQ(std::ranges::count_if(human.Skins, [](const auto& skin) { return skin->active(); }), 1);
    EXPECT_TRUE(human.Skins[expected]->active());
    EXPECT_EQ(seat.CharNameText->text(), human.Skins[expected]->name());
  }
  // The human is back on skin 0 by now, so only a bot can satisfy the check for a skin above 0.
  game.StepSeconds(16);
  EXPECT_TRUE(std::ranges::any_of(SessionOf(game).GamePlayers,
                                  [](const auto& player) { return player->PlayerSkin > 0; }));
  EXPECT_EQ(HumanOf(game).PlayerSkin, 0);
}

TEST_F(OfflineSession, StartAdsFollowTheirRhythm) {
  // One character for each lobby in turn: A when the start button carries the ad mark, a dot when
  // it doesn't.
  const std::pair<StartGameADType, std::string> kRhythms[] = {{StartGameADType::免免免免, "...."},
                                                              {StartGameADType::免广免广, ".A.A"},
                                                              {StartGameADType::广广广广, "AAAA"},
                                                              {StartGameADType::免广广广, ".AAA"}};
  for (const auto& [type, expected] : kRhythms) {
    ExamplePelta& edition = *game.Get<ExamplePelta>();
    // Finds a code for the wanted type by trying characters from '0' to 'z' in the fourth
    // position, instead of fixing which letter gives which type.
    for (char letter = '0'; edition.GetStartGameADType() != type && letter <= 'z'; ++letter) {
      edition.SetAdCounttype(fmt::format("4AF{}F", letter));
    }
    game.preferences().SetInt("FirstPlay", 1);
    std::string rhythm;
    while (rhythm.size() < expected.size()) {
      OpenLobby();
      // Clears after the lobby has opened, so that only the calls made by pressing start are
      // compared.
      items.clear();
      const bool marked = LobbyOf(game).ADImage->active();
      rhythm += marked ? 'A' : '.';
      LobbyOf(game).StartGame("Game");
      game.StepSeconds(1);
      // With the mark, both calls go out at once but the lobby stays until the host posts
      // StartGameAdEnd. Without it, the table loads within the second.
      if (marked) {
        EXPECT_THAT(items, ElementsAre(SendToAndroid::Buy1, SendToAndroid::GameScene));
        EXPECT_EQ(game.scenes().active(), kLobbyScene);
        game.Service<Host>().Post("LobbyController", "StartGameAdEnd");
        game.StepSeconds(1);
      } else {
        EXPECT_THAT(items, ElementsAre(SendToAndroid::GameScene));
      }
      EXPECT_EQ(game.scenes().active(), kTableScene);
    }
    EXPECT_EQ(rhythm, expected);
  }
}

TEST_F(OfflineSession, TheSkinAdIsShownOnceALobby) {
  game.Get<ExamplePelta>()->SetAdCounttype("4AFAt");
  OpenLobby();
  LobbyOf(game).ChangeSkinAD();
  // The first press only asks for the ad, so the skin is still 0. The posted end moves it to 1,
  // and the next press goes directly to 2 without a second Buy5.
  EXPECT_EQ(HumanOf(game).PlayerSkin, 0);
  game.Service<Host>().Post("LobbyController", "ChangeAISkinADEnd");
  game.StepFrames(3);
  LobbyOf(game).ChangeSkinAD();
  EXPECT_EQ(HumanOf(game).PlayerSkin, 2);
  EXPECT_THAT(items, ElementsAre(SendToAndroid::Buy5));
}

TEST_F(OfflineSession, TwoPressesOfStartLoadOnce) {
  OpenLobby();
  int loads = 0;
  // Added once the lobby is open, so the change from menu to lobby isn't counted.
  game.scenes().activeChanged.Add([&](const std::string&) { ++loads; });
  LobbyOf(game).StartGame("Game");
  game.StepFrames();
  LobbyOf(game).StartGame("Game");
  game.StepSeconds(2);
  EXPECT_EQ(loads, 1);
}

class OnlineSession : public testing::Test {
 protected:
  OnlineSession() { session.StepFrames(kSettle); }

  // The name is stored before any frame is stepped, so it is in place when the peer connects.
  // Joining gets twice the usual settling time.
  Peer& Join(std::string name, Language language = Language::English) {
    Peer& peer = session.Join({.language = language});
    peer.preferences().SetString("PlayerName", name);
    session.StepFrames(2 * kSettle);
    return peer;
  }

  support::UdpSession session{support::SetUpPlainSession, {.deviceName = "Host"}};
  // Refers into session and so must be declared after it.
  Peer& host = session.host();
};

TEST_F(OnlineSession, AMatchNeedsEveryoneReadyAndEndsWithTheSameSeats) {
  Peer& ann = Join("Ann");
  Peer& bob = Join("Bob", Language::Russian);
  // Ann's leaving frees the second seat while Bob keeps the third, which lets the test show that
  // seats don't close up, now or after a match.
  ann.network().StopClient();
  LobbyOf(host).ChangeGameMode(1);
  LobbyOf(host).ChangeGameModeDice(1);
  // A client's choice of mode has no effect: Bob still sees the dice mode that the host picked.
  LobbyOf(bob).ChangeGameMode(0);
  LobbyOf(bob).SpawnSlots[2]->ChangeSkin();
  session.StepFrames(kSettle);
  EXPECT_EQ(ann.scenes().active(), kMenuScene);
  EXPECT_THAT(SeatNames(bob), ElementsAre("Host", "", "Bob", ""));
  EXPECT_TRUE(LobbyOf(bob).DiceTraditional->active() && LobbyOf(bob).SpotonSetDiceClient->active());
  EXPECT_FALSE(LobbyOf(bob).DiceHelp->active() || LobbyOf(bob).DeckHelp->active() ||
               LobbyOf(bob).DeckButton->interactable);
  EXPECT_TRUE(LobbyOf(host).ChangeRuleSetDice->active());
  EXPECT_EQ(HumanOf(bob).PlayerSkin, 1);
  EXPECT_EQ(SessionOf(host).GamePlayers.back()->PlayerSkin, 1);

  for (int match = 0; match < 2; ++match) {
    // In the second round this also shows that Bob's readiness was cleared by the match, so he has
    // to press again.
    EXPECT_TRUE(LobbyOf(host).StartButtonPassive->active() && LobbyOf(bob).NotReadyButton->active());
    LobbyOf(bob).setReady();
    session.StepFrames(kSettle);
    ASSERT_TRUE(LobbyOf(host).StartButtonActive->active() && LobbyOf(bob).ReadyButton->active());

    LobbyOf(host).StartGame("Game");
    // Few enough frames to catch the loading screen while it is still up. The tip is in Bob's
    // Russian, although the English host started the match.
    session.StepFrames(5);
    EXPECT_THAT(LobbyOf(bob).TipText->text(), StartsWith("Quibbet's Dice: Тот"));
    EXPECT_EQ(LobbyOf(bob).Loading->Get<CanvasGroup>()->alpha, 1);
    // Waits on the host's copy of Bob's player, so his Loaded flag has to have crossed the
    // network.
    ASSERT_TRUE(session.StepUntil([&] { return SessionOf(host).GamePlayers.back()->Loaded; }));
    EXPECT_EQ(bob.scenes().active(), kTableScene);

    SessionOf(host).StartGame(kLobbyScene);
    session.StepFrames(kSettle);
    EXPECT_THAT(SeatNames(bob), ElementsAre("Host", "", "Bob", ""));
    EXPECT_EQ(HumanOf(bob).object().worldPosition(), LobbyOf(bob).SpawnSlots[2]->object().worldPosition());
    EXPECT_EQ(LobbyOf(bob).Mode, GameMode::QuibbetsDice);
  }
  EXPECT_THAT(host.warnings, IsEmpty());
  EXPECT_THAT(bob.warnings, IsEmpty());
}

TEST_F(OnlineSession, AKickFreesTheSeatOfTheFirstWithThatName) {
  Peer& first = Join("Twin");
  Peer& second = Join("Twin");
  // A client's kick does nothing, even with the name matching; the host still shows its button on
  // that seat afterwards.
  LobbyOf(first).SpawnSlots[2]->Kick();
  EXPECT_FALSE(LobbyOf(first).SpawnSlots[2]->KickB->object().active());
  EXPECT_TRUE(LobbyOf(host).SpawnSlots[2]->KickB->object().active());
  // The host presses the button on the second Twin's seat, yet the first Twin is sent away,
  // because the kick goes by name.
  LobbyOf(host).SpawnSlots[2]->Kick();
  session.StepFrames(kSettle);
  EXPECT_EQ(first.scenes().active(), kMenuScene);
  EXPECT_THAT(SeatNames(second), ElementsAre("Host", "", "Twin", ""));

  // A newcomer takes the lowest free seat, here the one the first Twin left.
  Join("Cy");
  EXPECT_THAT(SeatNames(second), ElementsAre("Host", "Cy", "Twin", ""));
  host.network().StopServer();
  session.StepFrames(kSettle);
  for (Peer* peer : {&host, &second}) {
    EXPECT_EQ(peer->scenes().active(), kMenuScene);
    EXPECT_THAT(peer->world().FindAll<PlayerObjectController>(), IsEmpty());
  }
}

TEST_F(OnlineSession, AHostWhoLeavesTheLobbyStillShowsTheOthersInTheirSeats) {
  Peer& ann = Join("Ann");
  Join("Bob");
  LobbyOf(ann).setReady();
  LobbyOf(host).ReturnMenu();
  session.StepFrames(kSettle);
  // The case rests on this state: the host's own client has gone while its server still serves Ann
  // and Bob.
  ASSERT_TRUE(host.network().serverActive() && !host.network().clientActive());
  std::vector<std::pair<std::string, bool>> seats;
  for (const auto& seat : LobbyOf(ann).SpawnSlots) {
    seats.emplace_back(seat->NameText->text(), seat->ReadyIcon->active());
  }
  EXPECT_THAT(seats, ElementsAre(std::pair("", false), std::pair("Ann", true), std::pair("Bob", false),
                                 std::pair("", false)));
}

TEST_F(OnlineSession, WhoeverFindsNoSeatIsDisconnected) {
  Peer& ann = Join("Ann");
  Join("Bob");
  Join("Cy");
  EXPECT_FALSE(Join("Fifth").network().clientActive());
  EXPECT_THAT(SeatNames(ann), ElementsAre("Host", "Ann", "Bob", "Cy"));

  // Ann's leaving makes room, so Late is turned away because the match has begun and not for want
  // of a seat. Host, Bob and Cy remain.
  ann.network().StopClient();
  SessionOf(host).StartGame(kTableScene);
  Peer& late = Join("Late");
  EXPECT_EQ(late.scenes().active(), kMenuScene);
  EXPECT_EQ(SessionOf(host).GamePlayers.size(), 3U);
}

TEST_F(OnlineSession, AClientCanNeitherStartAMatchNorTakeMoreSeats) {
  Peer& ann = Join("Ann");
  HumanOf(ann).CmdStartGame("Game");
  // The invalid byte becomes one U+FFFD and the name is cut to 64 characters, that one and 63
  // letters.
  HumanOf(ann).CmdSetPlayerName("\xFF" + std::string(5000, 'a'));
  // Even the host can't start a scene that doesn't exist.
  HumanOf(host).CmdStartGame("Nowhere");
  session.StepFrames(kSettle);
  EXPECT_EQ(host.scenes().active(), kLobbyScene);
  EXPECT_THAT(SeatNames(ann), ElementsAre("Host", "\uFFFD" + std::string(63, 'a'), "", ""));
}

}  // namespace
}  // namespace quibbet
