#pragma once

#include <vector>

#include "engine/net/network_object.h"
#include "engine/net/transport.h"

namespace engine {

class NetworkManager;

/// The NetworkManager's client side: mirrors the server's scene and objects, and sends the owner's calls.
class NetworkClient {
 public:
  explicit NetworkClient(NetworkManager& network) : network_(network) {}

  bool Start();
  void Stop();
  void Receive();
  void Send();

  /// Started, whether or not the server has answered yet.
  bool running() const { return running_; }
  /// None until the server has accepted this client.
  Connection connection() const { return connection_; }
  /// Accepted by a server other than this peer's own.
  bool remote() const { return connection_ && !onHost_; }

  void SendCall(const CallBase& call, ByteView arguments);

 private:
  bool Take(Message kind, Reader& in);
  bool TakeWelcome(Reader& in);
  bool TakeScene(Reader& in);
  bool TakeSpawn(Reader& in);
  bool TakeHostSpawn(Reader& in);
  bool TakeDespawn(Reader& in);
  bool TakeVariable(Reader& in);
  bool TakeCall(Reader& in);
  bool TakeCaughtUp(const Reader& in);

  /// The object that a spawn describes: one of the scene's, or a new instance. None when it describes none.
  NetworkObject* Materialise(Reader& in);

  NetworkManager& network_;
  std::vector<Handle<NetworkObject>> sceneObjects_;
  Draft draft_;
  Bytes packet_;
  TransportEvent event_;
  Connection connection_;
  bool running_ = false;
  bool onHost_ = false;  // the objects are the server side's own
  bool caughtUp_ = false;
};

}  // namespace engine
