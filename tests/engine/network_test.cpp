/*
 * Checks networked objects over a session of several engines in one process, joined by UDP. A
 * host, which is server and client at once, spawns objects that other peers see as their own
 * copies. The tests write variables and make calls on one copy, step all peers together, and
 * compare what the other copies noted. Nothing crosses over until frames are stepped, so each
 * expectation follows a StepFrames, StepSeconds or StepUntil. Later tests slow, cut or freeze the
 * links, and the last ones send malformed packets beneath the manager.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/net/local_transport.h"
#include "engine/net/network_animator.h"
#include "engine/net/network_object.h"
#include "support/udp_session.h"

namespace engine {
namespace {

using support::Peer;
using testing::ElementsAre;
using testing::IsEmpty;

// Frames given to a new peer on a good link to join, load the scene and receive its objects.
constexpr int kSettle = 15;

/// Notes everything that happens to it.
class Probe : public NetworkBehaviour {
 public:
  // Variables and calls are numbered separately, each from 0 in order of declaration. Packets name
  // a member by this number, so changing the order changes what is sent.
  SyncVar<int> score{Number(0)};
  SyncVar<int> guess{Number(1), Sync::LocalWrites};
  // The owner is left out when this list is sent, so its copy keeps whatever it wrote itself.
  SyncList<int> hand{Number(2), Sync::ExcludeOwner};

  ServerCall<int> ask{Number(0), &Probe::OnAsk};
  ObserversCall<std::string> tell{Number(1), &Probe::OnTell};
  TargetCall<Handle<Probe>, Handle<Object>> point{Number(2), &Probe::OnPoint};

  std::vector<int> asked;
  std::vector<std::string> heard;
  Handle<Probe> pointedAt;
  // While set, the probe refuses the calls that arrive for it.
  bool deaf = false;
  /// Outlives the probe, and so is the engine's.
  struct Farewells : std::vector<std::string> {};

 private:
  bool TakesCalls() const override { return !deaf; }
  // Notes the score as well, which shows whether the spawn's values were in place before the
  // start.
  void OnStartClient() override { heard.push_back(fmt::format("start at {}", score.value())); }
  void OnStopClient() override { NoteStop("client"); }
  void OnStopServer() override { NoteStop("server"); }

  void OnAsk(int number) { asked.push_back(number); }
  void OnTell(const std::string& text) { heard.push_back(fmt::format("{} at {}", text, score.value())); }
  void OnPoint(Handle<Probe> probe, Handle<Object> holder) {
    // Stays null unless both handles lead to the same object on this peer.
    pointedAt = holder == probe->object() ? probe : nullptr;
  }
  void NoteStop(std::string side) {
    // A farewell counts only while the object can still be found by name, so stopping after
    // removal from the world would leave the list short.
    if (engine().world().Find(object().name()) != nullptr) {
      engine().Service<Farewells>().push_back(std::move(side));
    }
  }
};

// Run on each peer to build its copy. Probe is added before NetworkAnimator and so is component 0,
// the index used in the hostile packets below.
void BuildProbe(Object& root) {
  root.SetTag("Probe");
  root.Add<Probe>();
  auto controller = std::make_shared<AnimatorController>();
  controller->Integer("Mood").Trigger("Wave");
  auto& body = controller->AddLayer("Body");
  body.Empty("Idle").Empty("Waving");
  // There is no way back to Idle, so a peer that received the trigger stays in Waving and can be
  // checked later.
  body.From("Idle", "Waving").If("Wave");
  controller->AddLayer("Head", 0).Empty("Still");
  root.Add<NetworkAnimator>(root.Add<Animator>(controller));
}

// Each peer of the session is set up with this, so that all know the same scene and the same
// template.
void SetUpProbes(Engine& engine) {
  engine.scenes().Register("Room", [](World& world) { world.Create("Fixture").Add<Probe>(); });
  engine.world().Instantiate("Network", [](Object& root) {
    // The manager has to outlive the scenes that it loads.
    root.MakePersistent();
    auto& network = root.Add<NetworkManager>();
    network.onlineScene = "Room";
    network.transports().Add(std::make_unique<LocalTransport>());
    network.RegisterTemplate("Probe", BuildProbe);
  });
}

Probe& SpawnProbe(Peer& server, Connection owner) {
  NetworkManager& network = server.network();
  // The position is set before the spawn goes out, so that it travels with it.
  Object& instance = network.Instantiate(network.RequireTemplate("Probe"), {.position = {1, 2, 3}});
  network.Spawn(instance, owner);
  return *instance.Get<Probe>();
}

Probe& ProbeOn(Peer& peer, std::string_view name = "Probe") {
  const Object* object = peer.Use().world().Find(name);
  // Throws when nothing is found, so a probe that has not arrived fails the test with a message.
  return object != nullptr ? *object->Get<Probe>() : throw std::runtime_error("There is no such probe.");
}

class Network : public testing::Test {
 protected:
  // After this both clients have joined and have the scene's Fixture.
  Network() { session.StepFrames(kSettle); }

  /// Spawns the probe for `owner`, and lets everyone hear of it.
  Probe& SpawnOwned() {
    Probe& probe = SpawnProbe(host, owner.network().localConnection());
    session.StepFrames(2);
    return probe;
  }

  // The order matters: the peers below belong to this session, and each Join adds one to it.
  support::UdpSession session{SetUpProbes};
  Peer& host = session.host();
  Peer& owner = session.Join();
  Peer& other = session.Join();
};

TEST_F(Network, ASpawnCarriesItsFrameAndAVariableArrivesBeforeALaterCall) {
  Probe& probe = SpawnProbe(host, {});
  // Called before the spawn has gone out, so it waits. The score set after it still comes first,
  // because the spawn carries the variables as they are when it is sent: "early at 1".
  probe.tell("early");
  probe.score = 1;
  EXPECT_THAT(probe.heard, IsEmpty());
  session.StepFrames(2);
  std::vector<std::tuple<int, int, bool>> changes;
  for (Peer* peer : {&host, &other}) {
    // Added after the spawn has arrived, so the change from 0 to 1 is not among those noted.
    ProbeOn(*peer).score.changed.Add(
        [&](int old, int now, bool asServer) { changes.emplace_back(old, now, asServer); });
  }
  probe.score = 2;
  probe.tell("late");
  session.StepFrames(2);

  for (Peer* peer : {&host, &other}) {
    EXPECT_THAT(ProbeOn(*peer).heard, ElementsAre("start at 1", "early at 1", "late at 2"));
    EXPECT_EQ(ProbeOn(*peer).object().worldPosition(), Vec3(1, 2, 3));
  }
  // The host reports its change once, as server, although it is also a client.
  EXPECT_THAT(changes, ElementsAre(std::tuple(1, 2, true), std::tuple(1, 2, false)));

  // Fixture comes from the scene and is not spawned from the template, but a late peer must get
  // its current value too.
  ProbeOn(host, "Fixture").score = 7;
  Peer& late = session.Join();
  session.StepFrames(kSettle);
  // Newcomers receive the present state and none of the calls made before they came.
  EXPECT_THAT(ProbeOn(late).heard, ElementsAre("start at 2"));
  EXPECT_THAT(ProbeOn(late, "Fixture").heard, ElementsAre("start at 7"));
}

TEST_F(Network, WritesFollowTheirRules) {
  Probe& probe = SpawnOwned();
  Probe& mine = ProbeOn(owner);
  // The host alone may write the score, so this does not last.
  mine.score = 5;
  // The owner may write this one, but the value stays on its side: the host still has 0.
  mine.guess = 5;
  mine.hand = {5};
  // Sent to the others, who end up with 1 and 2, while the owner keeps the 5 that it wrote.
  probe.hand.Add(1);
  probe.hand.Add(2);
  session.StepFrames(2);
  EXPECT_EQ(mine.score, 0);
  EXPECT_EQ(mine.guess, 5);
  EXPECT_EQ(probe.guess, 0);
  EXPECT_THAT(mine.hand.value(), ElementsAre(5));
  EXPECT_THAT(ProbeOn(other).hand.value(), ElementsAre(1, 2));

  // A write on the host does reach the owner and replaces its local 5.
  probe.guess = 6;
  session.StepFrames(2);
  EXPECT_EQ(mine.guess, 6);
}

TEST_F(Network, CallsGoOnlyWhereTheyMayAndTheTapSeesThem) {
  struct Tap : CallTap {
    void BeforeServerCall(const CallRecord& call) override { Note("before", call); }
    void AfterServerCall(const CallRecord& call) override { Note("after", call); }
    void OnCallSent(const CallRecord& call) override { Note("sent", call); }
    // Includes how many asks have been handled so far, which shows that before and after lie on
    // either side of the handler.
    void Note(std::string_view when, const CallRecord& call) {
      seen.push_back(fmt::format("{} {}: {:x} ({} asked)", when, call.number, fmt::join(call.arguments, " "),
                                 static_cast<Probe&>(call.behaviour).asked.size()));
    }
    std::vector<std::string> seen;
  } tap;
  Probe& probe = SpawnOwned();
  host.network().tap = &tap;
  ProbeOn(owner).ask(300);
  // This peer does not own the probe, and in the next line a client makes a call that is the
  // server's to make. Both are refused on the caller's side with a warning.
  ProbeOn(other).ask(1);
  ProbeOn(other).tell("forged");
  Probe& fixture = ProbeOn(host, "Fixture");
  probe.point(probe.owner(), fixture, fixture.object());
  session.StepFrames(3);
  // The tap is a local, so the manager must let go of it before the test returns.
  host.network().tap = nullptr;

  EXPECT_THAT(probe.asked, ElementsAre(300));
  EXPECT_EQ(other.warnings.size(), 2U);
  // The handles sent by the host lead to the owner's own copies, not to the host's objects.
  EXPECT_EQ(ProbeOn(owner).pointedAt.Get(), &ProbeOn(owner, "Fixture"));
  EXPECT_FALSE(probe.pointedAt || ProbeOn(other).pointedAt);
  // 300 is sent doubled, as 600, in groups of seven bits with the lowest first: 88 with the top
  // bit set is d8, and the remaining 4 * 128 gives 4.
  EXPECT_THAT(tap.seen, ElementsAre("sent 2: 1 0 1 0 1 0 1 (0 asked)", "before 0: d8 4 (0 asked)",
                                    "after 0: d8 4 (1 asked)"));
}

TEST_F(Network, AComponentThatTakesNoCallsNowDropsThemAsBadMessages) {
  Probe& probe = SpawnOwned();
  ProbeOn(owner).deaf = true;
  probe.tell("hello");
  session.StepFrames(2);
  // The refused call is not kept for later: once the probe listens again it hears just the next
  // one.
  ProbeOn(owner).deaf = false;
  probe.tell("again");
  session.StepFrames(2);
  EXPECT_THAT(ProbeOn(owner).heard, ElementsAre("start at 0", "again at 0"));
  EXPECT_THAT(ProbeOn(other).heard, ElementsAre("start at 0", "hello at 0", "again at 0"));
  EXPECT_EQ(owner.warnings.size(), 1U);
}

TEST_F(Network, ObjectsStopWhileTheyCanStillBeFound) {
  const auto expectGone = [this](std::size_t farewells) {
    session.StepFrames(3);
    for (Peer* peer : {&host, &other}) {
      EXPECT_EQ(peer->world().Find("Probe"), nullptr);
    }
    EXPECT_EQ(other.Service<Probe::Farewells>().size(), farewells);
    // The host stops each probe twice, as client and as server, and so notes two farewells where a
    // client notes one. The counts run on through the whole test.
    EXPECT_EQ(host.Service<Probe::Farewells>().size(), 2 * farewells);
  };
  SpawnOwned().object().Destroy();
  expectGone(1);
  SpawnOwned();
  host.network().LoadGlobalScene("Room");
  // One before, one for the probe just spawned and one for the scene's Fixture.
  expectGone(3);  // the scene's own probe went too
  SpawnOwned();
  // When a client leaves, what it owns goes with it on the host and on the other peers, and its
  // own copy goes too.
  owner.network().StopClient();
  expectGone(4);
  EXPECT_EQ(owner.world().Find("Probe"), nullptr);
  // The client side stops before the server side.
  EXPECT_EQ(host.Service<Probe::Farewells>().back(), "server");
}

TEST_F(Network, PooledInstancesSleepUnseenUntilTheyAreTakenAndNeverComeBack) {
  for (Peer* peer : {&host, &other}) {
    // Makes one instance ahead of time, which neither a search by name nor one by tag may find
    // while it sleeps.
    peer->network().FillPool(peer->network().RequireTemplate("Probe"), 1);
    EXPECT_EQ(peer->world().Find("Probe"), nullptr);
    EXPECT_THAT(peer->world().Tagged("Probe"), IsEmpty());
  }
  const std::size_t objects = other.world().objectCount();
  Probe& probe = SpawnOwned();
  for (Peer* peer : {&host, &other}) {
    // The pooled instance was in the count already, so an unchanged number shows that the spawn
    // took it and built nothing new.
    EXPECT_EQ(peer->world().objectCount(), objects);
    EXPECT_THAT(peer->world().Tagged("Probe"), ElementsAre(&ProbeOn(*peer).object()));
    EXPECT_EQ(ProbeOn(*peer).object().worldPosition(), Vec3(1, 2, 3));
  }

  // Leaves a mark on the used instance. If it went back into the pool, the next probe could start
  // at 5 instead of 0.
  probe.score = 5;
  host.network().FillPool(host.network().RequireTemplate("Probe"), 1);
  host.network().LoadGlobalScene("Room");  // which takes the pool along
  session.StepFrames(3);
  SpawnOwned();
  EXPECT_THAT(ProbeOn(other).heard, ElementsAre("start at 0"));
}

TEST_F(Network, AnimatorsFollowTheOwnerOrElseTheServer) {
  // The first round has an owner, who leads; the second has none, so the host does.
  for (Peer* leader : {&owner, &host}) {
    Object& probe = leader == &owner ? SpawnOwned().object() : SpawnProbe(host, {}).object();
    session.StepFrames(2);
    const auto animatorOn = [](Peer& peer) { return ProbeOn(peer).object().Get<Animator>(); };
    animatorOn(*leader)->SetInteger("Mood", 3);
    animatorOn(*leader)->SetTrigger("Wave");
    animatorOn(*leader)->SetLayerWeight(1, 0.5f);
    session.StepFrames(3);
    // This peer does not lead, so its 9 stays on its own copy and does not spread.
    animatorOn(other)->SetInteger("Mood", 9);
    Peer& late = session.Join();
    session.StepFrames(kSettle);

    for (Peer* peer : {&host, &owner, &other, &late}) {
      EXPECT_EQ(animatorOn(*peer)->GetInteger("Mood"), peer == &other ? 9 : 3);
      EXPECT_EQ(animatorOn(*peer)->LayerWeight(1), 0.5f);
      // A late peer gets the parameters and layer weights but not a trigger already spent, so it
      // is still in Idle.
      EXPECT_EQ(animatorOn(*peer)->CurrentState(), peer == &late ? "Idle" : "Waving");
      EXPECT_FALSE(animatorOn(*peer)->GetBool("Wave"));
    }
    // The name must be free again before the next round, or a search for it could find the old
    // probe.
    probe.Destroy();
    session.StepFrames(2);
  }
}

TEST_F(Network, ABadLinkLosesNothingAndKeepsTheOrder) {
  Peer& far = session.Join({}, {.loss = 0.25f, .delay = 0.2});
  ASSERT_TRUE(session.StepUntil([&] { return far.network().clientActive(); }));
  Probe& probe = SpawnProbe(host, far.network().localConnection());
  ASSERT_TRUE(session.StepUntil([&] { return far.world().Find("Probe") != nullptr; }));

  // One number per frame for a minute at 60 frames a second, sent up as calls and down as a
  // variable.
  std::vector<int> sent(60 * 60);
  std::iota(sent.begin(), sent.end(), 1);
  int worstLag = 0;
  for (const int number : sent) {
    ProbeOn(far).ask(number);
    probe.score = number;
    session.StepFrames();
    // How many frames the far copy trails behind what was just written.
    worstLag = std::max(worstLag, number - ProbeOn(far).score);
  }
  // Equal lists mean that each call arrived once and in order; for the variable it is enough that
  // the last value gets there.
  EXPECT_TRUE(session.StepUntil([&] { return probe.asked == sent && ProbeOn(far).score == sent.back(); }));
  // The link's time is the session's, but the sockets' is the machine's: on a busy machine a datagram can
  // miss its frame, and a loss then costs a few more. A stalled link would fall behind without end.
  EXPECT_LT(worstLag, 10 * 60) << "frames";
}

// Each peer is a second away from the host, and for a while it cannot reach it.
TEST_F(Network, AHandshakeThatTakesLongStillGetsThrough) {
  // Nothing gets through for six of the nine seconds that a dialler waits; the handshake then takes two more,
  // and the first answer to a packet two more again.
  Peer& late = session.Join({}, {.delay = 1, .cutUntil = 6});
  // The host's answer arrives, but the acknowledgements of it are lost, and until one arrives the host drops
  // whatever the peer sends.
  Peer& unheard = session.Join({}, {.delay = 1, .cutFrom = 1.5, .cutUntil = 7});
  for (Peer* peer : {&late, &unheard}) {
    EXPECT_TRUE(session.StepUntil([&] { return peer->network().clientActive(); }, 12));
  }
  // Being in for a moment is not enough, so the connections must also last.
  session.StepSeconds(10);
  EXPECT_TRUE(late.network().clientActive());
  EXPECT_TRUE(unheard.network().clientActive());
}

TEST_F(Network, FarPeersOnALossyLinkGetInAndStayIn) {
  // A second each way and a quarter of the datagrams lost: each step of the handshake takes round trips of
  // more than two seconds, and a quiet connection carries little but the transport's own pings.
  constexpr support::Link kFarAndLossy{.loss = 0.25f, .delay = 1, .jitter = 0.1f, .duplication = 0.1f};
  int left = 0;
  host.network().clientLeft.Add([&](Connection) { ++left; });
  std::vector<Peer*> far;
  for (int peer = 0; peer < 8; ++peer) {
    far.push_back(&session.Join({}, kFarAndLossy));
  }
  const auto allIn = [&] {
    return std::ranges::all_of(far, [](Peer* peer) { return peer->network().clientActive(); });
  };
  // Thirty seconds leave room for lost steps of the handshake to be repeated.
  ASSERT_TRUE(session.StepUntil(allIn, 30));
  // Two quiet minutes, during which no silence may grow long enough for the host to give a peer
  // up.
  session.StepSeconds(120);
  EXPECT_TRUE(allIn());
  EXPECT_EQ(left, 0);
}

TEST_F(Network, APeerThatFallsSilentIsGivenUp) {
  // The handle turns false once the object is gone, which happens when the host drops its silent
  // owner.
  const Handle probe(SpawnOwned());
  owner.frozen = true;
  session.StepSeconds(3);
  EXPECT_TRUE(probe);
  // Three seconds of silence are tolerated, and by 3 + 7.5 = 10.5 the peer must have been dropped.
  // The client below has the same limit for a silent host.
  EXPECT_TRUE(session.StepUntil([&] { return !probe; }, 7.5));

  host.frozen = true;
  EXPECT_TRUE(other.network().clientActive());
  EXPECT_TRUE(session.StepUntil([&] { return !other.network().clientActive(); }, 10.5));
}

// A peer that writes its own bytes on the transport, beneath its manager.
class HostilePeer : public Network {
 protected:
  // Builds a single message in the wire format from whatever fields are given, without checking
  // that they suit its kind.
  template <class... Fields>
  static Bytes Packet(Message kind, const Fields&... fields) {
    Draft draft;
    draft.Begin(kind, fields...);
    Bytes packet;
    draft.AppendTo(packet);
    return packet;
  }

  void SendToServer(Peer& from, const Bytes& packet) { from.network().transports().SendToServer(packet); }
  void SendToFirstClient(const Bytes& packet) {
    constexpr int kFirstUdpPeer = 1;
    host.network().transports().SendToClient(kFirstUdpPeer, packet);
  }
  // Packets go to the transport's first peer, so this asks which client holds that connection
  // instead of relying on the order of joining.
  Peer& firstClient() { return owner.network().localConnection().id == 1 ? owner : other; }

  // Initialised after the base fixture has been built, so all peers have settled when the probe is
  // spawned.
  Probe& probe = SpawnOwned();
  const ObjectId id = probe.networkObject()->id();
};

TEST_F(HostilePeer, TheServerDropsWhatIsWrong) {
  int joins = 0;
  host.network().clientLoadedStartScenes.Add([&](Connection, bool) { ++joins; });
  // Well formed and valid when the owner sends it, so it also serves to show that the server
  // rejects the wrong sender.
  const Bytes sound = Packet(Message::Call, MemberAddress{id, 0, 0}, 1);
  // Each entry has one thing wrong with it and must cost exactly one warning. The last is the
  // sound packet without its final byte.
  const Bytes bad[] = {
      Packet(Message::Call, MemberAddress{id, 0, 0}),                    // no argument
      Packet(Message::Call, MemberAddress{id, 0, 0}, 1, 2),              // one too many
      Packet(Message::Call, MemberAddress{id, 0, 1}, std::string("x")),  // not a server call
      Packet(Message::Call, MemberAddress{id, 0, 3}),
      Packet(Message::Call, MemberAddress{id, -1, 0}, 1),
      Packet(Message::Variable, MemberAddress{id, 0, 0}, 1),
      Packet(Message::Despawn, id),
      Packet(Message::Loaded),
      Packet(static_cast<Message>(99)),
      Bytes(sound.begin(), sound.end() - 1),
  };
  for (const Bytes& packet : bad) {
    SendToServer(owner, packet);
  }
  SendToServer(other, sound);  // not the owner
  session.StepFrames(2);
  EXPECT_EQ(host.warnings.size(), std::size(bad) + 1);
  // The single entry heard is the probe's own start note. A repeated Loaded must not count as a
  // second join either.
  EXPECT_TRUE(probe.asked.empty() && probe.heard.size() == 1 && probe.score == 0 && joins == 0);

  // The bad packets did not end the connection, so a proper call from the same peer still gets
  // through.
  SendToServer(owner, sound);
  session.StepFrames(2);
  EXPECT_THAT(probe.asked, ElementsAre(1));
}

TEST_F(HostilePeer, AClientDropsWhatIsWrong) {
  Peer& victim = firstClient();
  // A value other than the default, so that a bad packet which resets or overwrites the score
  // would be noticed.
  probe.score = 3;
  session.StepFrames(2);
  const std::size_t objects = victim.world().objectCount();
  // An identifier that no object has, so the bad spawns fail for the reason noted beside each of
  // them.
  const ObjectId fresh{500};
  const Bytes bad[] = {
      Packet(Message::Variable, MemberAddress{id, 0, 0}),        // no value
      Packet(Message::Variable, MemberAddress{id, 0, 0}, 5, 6),  // one too many
      Packet(Message::Variable, MemberAddress{id, 0, 2}, 2, 7),  // half a list
      Packet(Message::Variable, MemberAddress{id, 0, 3}, 7),
      Packet(Message::Call, MemberAddress{id, 0, 0}, 1),  // a server call
      Packet(Message::Scene, std::string("Nowhere")),
      Packet(Message::Spawn, fresh, 0, TemplateId{1}, Pose{}, 0, 0, 0),
      Packet(Message::Spawn, fresh, 0, TemplateId{0}, Pose{}, 0, 0),   // a variable short
      Packet(Message::Spawn, id, 0, TemplateId{0}, Pose{}, 0, 0, 0),   // the identifier is taken
      Packet(Message::Spawn, fresh, 0, TemplateId::None, 0, 0, 0, 0),  // spawned already
      Packet(Message::Spawn, fresh, 0, TemplateId::None, 1, 0, 0, 0),
      Packet(Message::Welcome, 5, false),
      Packet(Message::CaughtUp),  // a second time
  };
  for (const Bytes& packet : bad) {
    SendToFirstClient(packet);
  }
  session.StepFrames(2);
  EXPECT_EQ(victim.warnings.size(), std::size(bad));
  // A spawn that turns out to be wrong halfway must not leave its object behind.
  EXPECT_EQ(victim.world().objectCount(), objects);
  EXPECT_TRUE(ProbeOn(victim).hand.empty() && ProbeOn(victim).asked.empty());
  // The message with one value too many is refused as a whole, so its 5 is not applied.
  EXPECT_EQ(ProbeOn(victim).score, 3);
}

TEST_F(HostilePeer, RandomMessagesHarmNoOtherPeer) {
  // A fixed seed makes each run send the same bytes.
  Random random(1);
  Peer& bystander = session.Join();
  session.StepFrames(kSettle);
  for (int frame = 0; frame < 2000; ++frame) {
    Draft draft;
    Writer out =
        draft.Begin(static_cast<Message>(random.Range(0, 9)), static_cast<ObjectId>(random.Range(0, 5)));
    for (int count = random.Range(0, 10); count > 0; --count) {
      // Mostly small numbers, which often pass for existing objects, components and members and so
      // get past the first checks, with a byte from the whole range now and then.
      out.WriteByte(static_cast<std::uint8_t>(random.Range(0, random.Range(0, 4) == 0 ? 256 : 6)));
    }
    Bytes packet;
    draft.AppendTo(packet);
    // The same packet goes both ways, to the host in the owner's name and to the first client in
    // the host's.
    SendToServer(owner, packet);
    SendToFirstClient(packet);
    session.StepFrames();
  }
  // What matters is that the host still serves a peer that had no part in this.
  probe.score = 4;
  session.StepFrames(2);
  EXPECT_EQ(ProbeOn(bystander).score, 4);
}

TEST(NetworkBehaviour, AMisnumberedDeclarationIsRefused) {
  struct Derived : Probe {
    // The base already uses 0 to 2 for its variables and a derived class continues the count, so 3
    // would be next. The mistake shows when the component is added, before anything is sent.
    SyncVar<int> extra{Number(2)};
  };
  support::TestEngine engine;
  EXPECT_THROW(engine.world().Create("Wrong").Add<Derived>(), std::logic_error);
}

}  // namespace
}  // namespace engine
