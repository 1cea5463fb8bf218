/*
 * Numbers the calls and variables of a networked component as they are constructed, checks whether
 * this peer may send or change them, and turns object and component references into bytes and
 * back. Each member enlists itself with its behaviour, and its place in that list is part of its
 * address in messages, so peers must declare the same members in the same order. Calls and
 * variable changes are then handed to the manager's client or server side.
 */
#include "engine/net/network_behaviour.h"

#include <stdexcept>

#include "engine/net/network_client.h"
#include "engine/net/network_manager.h"
#include "engine/net/network_server.h"

namespace engine {
namespace {

// Gives a call or variable the next number of its kind.
template <class Member>
int Enlist(std::vector<Member*>& members, Member* member, std::optional<int> expected) {
  const int number = static_cast<int>(members.size());
  // Without an expected number the two are equal. Number(2) on the second member of its kind
  // throws, as that one gets number 1.
  if (expected.value_or(number) != number) {
    throw std::logic_error(
        fmt::format("A networked member numbered {} is declared in place {}.", *expected, number));
  }
  members.push_back(member);
  return number;
}

void WriteObjectReference(Writer& out, const NetworkObject* object) {
  // Three forms: the spawned identifier and true, the template's identifier and false, or None
  // alone. An object with neither, such as a scene object before its spawn, goes out as None.
  if (object != nullptr && object->spawned()) {
    out.Write(object->id(), true);
  } else if (object != nullptr && object->origin != TemplateId::None) {
    out.Write(static_cast<ObjectId>(object->origin), false);
  } else {
    out.Write(ObjectId::None);
  }
}

}  // namespace

NetworkBehaviour::NetworkBehaviour() {
  // OpenScene goes through this list to claim the behaviours that a scene has brought in.
  engine().Service<NetworkObject::Newcomers>().emplace_back(this);
}

NetworkManager& NetworkBehaviour::network() const {
  return *engine().Service<Handle<NetworkManager>>();
}

Connection NetworkBehaviour::sender() const {
  return network().server_->sender();
}

bool NetworkBehaviour::sentByHost() const {
  return sender() && sender() == network().server_->hostConnection();
}

SyncBase::SyncBase(Declaration declaration, Sync rule)
    : behaviour_(declaration.behaviour),
      number_(Enlist(behaviour_.variables_, this, declaration.number)),
      rule_(rule) {}

bool SyncBase::BeginWrite() {
  // A host takes the server branch. Before the spawn neither role is set, so the answer is true
  // and nothing is queued; false is left for a ServerOnly variable on a client without the server
  // role.
  if (behaviour_.isServer()) {
    behaviour_.network().server_->QueueChange(*this);
    return true;
  }
  return !behaviour_.isClient() || rule_ != Sync::ServerOnly;
}

bool SyncBase::onServer() const {
  return behaviour_.isServer();
}

CallBase::CallBase(Declaration declaration, CallKind kind, Runs runs)
    : behaviour_(declaration.behaviour),
      number_(Enlist(behaviour_.calls_, this, declaration.number)),
      kind_(kind),
      runs_(runs) {}

Bytes* CallBase::BeginSend() const {
  const bool toServer = kind_ == CallKind::Server;
  if (toServer ? !behaviour_.isOwner() : !behaviour_.isServer()) {
    LogWarning("Call {} of \"{}\" was not sent: {}.", number_, behaviour_.object().name(),
               !toServer               ? "the server is not active"
               : behaviour_.isClient() ? "this client is not the owner"
                                       : "the client is not active");
    return nullptr;
  }
  // One buffer serves all calls, so what it holds lasts only until the next BeginSend.
  Bytes& arguments = behaviour_.network().arguments_;
  arguments.clear();
  return &arguments;
}

void CallBase::Send(ByteView arguments, Connection target) const {
  NetworkManager& network = behaviour_.network();
  if (kind_ == CallKind::Server) {
    network.client_->SendCall(*this, arguments);
  } else {
    network.server_->SendCall(*this, arguments, target);
  }
}

void Codec<Handle<Object>>::Write(Writer& out, const Handle<Object>& object) {
  WriteObjectReference(out, object ? object->Get<NetworkObject>() : nullptr);
}

Handle<Object> Codec<Handle<Object>>::Read(Reader& in) {
  const ObjectId id = in.Read<ObjectId>();
  // None has no flag after it, so reading one here would eat the next value.
  if (id == ObjectId::None) {
    return nullptr;
  }
  const bool spawned = in.Read<bool>();
  if (!in.ok()) {
    return nullptr;
  }
  if (NetworkManager* network = NetworkManager::Instance()) {
    if (const NetworkObject* found = spawned ? network->objects_->Find(id) : nullptr) {
      return found->object();
    }
    if (const auto origin = static_cast<TemplateId>(id); !spawned && network->HasTemplate(origin)) {
      return network->Prototype(origin);
    }
  }
  LogWarning("A message refers to {} {}, which is unknown here.", spawned ? "object" : "template",
             static_cast<int>(id));
  return nullptr;
}

void WriteBehaviourReference(Writer& out, const NetworkBehaviour* behaviour) {
  WriteObjectReference(out, behaviour != nullptr ? behaviour->networkObject() : nullptr);
  out.WriteByte(static_cast<std::uint8_t>(behaviour != nullptr ? behaviour->componentIndex() : 0));
}

NetworkBehaviour* ReadBehaviourReference(Reader& in) {
  const auto object = in.Read<Handle<Object>>();
  // The writer sends an index even for no behaviour, so it is read before the checks to keep the
  // reader in step.
  const int index = in.ReadByte();
  if (!object || !in.ok()) {
    return nullptr;
  }
  NetworkBehaviour* behaviour = object->Get<NetworkObject>()->FindBehaviour(index);
  if (behaviour == nullptr) {
    LogError("\"{}\" has no networked component {}.", object->name(), index);
  }
  return behaviour;
}

}  // namespace engine
