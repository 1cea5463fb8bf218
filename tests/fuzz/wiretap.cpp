/*
 * Plays a host and a guest in one process over a single local transport, to which a fuzzer can add
 * packets. Each engine gets its own WireEnd, which holds back calls that would disturb the other
 * side. The constructor sets up and connects both games and runs a lead-in; Play then alternates
 * attacks with calls of Step, which advances the host before the guest.
 */
#include "fuzz/wiretap.h"

#include "fuzz/harness.h"
#include "scenes/game_setup.h"
#include "support/networked_play.h"

namespace fuzz {
namespace {

using namespace quibbet;
using autoplay::PlayerStyle;

/// One engine's end of a transport that two engines share.
class WireEnd final : public Transport {
 public:
  WireEnd(Transport& wire, bool server) : wire_(wire), server_(server) {}

  bool StartServer() override { return server_ && wire_.StartServer(); }
  void StopServer() override { server_ ? wire_.StopServer() : void(); }
  bool PollServer(TransportEvent& event) override { return server_ && wire_.PollServer(event); }
  void SendToClient(int peer, ByteView packet) override { wire_.SendToClient(peer, packet); }
  void Disconnect(int peer) override { wire_.Disconnect(peer); }

  bool StartClient() override { return wire_.StartClient(); }
  // The host's end ignores this, since stopping the shared client side would cut off the guest.
  void StopClient() override { server_ ? void() : wire_.StopClient(); }
  bool PollClient(TransportEvent& event) override { return !server_ && wire_.PollClient(event); }
  void SendToServer(ByteView packet) override { wire_.SendToServer(packet); }

 private:
  Transport& wire_;
  bool server_;
};

}  // namespace

Wiretap::Wiretap(FuzzedDataProvider& input)
    : input_(input),
      table_(input.ConsumeBool() ? GameMode::QuibbetsDice : GameMode::QuibbetsDeck),
      host_({.seed = input.ConsumeIntegral<std::uint8_t>()}),
      hostPlayer_(host_, table_, PlayerStyle::Random, 1),
      guestPlayer_(guest_, table_, PlayerStyle::Random, 2) {
  host_.MakeCurrent();
  scenes::SetUpGame(host_);
  support::HostOver(host_, std::make_unique<WireEnd>(wire_, true));
  guest_.MakeCurrent();
  scenes::SetUpGame(guest_);
  support::JoinOver(guest_, std::make_unique<WireEnd>(wire_, false));

  // Before the greeting, in the lobby, as the table opens, and at its first turns.
  constexpr int kLeadIns[] = {0, 8, 16, 48, 128, 128, 160};
  // At kFrame's 0.25 seconds, 8 frames are 2 seconds and 160 are 40; 128 is listed twice to be
  // picked twice as often.
  const int frames = input.PickValueInArray(kLeadIns);
  eager_ = frames > kLeadIns[1];
  Step(frames);
}

void Wiretap::SendToGuest(ByteView packet) {
  constexpr int kFirstPeer = 1;
  wire_.SendToClient(kFirstPeer, packet);
}

void Wiretap::Play(const std::function<void()>& attack) {
  while (input_.remaining_bytes() > 0) {
    attack();
    const int pause = input_.ConsumeIntegral<std::uint8_t>();
    // 0 to 127 lets no time pass, so the next packet comes before another frame; 128 to 249 gives
    // one frame, and 250 to 255 gives 24, or 6 seconds. 255 also makes the players eager for good.
    Step(pause < 128 ? 0 : pause < 250 ? 1 : 24);
    eager_ |= pause == 255;
  }
  Step(8);
  Present(host_);
  Present(guest_);
}

void Wiretap::Step(int frames) {
  constexpr int kPlayers = 2;
  for (int frame = 0; frame < frames; ++frame) {
    if (eager_) {
      support::HeadForTable(host_, table_, kPlayers);
      support::HeadForTable(guest_, table_, kPlayers);
    }
    hostPlayer_.PlayAtTable(kFrame);
    host_.Step(kFrame);
    guestPlayer_.PlayAtTable(kFrame);
    guest_.Step(kFrame);
  }
}

}  // namespace fuzz
