#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/network_object.h"
#include "engine/net/transport.h"

namespace engine {

class NetworkManager;

/// The NetworkManager's server side: admits clients, runs their calls and tells them what changes.
class NetworkServer {
 public:
  explicit NetworkServer(NetworkManager& network) : network_(network) {}

  bool Start(std::optional<int> transport);
  void Stop();
  void Receive();
  void Send();

  bool active() const { return active_; }
  /// A secret by which the host's own client is known, whichever transport it comes through.
  std::uint64_t hostToken() const { return hostToken_; }
  Connection hostConnection() const { return host_; }
  Connection sender() const { return sender_; }
  bool hasRemoteClients() const { return clients_.size() > (host_ ? 1U : 0U); }

  void Spawn(NetworkObject& object, Connection owner);
  void Despawn(NetworkObject& object);
  void LoadScene(std::string_view name) { nextScene_ = name; }
  void Disconnect(Connection connection);
  void QueueChange(SyncBase& variable);
  void SendCall(const CallBase& call, ByteView arguments, Connection target);

 private:
  struct Client {
    enum class Stage { Connected, Greeted, Loading, Loaded };

    int peer;
    Connection connection;
    Stage stage = Stage::Connected;
    /// Messages of this frame, which wait so that the frame's spawns can go ahead of them.
    Bytes queued;
    Bytes packet;

    bool observing() const { return stage >= Stage::Loading; }
  };
  struct Change {
    Handle<NetworkBehaviour> behaviour;
    SyncBase* variable;
  };

  Client* FindPeer(int peer);
  bool IsHost(const Client& client) const { return client.connection == host_; }
  void Drop(int peer);

  bool Take(Client& client, Message kind, Reader& in);
  bool TakeHello(Client& client, Reader& in);
  bool TakeCall(Connection from, Reader& in);

  /// Queues the draft for each observing client that `wants` it.
  void Post(const auto& wants);
  void PostChanges();
  void WriteSpawn(Client& client, const NetworkObject& object);
  /// Moves the spawns, and then all that is queued, into the clients' packets.
  void Commit();
  void ChangeScene();
  void Welcome(Client& client);

  NetworkManager& network_;
  std::vector<Client> clients_;
  std::vector<Handle<NetworkObject>> unannounced_;
  std::vector<Change> changes_;
  std::string scene_;
  std::string nextScene_;
  Draft draft_;
  TransportEvent event_;
  std::uint64_t hostToken_ = 0;
  Connection host_;
  Connection sender_;
  int nextClientNumber_ = 0;
  bool active_ = false;
};

}  // namespace engine
