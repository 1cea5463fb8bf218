#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/net/multi_transport.h"
#include "engine/net/network_behaviour.h"

namespace engine {

class NetworkClient;
class NetworkServer;
class ObjectTable;

/// A call as the server takes or sends it. `arguments` can be decoded with a Reader, during the callback
/// only.
struct CallRecord {
  NetworkBehaviour& behaviour;
  int number;
  CallKind kind;
  /// A server call's sender, a target call's target; none for an observers call.
  Connection connection;
  ByteView arguments;
};

/// Lets a tool watch the server's calls.
class CallTap {
 public:
  virtual ~CallTap() = default;

  /// Around the handler of each server call that the server runs.
  virtual void BeforeServerCall(const CallRecord&) {}
  virtual void AfterServerCall(const CallRecord&) {}
  /// An observers or target call has been sent.
  virtual void OnCallSent(const CallRecord&) {}
};

/// How long the objects of a template live.
enum class Lifetime {
  Scene,
  /// Through scene loads, until their owner leaves.
  Session,
};

/// This peer's server side and client side; with both running it is a host. It belongs on a persistent
/// object.
///
/// Messages are taken in the Receive phase and sent in the Send phase, one packet a frame to each peer.
class NetworkManager : public Component {
 public:
  NetworkManager();
  ~NetworkManager() override;

  static NetworkManager* Instance() { return InstanceOf<NetworkManager>().Get(); }

  /// Loaded as a global scene when the server starts. Empty: none.
  std::string onlineScene;
  /// Loaded when the last side of this peer stops. Empty: none.
  std::string offlineScene;
  /// It must outlive the engine, or be taken away first.
  CallTap* tap = nullptr;

  /// (connection, asServer): a client has joined and has the scene and its objects. Raised on that client,
  /// and then on the server.
  Event<Connection, bool> clientLoadedStartScenes;
  /// On the server, before the objects that the client owned are despawned.
  Event<Connection> clientLeft;
  /// On a client: it stopped, was disconnected or could not connect.
  Event<> clientStopped;

  MultiTransport& transports() { return transports_; }

  /// Listens on one transport, or on all. False when it cannot, or when the server side runs already.
  bool StartServer(std::optional<int> transport = {});
  /// Disconnects everyone, the host's own client included, and despawns everything.
  void StopServer();
  /// Connects through the transport chosen in `transports()`.
  bool StartClient();
  void StopClient();

  bool serverActive() const;
  /// The server has accepted this peer's client side.
  bool clientActive() const { return static_cast<bool>(localConnection()); }
  Connection localConnection() const;
  /// Some other peer shares this session.
  bool hasRemotePeers() const;

  /// Every peer must register the same templates in the same order. `name` names the objects made from it.
  TemplateId RegisterTemplate(std::string name, Template recipe, Lifetime lifetime = Lifetime::Scene);
  /// Throws AssetError when no template has that name.
  TemplateId RequireTemplate(std::string_view name) const;
  bool HasTemplate(TemplateId id) const { return static_cast<std::size_t>(id) < templates_.size(); }

  /// A fresh, awake instance that is not spawned yet: from the template's pool, or else built now.
  Object& Instantiate(TemplateId id, const Pose& pose = {});
  /// Builds instances ahead of need until the pool holds `count`. They sleep until they are taken. A used
  /// instance never goes back, so nothing of one life can leak into the next.
  void FillPool(TemplateId id, int count);

  // On the server only; elsewhere these log a warning.

  /// Makes an instance known to every client, with the values that its variables have at the end of this
  /// frame. Destroying it despawns it; so does its owner's leaving.
  void Spawn(Object& instance, Connection owner = {});
  /// Replaces the scene on every peer at the end of this frame. Clients that join later load it too.
  void LoadGlobalScene(std::string_view name);
  void Disconnect(Connection connection);

 private:
  friend class CallBase;
  friend class NetworkBehaviour;
  friend class NetworkClient;
  friend class NetworkObject;
  friend class NetworkServer;
  friend class SyncBase;
  friend struct Codec<Handle<Object>>;

  struct Registered {
    std::string name;
    Template recipe;
    Lifetime lifetime;
    std::string tag;  // of an instance's root, which goes without it while it sleeps
    std::vector<Handle<Object>> pool;
    Handle<Object> prototype;
  };

  void OnAwake() override;
  void OnQuit() override;

  Object& BuildInstance(TemplateId id, const Pose& pose, bool asleep);
  /// What a reference to a template stands for: an instance that never wakes.
  Object& Prototype(TemplateId id);
  bool RequireServer(std::string_view action) const;
  /// Loads a scene at once. Returns its networked objects, in an order that is the same on every peer.
  std::vector<Handle<NetworkObject>> OpenScene(std::string_view name);
  void Receive();
  void Send();

  MultiTransport transports_;
  std::vector<Registered> templates_;
  std::unique_ptr<ObjectTable> objects_;
  std::unique_ptr<NetworkServer> server_;
  std::unique_ptr<NetworkClient> client_;
  Bytes arguments_;  // of the call being sent
  bool wentOffline_ = false;
};

}  // namespace engine
