#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/remote_call.h"
#include "engine/net/sync_var.h"
#include "engine/scene/object.h"

namespace engine {

class NetworkManager;
class NetworkObject;

/// Names a template that is registered with the NetworkManager.
enum class TemplateId : std::uint16_t { None = 0xFFFF };

/// Where a networked object stands on this peer.
struct NetworkRole {
  Connection owner;
  bool onServer = false;
  bool onClient = false;
  bool owned = false;
};

/// A component with remote calls and synchronised variables. They are members, each kind numbered in the
/// order of declaration, a base class's first.
///
/// Those in a template belong to the template's root, and are spawned with NetworkManager::Spawn. Those in a
/// global scene are spawned with it, without an owner. Calls arrive whether or not the component is enabled.
class NetworkBehaviour : public Component {
 public:
  /// From OnStartServer to OnStopServer, both included.
  bool isServer() const { return role_.onServer; }
  /// From OnStartClient to OnStopClient, both included.
  bool isClient() const { return role_.onClient; }
  /// `isClient`, and this peer's connection is the owner.
  bool isOwner() const { return role_.owned; }
  Connection owner() const { return role_.owner; }

  /// The session's manager, which must exist.
  NetworkManager& network() const;
  /// None until a template or a global scene has claimed this component.
  NetworkObject* networkObject() const { return networkObject_.Get(); }
  /// The position among the networked components of that object.
  int componentIndex() const { return componentIndex_; }
  /// Whether calls that arrive now are heard. One that cannot act outside the place it was made for, as when
  /// a peer spawns it elsewhere, says no, and its calls are dropped like any other bad message.
  virtual bool TakesCalls() const { return true; }

 protected:
  NetworkBehaviour();

  /// Declares the next call or variable, and throws std::logic_error when that is not its number.
  Declaration Number(int number) { return {*this, number}; }

  /// While a server call's handler runs on the server: the connection that sent it.
  Connection sender() const;
  /// The running server call came from the host's own client.
  bool sentByHost() const;

  /// Within the spawn.
  virtual void OnStartServer() {}
  /// When the spawn arrives, with the variables in place; on a host in the frame after the spawn.
  virtual void OnStartClient() {}
  /// The two stops run in this order, while the object can still be found: when it is despawned or destroyed,
  /// when its owner leaves, and when that side of this peer stops.
  virtual void OnStopClient() {}
  virtual void OnStopServer() {}

 private:
  friend class CallBase;
  friend class NetworkObject;
  friend class SyncBase;

  NetworkRole role_;
  Handle<NetworkObject> networkObject_;
  int componentIndex_ = 0;
  std::vector<CallBase*> calls_;
  std::vector<SyncBase*> variables_;
};

/// A networked object travels as its 16-bit identifier and a spawned flag; none is FF FF. One that is not
/// spawned travels as its template, and reads as an inactive instance of that. One that the reading side does
/// not know reads as none, with a warning in the log.
template <>
struct Codec<Handle<Object>> {
  static void Write(Writer& out, const Handle<Object>& object);
  static Handle<Object> Read(Reader& in);
};

void WriteBehaviourReference(Writer& out, const NetworkBehaviour* behaviour);
NetworkBehaviour* ReadBehaviourReference(Reader& in);

/// A networked component travels as its object and its index there. One that is not a T reads as none.
template <class T>
struct Codec<Handle<T>> {
  static void Write(Writer& out, const Handle<T>& behaviour) {
    WriteBehaviourReference(out, behaviour.Get());
  }
  static Handle<T> Read(Reader& in) { return dynamic_cast<T*>(ReadBehaviourReference(in)); }
};

}  // namespace engine
