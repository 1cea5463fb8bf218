#pragma once

#include <vector>

#include "engine/net/network_behaviour.h"
#include "engine/net/protocol.h"

namespace engine {

/// Gives a group of networked components one identity on the wire. The NetworkManager adds it to the root of
/// each template instance, and to each object of a global scene that has such components.
class NetworkObject : public Component {
 public:
  /// The networked components made since this list was last emptied, in order.
  struct Newcomers : std::vector<Handle<NetworkBehaviour>> {};

  explicit NetworkObject(TemplateId origin = TemplateId::None) : origin(origin) {}

  /// None for a scene object.
  const TemplateId origin;
  /// A scene object's place among those of its scene.
  int sceneIndex = 0;
  /// On the server: the spawn has gone out, so changes must be sent one by one from now on.
  bool announced = false;

  ObjectId id() const { return id_; }
  bool spawned() const { return id_ != ObjectId::None; }
  const NetworkRole& role() const { return role_; }

  void Claim(NetworkBehaviour& behaviour);
  /// These three give none for a number that names nothing.
  NetworkBehaviour* FindBehaviour(int index) const;
  CallBase* FindCall(int index, int number) const;
  SyncBase* FindVariable(int index, int number) const;

  /// Calls `visit` for every variable of every component, in the order in which a spawn carries them.
  void ForEachVariable(const std::function<void(SyncBase&)>& visit) const;

  void Identify(ObjectId id, Connection owner);
  void StartServer();
  void StartClient(Connection local);
  void StopClient();
  /// Stops both sides and gives up the identifier. An instance of a template is also destroyed.
  void Retire();

 private:
  void OnDestroy() override;

  void ShareRole();
  void Notify(void (NetworkBehaviour::*hook)());

  std::vector<Handle<NetworkBehaviour>> behaviours_;
  ObjectId id_ = ObjectId::None;
  NetworkRole role_;
};

/// The objects that are spawned on this peer, oldest first. The two sides of a host share one table.
class ObjectTable {
 public:
  void Add(NetworkObject& object);
  NetworkObject* Find(ObjectId id) const;
  /// An identifier that has not been used for as long as possible, so that late messages find nothing.
  ObjectId FreshId();

  /// A copy, since the hooks that a caller runs may spawn and despawn.
  std::vector<Handle<NetworkObject>> All() const;

 private:
  std::vector<Handle<NetworkObject>> objects_;
  std::uint16_t lastId_ = 0;
};

/// A call's or variable's place on the wire: object, component index and number.
struct MemberAddress {
  ObjectId object;
  int component;
  int number;

  static MemberAddress Of(const NetworkBehaviour& behaviour, int number) {
    return {behaviour.networkObject()->id(), behaviour.componentIndex(), number};
  }
};

template <>
struct Codec<MemberAddress> {
  static void Write(Writer& out, const MemberAddress& at) { out.Write(at.object, at.component, at.number); }
  static MemberAddress Read(Reader& in) { return {in.Read<ObjectId>(), in.Read<int>(), in.Read<int>()}; }
};

template <>
struct Codec<Pose> {
  static void Write(Writer& out, const Pose& pose);
  /// Fails on a number that is not finite.
  static Pose Read(Reader& in);
};

}  // namespace engine
