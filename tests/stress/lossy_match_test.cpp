#include <csignal>
#include <deque>

#include <enet/enet.h>
#include <nlohmann/json.hpp>

#include "autoplay/autopilot.h"
#include "game/session/scene_names.h"
#include "game/table/manager.h"
#include "platform/net/udp_transport.h"
#include "scenes/game_setup.h"
#include "stress/child_process.h"
#include "stress/seed.h"
#include "support/networked_play.h"
#include "support/test_engine.h"
#include "support/udp_relay.h"

namespace stress {
namespace {

using namespace quibbet;
using nlohmann::json;

constexpr double kFrame = 0.05;

/// A table, and the link between each guest and the host.
struct Setting {
  GameMode table;
  support::Link link;
  std::string_view name;
};

void PrintTo(const Setting& setting, std::ostream* out) {
  *out << setting.name;
}

// Both lose a quarter of the datagrams, reorder some and duplicate some. Over the far one each round trip
// takes more than two seconds, so that a handshake, and the tries of a packet that goes unanswered, only just
// fit within the time after which a silent peer counts as gone.
constexpr support::Link kNearLink{.loss = 0.25f, .delay = 0.2, .jitter = 0.1f, .duplication = 0.1f};
constexpr support::Link kFarLink{.loss = 0.25f, .delay = 1, .jitter = 0.1f, .duplication = 0.1f};

// The seats as this peer sees them; null until it knows of a winner.
json Outcome() {
  json seats;
  bool won = false;
  for (const PlayerStats* seat : Manager::Instance()->Players()) {
    seats[seat->PlayerName.value()] = {
        {"seat", seat->Slot.value()}, {"dead", seat->Dead.value()}, {"won", seat->Winner.value()}};
    won |= seat->Winner;
  }
  return won ? seats : json();
}

// A player's process. It hosts when there is no port to join. It runs a frame whenever it is told to, and
// answers with how things stand; the transport's clock follows those frames, so a busy machine changes
// nothing.
void Play(Line test, GameMode table, int number, std::uint16_t port) {
  const std::uint64_t seed = FreshSeed() * kSeatCount + number;
  support::TestEngine game({.seed = seed, .deviceName = fmt::format("Player {}", number)});
  scenes::SetUpGame(game);
  autoplay::Autopilot player(game, table, autoplay::PlayerStyle::Random, seed);

  enet_time_set(1);
  auto transport = std::make_unique<platform::UdpTransport>("127.0.0.1", port);
  const platform::UdpTransport& udp = *transport;
  (port == 0 ? support::HostOver : support::JoinOver)(game, std::move(transport));
  test.Say(json{{"port", udp.port()}}.dump());

  bool started = false;
  json outcome;
  while (test.Hear()) {
    enet_time_set(1 + static_cast<enet_uint32>(game.clock().realNow() * 1000));
    if (!started) {
      started = support::HeadForTable(game, table, kSeatCount) || Manager::Instance() != nullptr;
    }
    player.PlayAtTable(kFrame);
    game.Step(kFrame);
    if (outcome.is_null() && Manager::Instance() != nullptr) {
      outcome = Outcome();
    }
    test.Say(json{{"started", started},
                  {"scene", game.scenes().active()},
                  {"outcome", outcome},
                  {"errors", game.errors}}
                 .dump());
  }
}

/// A host and three guests in processes of their own. Each guest reaches the host over a bad link.
class LossyMatchTest : public testing::TestWithParam<Setting> {
 protected:
  struct Peer {
    Peer(int number, std::uint16_t port)
        : process([&](Line test) { Play(test, GetParam().table, number, port); }) {}

    void Listen() { state = json::parse(process.line().Hear().value_or("a process has died")); }

    ChildProcess process;
    json state;
  };

  void SetUp() override {
    peers_.emplace_back(0, 0).Listen();
    for (int guest = 1; guest < kSeatCount; ++guest) {
      relays_.emplace_back(peers_.front().state.at("port"), GetParam().link, random_.Range(0, 1 << 30));
      peers_.emplace_back(guest, relays_.back().port()).Listen();
    }
    for (Peer& peer : peers_) {
      living_.push_back(&peer);
    }
    ASSERT_TRUE(RunUntil([&] { return peers_.front().state.at("started") == true; }, 120));
  }

  void TearDown() override {
    for (const Peer* peer : living_) {
      EXPECT_THAT(peer->state.value("errors", json::array()), testing::IsEmpty());
    }
  }

  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double time = 0; time < seconds; time += kFrame) {
      for (Peer* peer : living_) {
        peer->process.line().Say("step");
      }
      std::ranges::for_each(living_, &Peer::Listen);
      for (support::UdpRelay& relay : relays_) {
        relay.Step(kFrame);
      }
      if (condition()) {
        return true;
      }
    }
    return false;
  }

  // While the table loads, or in the first rounds: before the quickest match can have ended.
  void KillAtRandomMoment(int victim) {
    const float moment = random_.Range(0.0f, random_.Range(0, 4) == 0 ? 3.0f : 90.0f);
    std::cout << fmt::format("Seed {}: player {} is killed after {:.1f} s.\n", FreshSeed(), victim, moment);
    RunUntil([] { return false; }, moment);
    peers_[victim].process.End(SIGKILL);
    std::erase(living_, &peers_[victim]);
  }

  bool AllIn(std::string_view scene) const {
    return std::ranges::all_of(living_, [&](const Peer* peer) { return peer->state.at("scene") == scene; });
  }

  Random random_{FreshSeed() * 2 + static_cast<int>(GetParam().table)};
  std::deque<support::UdpRelay> relays_;
  std::deque<Peer> peers_;
  std::vector<Peer*> living_;
};

TEST_P(LossyMatchTest, WhenAGuestIsKilledTheOthersPlayOnAndAgreeOnTheWinner) {
  KillAtRandomMoment(random_.Range(1, kSeatCount));
  const json& host = peers_.front().state;
  ASSERT_TRUE(RunUntil([&] { return !host.at("outcome").is_null(); }, 3600)) << host;
  ASSERT_TRUE(RunUntil([&] { return AllIn(kLobbyScene); }, 60));
  for (const Peer* peer : living_) {
    EXPECT_EQ(peer->state.at("outcome"), host.at("outcome"));
  }
  EXPECT_EQ(
      std::ranges::count_if(host.at("outcome"), [](const json& seat) { return seat.at("won") == true; }), 1);
}

TEST_P(LossyMatchTest, WhenTheHostIsKilledTheGuestsReturnToTheMenu) {
  KillAtRandomMoment(0);
  EXPECT_TRUE(RunUntil([&] { return AllIn(kMenuScene); }, 20));
}

INSTANTIATE_TEST_SUITE_P(Tables, LossyMatchTest,
                         testing::Values(Setting{GameMode::QuibbetsDeck, kNearLink, "Cards"},
                                         Setting{GameMode::QuibbetsDice, kNearLink, "Dice"},
                                         Setting{GameMode::QuibbetsDeck, kFarLink, "CardsFarAway"},
                                         Setting{GameMode::QuibbetsDice, kFarLink, "DiceFarAway"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace stress
