/*
 * Polls the client transport, acts on the server's messages and gathers its own in packet_ until
 * Send. A session opens with Hello on connecting, and nothing but a Welcome is taken until that
 * has set connection_. A remote client then opens scenes and builds, updates and retires its own
 * copies of the objects; on a host the objects belong to the server side, so a spawn only starts
 * their client side. Take answers false for a message that is malformed or out of place.
 */
#include "engine/net/network_client.h"

#include "engine/net/network_manager.h"
#include "engine/net/network_server.h"

namespace engine {

bool NetworkClient::Start() {
  running_ = network_.transports().StartClient();
  return running_;
}

void NetworkClient::Stop() {
  running_ = false;
  // Read before connection_ is cleared, since remote() depends on it. Mirrored objects are
  // retired, while a host's live on in its server.
  const bool mirrored = remote();
  if (connection_) {
    for (const auto& object : network_.objects_->All()) {
      mirrored ? object->Retire() : object->StopClient();
    }
  }
  // Sends what is still waiting, including calls made while the objects stopped, before the
  // transport closes.
  Send();
  network_.transports().StopClient();
  connection_ = {};
  onHost_ = false;
  caughtUp_ = false;
  sceneObjects_.clear();
}

void NetworkClient::Receive() {
  while (network_.transports().PollClient(event_)) {
    switch (event_.kind) {
      case TransportEvent::Kind::Connected:
        draft_.Begin(Message::Hello, kProtocolVersion, network_.server_->hostToken());
        draft_.AppendTo(packet_);
        break;
      case TransportEvent::Kind::Packet:
        // Handling a message may stop this client, so ReadPacket is given a way to ask whether it
        // still runs.
        ReadPacket(
            event_.packet, [this] { return running_; },
            [this](Message kind, Reader& in) { return Take(kind, in); });
        break;
      case TransportEvent::Kind::Disconnected:
        // Goes through the manager, so that clientStopped is raised and the offline scene can
        // follow.
        network_.StopClient();
        break;
    }
  }
}

void NetworkClient::Send() {
  if (!packet_.empty()) {
    network_.transports().SendToServer(packet_);
    packet_.clear();
  }
}

void NetworkClient::SendCall(const CallBase& call, ByteView arguments) {
  draft_.Begin(Message::Call, MemberAddress::Of(call.behaviour(), call.number())).WriteBytes(arguments);
  draft_.AppendTo(packet_);
}

bool NetworkClient::Take(Message kind, Reader& in) {
  if (!connection_) {
    return kind == Message::Welcome && TakeWelcome(in);
  }
  switch (kind) {
    case Message::Call:
      return TakeCall(in);
    case Message::Scene:
      return remote() && TakeScene(in);
    case Message::Spawn:
      return remote() ? TakeSpawn(in) : TakeHostSpawn(in);
    case Message::Despawn:
      return remote() && TakeDespawn(in);
    case Message::Variable:
      return remote() && TakeVariable(in);
    case Message::CaughtUp:
      return TakeCaughtUp(in);
    default:
      return false;
  }
}

bool NetworkClient::TakeWelcome(Reader& in) {
  const Connection connection{in.Read<int>()};
  const bool onHost = in.Read<bool>();
  if (!in.complete() || !connection || (onHost && connection != network_.server_->hostConnection())) {
    return false;
  }
  if (!onHost && network_.serverActive()) {
    // Stops the server side directly: the manager's StopServer would stop this client as well.
    network_.server_->Stop();  // one peer cannot hold two sessions' objects
  }
  connection_ = connection;
  onHost_ = onHost;
  return true;
}

bool NetworkClient::TakeScene(Reader& in) {
  const auto name = in.Read<std::string>();
  if (!in.complete() || !network_.engine().scenes().Exists(name)) {
    return false;
  }
  sceneObjects_ = network_.OpenScene(name);
  return true;
}

NetworkObject* NetworkClient::Materialise(Reader& in) {
  const auto origin = in.Read<TemplateId>();
  if (origin == TemplateId::None) {
    const int index = in.Read<int>();
    NetworkObject* object =
        index >= 0 && index < std::ssize(sceneObjects_) ? sceneObjects_[index].Get() : nullptr;
    // An object already spawned is refused, so that two identifiers cannot share it.
    return object != nullptr && !object->spawned() ? object : nullptr;
  }
  const auto pose = in.Read<Pose>();
  return in.ok() && network_.HasTemplate(origin) ? network_.Instantiate(origin, pose).Get<NetworkObject>()
                                                 : nullptr;
}

bool NetworkClient::TakeSpawn(Reader& in) {
  const auto id = in.Read<ObjectId>();
  const Connection owner{in.Read<int>()};
  const bool fresh = id != ObjectId::None && network_.objects_->Find(id) == nullptr;
  NetworkObject* object = fresh ? Materialise(in) : nullptr;
  if (object == nullptr) {
    return false;
  }
  // A copy of the reader walks over the variables first, so that a message too short or too long
  // is refused before any value is applied.
  Reader trial = in;
  object->ForEachVariable([&trial](const SyncBase& variable) { variable.Skip(trial); });
  if (!trial.complete()) {
    object->Retire();
    return false;
  }
  // The object is in the table before its values are read, so that a variable referring to it can
  // find it, and the values are in place before StartClient.
  object->Identify(id, owner);
  network_.objects_->Add(*object);
  object->ForEachVariable([&in](SyncBase& variable) { variable.Apply(in); });
  object->StartClient(connection_);
  return true;
}

// Here and below, an unknown object is no fault: it may have gone while the message was under way.
bool NetworkClient::TakeHostSpawn(Reader& in) {
  if (NetworkObject* object = network_.objects_->Find(in.Read<ObjectId>());
      object != nullptr && in.complete()) {
    object->StartClient(connection_);
  }
  return in.complete();
}

bool NetworkClient::TakeDespawn(Reader& in) {
  if (NetworkObject* object = network_.objects_->Find(in.Read<ObjectId>());
      object != nullptr && in.complete()) {
    object->Retire();
  }
  return in.complete();
}

bool NetworkClient::TakeVariable(Reader& in) {
  const auto address = in.Read<MemberAddress>();
  const NetworkObject* object = network_.objects_->Find(address.object);
  if (!in.ok() || object == nullptr) {
    return in.ok();
  }
  SyncBase* variable = object->FindVariable(address.component, address.number);
  if (variable == nullptr) {
    return false;
  }
  Reader trial = in;
  variable->Skip(trial);
  if (trial.complete()) {
    variable->Apply(in);
  }
  return trial.complete();
}

bool NetworkClient::TakeCall(Reader& in) {
  const auto address = in.Read<MemberAddress>();
  const NetworkObject* object = network_.objects_->Find(address.object);
  if (!in.ok() || object == nullptr) {
    return in.ok();
  }
  const CallBase* call = object->FindCall(address.component, address.number);
  // Server calls are not for clients, so one arriving here is refused. The empty connection means
  // that there is no sender to name.
  return call != nullptr && call->kind() != CallKind::Server && call->Receive(in, {});
}

bool NetworkClient::TakeCaughtUp(const Reader& in) {
  // The flag is set only by a complete message, and a second CaughtUp in the same session is
  // refused.
  if (!in.complete() || std::exchange(caughtUp_, true)) {
    return false;
  }
  draft_.Begin(Message::Loaded);
  draft_.AppendTo(packet_);
  network_.clientLoadedStartScenes(connection_, false);
  return true;
}

}  // namespace engine
