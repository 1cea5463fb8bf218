/*
 * Checks the exact bytes that session records take on the wire. Each writer's output is compared
 * with a literal byte string, and literal bytes are fed back to the matching reader. The seat test
 * needs a running server, since a seat's bytes depend on whether its object has been spawned.
 */
#include "game/session/records.h"

#include <gmock/gmock.h>

#include "engine/net/local_transport.h"
#include "engine/net/network_manager.h"
#include "game/table/player_stats.h"
#include "support/test_engine.h"

namespace quibbet {
namespace {

// Only the writer fixes Value, because type_identity_t keeps the second argument out of deduction;
// that is what lets a plain nullptr be passed for a seat.
template <class Value>
Bytes Encoded(void (*write)(Writer&, Value), std::type_identity_t<Value> value) {
  Bytes bytes;
  Writer out(bytes);
  write(out, value);
  return bytes;
}

auto Decoded(auto read, const Bytes& bytes) {
  Reader in(bytes);
  const auto value = read(in);
  // A reader that stops early fails here, even when its value is right.
  EXPECT_TRUE(in.complete());
  return value;
}

TEST(Records, ModesTargetsAndListsHaveTheirExactBytes) {
  EXPECT_EQ(Encoded(WriteGameMode, GameMode::QuibbetsDice), Bytes{0x02});
  EXPECT_EQ(Encoded(WriteTargets, Targets::right), Bytes{0x06});
  // Numbers appear doubled: the count 3 becomes 0x06 and the element 4 becomes 0x08. An odd byte
  // is negative, so a list of count 0x01 reads as nullopt.
  EXPECT_EQ(Encoded(WriteIntList, std::vector{1, 2, 4}), (Bytes{0x06, 0x02, 0x04, 0x08}));
  EXPECT_EQ(Decoded(ReadTargets, {0x02}), Targets::forward);
  EXPECT_EQ(Decoded(ReadGameMode, {0x12}), static_cast<GameMode>(9));
  EXPECT_EQ(Decoded(ReadIntList, {0x01}), std::nullopt);
}

TEST(Records, ASeatTravelsAsItsObjectAndIndex) {
  struct Other : NetworkBehaviour {};
  support::TestEngine game;
  auto& network = game.world().Create("Network").Add<NetworkManager>();
  game.world().Wake();
  network.transports().Add(std::make_unique<LocalTransport>());
  network.StartServer();
  const TemplateId seat = network.RegisterTemplate("Seat", [](Object& root) {
    root.Add<Other>();
    root.Add<Other>();
    root.Add<PlayerStats>();
  });
  PlayerStats* fifth = nullptr;
  for (int i = 0; i < 5; ++i) {
    fifth = network.Instantiate(seat).Get<PlayerStats>();
    EXPECT_EQ(Encoded(WritePlayerStats, fifth), (Bytes{0x00, 0x00, 0x00, 0x02}));  // its template, for now
    network.Spawn(fifth->object());
  }

  // Spawned ids count from 1, so the fifth seat is 05 00, low byte first. Then comes 01 for a
  // spawned object and 02 for the component after the two Others.
  EXPECT_EQ(Encoded(WritePlayerStats, fifth), (Bytes{0x05, 0x00, 0x01, 0x02}));
  EXPECT_EQ(Encoded(WritePlayerStats, nullptr), (Bytes{0xFF, 0xFF, 0x00}));
  EXPECT_EQ(Decoded(ReadPlayerStats, {0x05, 0x00, 0x01, 0x02}), fifth);
  const PlayerStats* ofTemplate = Decoded(ReadPlayerStats, {0x00, 0x00, 0x00, 0x02});
  EXPECT_TRUE(ofTemplate != nullptr && !ofTemplate->live());
  EXPECT_EQ(Decoded(ReadPlayerStats, {0x00, 0x00, 0x00, 0x02}), ofTemplate);
  for (const Bytes& none : std::vector<Bytes>{{0xFF, 0xFF, 0x00},
                                              {0x01, 0x00, 0x00, 0x02},     // no such template
                                              {0x05, 0x00, 0x01, 0x00},     // not a seat
                                              {0x06, 0x00, 0x01, 0x02},     // no such object
                                              {0x05, 0x00, 0x01, 0x03}}) {  // no such component
    EXPECT_EQ(Decoded(ReadPlayerStats, none), nullptr);
  }
  // These totals cover the whole test, setup included.
  EXPECT_EQ(game.warnings.size(), 2U);
  EXPECT_EQ(game.errors.size(), 1U);
}

}  // namespace
}  // namespace quibbet
