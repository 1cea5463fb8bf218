/*
 * Gives an object its identity and role on this peer, copies the role into its components and runs
 * their start and stop hooks. An object counts as spawned while it has an identifier, so Identify
 * comes before the start methods, and Retire ends it all. The table finds spawned objects by
 * identifier, and the pose codec carries their place over the wire.
 */
#include "engine/net/network_object.h"

#include <cmath>

#include "engine/net/network_manager.h"
#include "engine/net/network_server.h"

namespace engine {
namespace {

// Indices can come off the wire, so both ends are checked: with 3 items, -1 and 3 give an empty T.
template <class T>
T At(const std::vector<T>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

bool IsSpawned(const Handle<NetworkObject>& object) {
  return object && object->spawned();
}

}  // namespace

void NetworkObject::Claim(NetworkBehaviour& behaviour) {
  behaviour.networkObject_ = this;
  behaviour.componentIndex_ = static_cast<int>(behaviours_.size());
  behaviours_.emplace_back(behaviour);
}

NetworkBehaviour* NetworkObject::FindBehaviour(int index) const {
  return At(behaviours_, index).Get();
}

CallBase* NetworkObject::FindCall(int index, int number) const {
  const NetworkBehaviour* behaviour = FindBehaviour(index);
  return behaviour != nullptr && behaviour->TakesCalls() ? At(behaviour->calls_, number) : nullptr;
}

SyncBase* NetworkObject::FindVariable(int index, int number) const {
  const NetworkBehaviour* behaviour = FindBehaviour(index);
  return behaviour != nullptr ? At(behaviour->variables_, number) : nullptr;
}

void NetworkObject::ForEachVariable(const std::function<void(SyncBase&)>& visit) const {
  for (const auto& behaviour : behaviours_) {
    if (behaviour) {
      for (SyncBase* variable : behaviour->variables_) {
        visit(*variable);
      }
    }
  }
}

void NetworkObject::Identify(ObjectId id, Connection owner) {
  id_ = id;
  role_.owner = owner;
  ShareRole();
}

void NetworkObject::StartServer() {
  role_.onServer = true;
  ShareRole();
  Notify(&NetworkBehaviour::OnStartServer);
}

void NetworkObject::StartClient(Connection local) {
  // An earlier hook may have retired the object, and a second start must not run the hooks again.
  if (spawned() && !std::exchange(role_.onClient, true)) {
    role_.owned = role_.owner == local;
    ShareRole();
    Notify(&NetworkBehaviour::OnStartClient);
  }
}

// The components see the old role during a stop hook; this object's own changes first, so that a hook that
// stops a side cannot bring about a second round.
void NetworkObject::StopClient() {
  if (std::exchange(role_.onClient, false)) {
    role_.owned = false;
    Notify(&NetworkBehaviour::OnStopClient);
    ShareRole();
  }
}

void NetworkObject::Retire() {
  StopClient();
  if (std::exchange(role_.onServer, false)) {
    Notify(&NetworkBehaviour::OnStopServer);
  }
  // The identifier goes only after the stop hooks, which can still use it.
  id_ = ObjectId::None;
  announced = false;
  ShareRole();
  if (origin != TemplateId::None) {
    object().SetActive(false);
    object().Destroy();
  }
}

void NetworkObject::OnDestroy() {
  // On the server the clients must hear of it too, so this goes through Despawn, which calls
  // Retire. Retire clears `onServer` and the identifier before it destroys an instance, so the
  // OnDestroy that follows does nothing.
  if (NetworkManager* network = NetworkManager::Instance(); network != nullptr && role_.onServer) {
    network->server_->Despawn(*this);
  } else if (spawned()) {
    Retire();
  }
}

void NetworkObject::ShareRole() {
  for (const auto& behaviour : behaviours_) {
    if (behaviour) {
      behaviour->role_ = role_;
    }
  }
}

void NetworkObject::Notify(void (NetworkBehaviour::*hook)()) {
  for (const auto& behaviour : behaviours_) {
    if (behaviour) {
      ((*behaviour).*hook)();
    }
  }
}

void ObjectTable::Add(NetworkObject& object) {
  // Retired objects stay listed until the next Add, which is why Find and All filter as well.
  std::erase_if(objects_, std::not_fn(IsSpawned));
  objects_.emplace_back(object);
}

NetworkObject* ObjectTable::Find(ObjectId id) const {
  const auto found = std::ranges::find_if(
      objects_, [id](const auto& object) { return IsSpawned(object) && object->id() == id; });
  return found != objects_.end() ? found->Get() : nullptr;
}

ObjectId ObjectTable::FreshId() {
  while (true) {
    // The counter wraps at 16 bits: after 65534 comes 65535, which is None and passed over, and
    // then 0, if no spawned object has it.
    if (const auto id = static_cast<ObjectId>(++lastId_); id != ObjectId::None && Find(id) == nullptr) {
      return id;
    }
  }
}

std::vector<Handle<NetworkObject>> ObjectTable::All() const {
  std::vector<Handle<NetworkObject>> all;
  std::ranges::copy_if(objects_, std::back_inserter(all), IsSpawned);
  return all;
}

void Codec<Pose>::Write(Writer& out, const Pose& pose) {
  const auto& [at, turn] = pose;
  out.Write(at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z);
}

Pose Codec<Pose>::Read(Reader& in) {
  const auto next = [&in] {
    const float number = in.Read<float>();
    if (!std::isfinite(number)) {
      in.Fail();
    }
    return number;
  };
  // Braces evaluate from left to right, so the numbers are read in the order in which Write puts
  // them.
  return {Vec3{next(), next(), next()}, Quat{next(), next(), next(), next()}};
}

}  // namespace engine
