/*
 * Runs the authoritative side of a session: Receive admits clients and runs their calls, and Send
 * tells them what has changed. A client moves from Connected through Greeted and Loading to
 * Loaded, and is sent changes from Loading on. Messages are put together in one shared draft and
 * wait in each client's queue until Commit moves them into its packet, behind the new spawns.
 * Handlers and hooks may disconnect clients or stop the server midway, so much of the order here
 * guards against that.
 */
#include "engine/net/network_server.h"

#include <random>

#include "engine/net/network_manager.h"

namespace engine {
namespace {

// Not from the engine's random source, whose draws a seed gives away. Never 0.
std::uint64_t MakeToken() {
  std::random_device entropy;
  // A client without a server side sends the token 0, so the lowest bit is set to keep the two
  // apart: draws of 0 and 6 give 7, and 0 and 0 give 1.
  return (std::uint64_t{entropy()} << 32 | entropy()) | 1;
}

}  // namespace

bool NetworkServer::Start(std::optional<int> transport) {
  MultiTransport& transports = network_.transports();
  if (!(transport ? transports.StartServer(*transport) : transports.StartServer())) {
    transports.StopServer();
    return false;
  }
  active_ = true;
  hostToken_ = MakeToken();
  nextClientNumber_ = 0;
  nextScene_ = network_.onlineScene;
  return true;
}

void NetworkServer::Stop() {
  // What is still queued goes out while the transports run.
  Commit();
  for (const Client& client : clients_) {
    if (!client.packet.empty()) {
      network_.transports().SendToClient(client.peer, client.packet);
    }
  }
  network_.transports().StopServer();
  active_ = false;
  // With the clients gone first, whatever the stop hooks below despawn or change is posted to
  // nobody.
  clients_.clear();
  host_ = {};
  hostToken_ = 0;
  for (const auto& object : network_.objects_->All()) {
    object->Retire();
  }
  scene_.clear();
  nextScene_.clear();
}

void NetworkServer::Receive() {
  while (network_.transports().PollServer(event_)) {
    const int peer = event_.peer;
    switch (event_.kind) {
      case TransportEvent::Kind::Connected:
        // Numbers only go up during a run, so a client that has left never shares its number with
        // a later one.
        clients_.push_back({.peer = peer, .connection = {nextClientNumber_++}});
        break;
      case TransportEvent::Kind::Packet:
        // Looked up for each message, since a handler may disconnect anyone.
        ReadPacket(
            event_.packet, [&] { return FindPeer(peer) != nullptr; },
            [&](Message kind, Reader& in) { return Take(*FindPeer(peer), kind, in); });
        break;
      case TransportEvent::Kind::Disconnected:
        Drop(peer);
        break;
    }
  }
}

NetworkServer::Client* NetworkServer::FindPeer(int peer) {
  const auto client = std::ranges::find(clients_, peer, &Client::peer);
  return client != clients_.end() ? &*client : nullptr;
}

void NetworkServer::Disconnect(Connection connection) {
  if (const auto client = std::ranges::find(clients_, connection, &Client::connection);
      client != clients_.end()) {
    network_.transports().Disconnect(client->peer);
    // Drops the client now, without waiting for the transport. If a Disconnected event still comes
    // for this peer, Drop finds nobody and returns.
    Drop(client->peer);
  }
}

void NetworkServer::Drop(int peer) {
  const auto client = std::ranges::find(clients_, peer, &Client::peer);
  if (client == clients_.end()) {
    return;
  }
  const Connection connection = client->connection;
  // True from Welcome on, so `clientLeft` can be raised for a client that never answered with
  // Loaded.
  const bool known = client->observing();
  // Erased before any handler or hook runs, so that they no longer find this client and its
  // despawns are not posted to it.
  clients_.erase(client);
  if (connection == host_) {
    host_ = {};
  }
  if (known) {
    network_.clientLeft(connection);
  }
  for (const auto& object : network_.objects_->All()) {
    if (object->role().owner == connection) {
      Despawn(*object);
    }
  }
}

bool NetworkServer::Take(Client& client, Message kind, Reader& in) {
  if (kind == Message::Hello && client.stage == Client::Stage::Connected) {
    return TakeHello(client, in);
  }
  if (kind == Message::Loaded && client.stage == Client::Stage::Loading && in.complete()) {
    client.stage = Client::Stage::Loaded;
    network_.clientLoadedStartScenes(client.connection, true);
    return true;
  }
  return kind == Message::Call && client.observing() && TakeCall(client.connection, in);
}

bool NetworkServer::TakeHello(Client& client, Reader& in) {
  const int version = in.Read<int>();
  const auto token = in.Read<std::uint64_t>();
  if (!in.complete() || version != kProtocolVersion) {
    Disconnect(client.connection);
    return false;
  }
  client.stage = Client::Stage::Greeted;
  if (token == hostToken_) {
    // Disconnecting the old host erases it from `clients_` and shifts the rest, so `client` must
    // not be used afterwards: with the old host at 0 and this one at 1, this one moves to 0.
    // `host_` is set last because Drop clears it.
    const Connection connection = client.connection;
    Disconnect(host_);  // an earlier run of the host's client, whose goodbye may still be under way
    host_ = connection;
  }
  return true;
}

bool NetworkServer::TakeCall(Connection from, Reader& in) {
  const auto address = in.Read<MemberAddress>();
  const NetworkObject* object = network_.objects_->Find(address.object);
  if (!in.ok() || object == nullptr) {
    return in.ok();  // a call and its object's despawn can cross on the wire
  }
  const CallBase* call = object->FindCall(address.component, address.number);
  if (call == nullptr || call->kind() != CallKind::Server || object->role().owner != from) {
    return false;
  }
  // The host's client shares this peer, where the sender has already run the call.
  if (call->runs() == Runs::OnSenderToo && from == host_) {
    return true;
  }

  CallTap* const tap = network_.tap;
  // Made before Receive decodes the arguments, while `in.rest()` still holds them all.
  const CallRecord record{call->behaviour(), call->number(), CallKind::Server, from, in.rest()};
  sender_ = from;
  const bool ran = call->Receive(in, [tap, &record] {
    if (tap != nullptr) {
      tap->BeforeServerCall(record);
    }
  });
  sender_ = {};
  if (ran && tap != nullptr) {
    tap->AfterServerCall(record);
  }
  return ran;
}

void NetworkServer::Post(const auto& wants) {
  for (Client& client : clients_) {
    if (client.observing() && wants(client)) {
      draft_.AppendTo(client.queued);
    }
  }
}

void NetworkServer::Spawn(NetworkObject& object, Connection owner) {
  object.Identify(network_.objects_->FreshId(), owner);
  network_.objects_->Add(object);
  // The spawn is written in Commit, so it carries the values set until then.
  unannounced_.emplace_back(object);
  object.StartServer();
}

void NetworkServer::Despawn(NetworkObject& object) {
  // Retire clears both. An object that was never announced is unknown to the clients, so nothing
  // is sent for it.
  const ObjectId id = object.id();
  const bool announced = object.announced;
  object.Retire();
  if (announced) {
    draft_.Begin(Message::Despawn, id);
    Post([this](const Client& client) { return !IsHost(client); });
  }
}

void NetworkServer::QueueChange(SyncBase& variable) {
  NetworkBehaviour& behaviour = variable.behaviour();
  // The flag is tested last, so it is set only when the variable is listed. The value is read when
  // posted: a change to 1, 2 and then 3 sends just 3, unless a call goes out in between.
  if (hasRemoteClients() && behaviour.networkObject()->announced && !std::exchange(variable.queued_, true)) {
    changes_.push_back({behaviour, &variable});
  }
}

void NetworkServer::PostChanges() {
  for (const auto& [behaviour, variable] : changes_) {
    // Comes before any use of `variable`, which belongs to the behaviour and may be gone with it.
    if (!behaviour) {
      continue;
    }
    variable->queued_ = false;
    if (behaviour->isServer()) {
      Writer out = draft_.Begin(Message::Variable, MemberAddress::Of(*behaviour, variable->number_));
      variable->Write(out);
      const Connection excluded = variable->rule_ == Sync::ExcludeOwner ? behaviour->owner() : Connection{};
      Post([&](const Client& client) { return !IsHost(client) && client.connection != excluded; });
    }
  }
  changes_.clear();
}

void NetworkServer::SendCall(const CallBase& call, ByteView arguments, Connection target) {
  // Earlier changes go ahead of the call, so that its handler finds the values set before it.
  PostChanges();
  draft_.Begin(Message::Call, MemberAddress::Of(call.behaviour(), call.number())).WriteBytes(arguments);
  Post([&](const Client& client) {
    return call.kind() == CallKind::Observers || client.connection == target;
  });
  if (network_.tap != nullptr) {
    network_.tap->OnCallSent({call.behaviour(), call.number(), call.kind(), target, arguments});
  }
}

void NetworkServer::WriteSpawn(Client& client, const NetworkObject& object) {
  Writer out = draft_.Begin(Message::Spawn, object.id());
  // The host's client shares the object table, so the identifier is enough for it.
  if (!IsHost(client)) {
    out.Write(object.role().owner.id, object.origin);
    if (object.origin == TemplateId::None) {
      out.Write(object.sceneIndex);
    } else {
      out.Write(object.object().worldPose());
    }
    object.ForEachVariable([&out](const SyncBase& variable) { variable.Write(out); });
  }
  draft_.AppendTo(client.packet);
}

void NetworkServer::Commit() {
  PostChanges();
  std::erase_if(unannounced_, [](const auto& object) { return !object || !object->spawned(); });
  for (Client& client : clients_) {
    if (client.observing()) {
      for (const auto& object : unannounced_) {
        WriteSpawn(client, *object);
      }
      Writer(client.packet).WriteBytes(client.queued);
      client.queued.clear();
    }
  }
  for (const auto& object : unannounced_) {
    object->announced = true;
  }
  unannounced_.clear();
}

// The scene and its objects' spawns go out in one packet, so no client runs a frame of it without them.
void NetworkServer::ChangeScene() {
  scene_ = std::exchange(nextScene_, {});
  draft_.Begin(Message::Scene, scene_);
  Post([this](const Client& client) { return !IsHost(client); });
  // Commit puts spawns ahead of queued messages. Without this one, the new scene's spawns would
  // arrive before the Scene message; now the packet holds the old scene's last messages, Scene,
  // and then the spawns from the Commit in Send.
  Commit();
  for (const auto& object : network_.OpenScene(std::string(scene_))) {
    // A start hook may have destroyed a later object or stopped the server.
    if (object && active_) {
      Spawn(*object, {});
    }
  }
}

// Must follow the frame's Commit: a Greeted client is skipped there and gets every object here.
// Had it been observing already, it would be sent the new spawns twice.
void NetworkServer::Welcome(Client& client) {
  client.stage = Client::Stage::Loading;
  draft_.Begin(Message::Welcome, client.connection.id, IsHost(client));
  draft_.AppendTo(client.packet);
  if (!IsHost(client) && !scene_.empty()) {
    draft_.Begin(Message::Scene, scene_);
    draft_.AppendTo(client.packet);
  }
  for (const auto& object : network_.objects_->All()) {
    WriteSpawn(client, *object);
  }
  draft_.Begin(Message::CaughtUp);
  draft_.AppendTo(client.packet);
}

void NetworkServer::Send() {
  if (!nextScene_.empty()) {
    ChangeScene();
  }
  Commit();
  for (Client& client : clients_) {
    if (client.stage == Client::Stage::Greeted) {
      Welcome(client);
    }
    if (!client.packet.empty()) {
      network_.transports().SendToClient(client.peer, client.packet);
      client.packet.clear();
    }
  }
}

}  // namespace engine
