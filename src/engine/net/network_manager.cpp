/*
 * Runs the session: each frame it lets the server and client sides receive and later send, and it
 * guards their starting and stopping. It also builds instances from registered templates and
 * prepares a scene's objects, so that both can be named by number in messages. Templates are
 * numbered by registration and scene objects by the order in which they are found, so peers must
 * register the same templates in the same order. A host's client stops before its server.
 */
#include "engine/net/network_manager.h"

#include "engine/net/network_client.h"
#include "engine/net/network_server.h"

namespace engine {

NetworkManager::NetworkManager()
    : objects_(std::make_unique<ObjectTable>()),
      server_(std::make_unique<NetworkServer>(*this)),
      client_(std::make_unique<NetworkClient>(*this)) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::OnAwake() {
  InstanceOf<NetworkManager>() = this;
  const auto runIn = [this](Phase phase, void (NetworkManager::*step)()) {
    // The engine may run these steps after the manager is gone; the handle is then empty and
    // nothing happens.
    engine().On(phase, [self = Handle(this), step] {
      if (self) {
        ((*self).*step)();
      }
    });
  };
  runIn(Phase::Receive, &NetworkManager::Receive);
  runIn(Phase::Send, &NetworkManager::Send);
}

void NetworkManager::OnQuit() {
  StopClient();
  StopServer();
}

// Also while stopped: a transport may still be saying its goodbyes.
void NetworkManager::Receive() {
  server_->Receive();
  client_->Receive();
}

void NetworkManager::Send() {
  server_->Send();
  client_->Send();
  // The exchange comes first so that the flag is cleared whatever the other tests say. Waiting
  // until here lets a session restarted in the same frame keep its scene.
  if (std::exchange(wentOffline_, false) && !serverActive() && !client_->running() && !offlineScene.empty() &&
      engine().scenes().active() != offlineScene) {
    engine().scenes().Load(offlineScene);
  }
}

bool NetworkManager::StartServer(std::optional<int> transport) {
  // Both sides share one object table, so a peer that follows another server cannot host as well.
  return !serverActive() && !client_->remote() && server_->Start(transport);
}

void NetworkManager::StopServer() {
  if (!serverActive()) {
    return;
  }
  StopClient();
  server_->Stop();
  wentOffline_ = true;
}

bool NetworkManager::StartClient() {
  return !client_->running() && client_->Start();
}

void NetworkManager::StopClient() {
  if (client_->running()) {
    client_->Stop();
    wentOffline_ = true;
    clientStopped();
  }
}

bool NetworkManager::serverActive() const {
  return server_->active();
}

Connection NetworkManager::localConnection() const {
  return client_->connection();
}

bool NetworkManager::hasRemotePeers() const {
  return client_->remote() || server_->hasRemoteClients();
}

TemplateId NetworkManager::RegisterTemplate(std::string name, Template recipe, Lifetime lifetime) {
  templates_.push_back({std::move(name), std::move(recipe), lifetime});
  // The identifier is the position in the list, so entries must not be removed or reordered.
  return static_cast<TemplateId>(templates_.size() - 1);
}

TemplateId NetworkManager::RequireTemplate(std::string_view name) const {
  const auto found = std::ranges::find(templates_, name, &Registered::name);
  if (found == templates_.end()) {
    throw AssetError(fmt::format("There is no networked template named \"{}\".", name));
  }
  return static_cast<TemplateId>(found - templates_.begin());
}

Object& NetworkManager::Instantiate(TemplateId id, const Pose& pose) {
  Registered& registered = templates_.at(static_cast<std::size_t>(id));
  // Pooled instances may have been destroyed meanwhile, which leaves empty handles.
  std::erase(registered.pool, nullptr);
  if (registered.pool.empty()) {
    return BuildInstance(id, pose, false);
  }
  // The oldest first, so that instances are updated in the order they were taken.
  Object& instance = *registered.pool.front();
  registered.pool.erase(registered.pool.begin());
  // Pose and tag are set before activation, so that code run by it sees them. The tag was taken
  // off when the instance was built asleep.
  instance.SetWorldPose(pose);
  instance.SetTag(registered.tag);
  instance.SetActive(true);
  return instance;
}

void NetworkManager::FillPool(TemplateId id, int count) {
  std::vector<Handle<Object>>& pool = templates_.at(static_cast<std::size_t>(id)).pool;
  std::erase(pool, nullptr);
  // The count is the total wanted: with 3 in the pool and a count of 5, two are built.
  while (std::ssize(pool) < count) {
    pool.emplace_back(BuildInstance(id, {}, true));
  }
}

Object& NetworkManager::Prototype(TemplateId id) {
  Handle<Object>& prototype = templates_.at(static_cast<std::size_t>(id)).prototype;
  if (!prototype) {
    // Kept apart from the pool, so Instantiate does not hand it out; references to the template
    // share it.
    prototype = BuildInstance(id, {}, true);
  }
  return *prototype;
}

Object& NetworkManager::BuildInstance(TemplateId id, const Pose& pose, bool asleep) {
  Registered& registered = templates_.at(static_cast<std::size_t>(id));
  const auto build = [&](Object& root) {
    registered.recipe(root);
    if (asleep) {
      registered.tag = root.tag();
      root.SetTag({});
      root.SetActive(false);
    }
    auto& networked = root.Add<NetworkObject>(id);
    // Claimed only after the recipe has built the whole tree, so that behaviours on children
    // belong to the root's NetworkObject too.
    for (NetworkBehaviour* behaviour : root.GetInTree<NetworkBehaviour>()) {
      networked.Claim(*behaviour);
    }
    if (registered.lifetime == Lifetime::Session) {
      root.MakePersistent();
    }
  };
  return engine().world().Instantiate(registered.name, build, pose);
}

std::vector<Handle<NetworkObject>> NetworkManager::OpenScene(std::string_view name) {
  auto& newcomers = engine().Service<NetworkObject::Newcomers>();
  // Drops earlier entries, so that the loop below sees only what came with this load.
  newcomers.clear();
  engine().scenes().LoadNow(name);

  std::vector<Handle<NetworkObject>> objects;
  for (const auto& behaviour : newcomers) {
    // Skips those already gone, and those claimed during the load, as by a template instance built
    // in it.
    if (!behaviour || behaviour->networkObject() != nullptr) {
      continue;
    }
    NetworkObject* networked = behaviour->object().Get<NetworkObject>();
    // Behaviours on one object share its NetworkObject and index: two on the first object and one
    // on the second give indices 0 and 1.
    if (networked == nullptr) {
      networked = &behaviour->object().Add<NetworkObject>();
      networked->sceneIndex = static_cast<int>(objects.size());
      objects.emplace_back(networked);
    }
    networked->Claim(*behaviour);
  }
  // The claims come before waking, so that code run by it finds its networkObject() in place.
  engine().world().Wake();
  return objects;
}

void NetworkManager::Spawn(Object& instance, Connection owner) {
  NetworkObject* networked = instance.Get<NetworkObject>();
  if (networked == nullptr || networked->spawned()) {
    LogWarning("\"{}\" is not a fresh instance of a networked template.", instance.name());
  } else if (RequireServer("spawn an object")) {
    server_->Spawn(*networked, owner);
  }
}

void NetworkManager::LoadGlobalScene(std::string_view name) {
  if (!engine().scenes().Exists(name)) {
    LogError("There is no scene named \"{}\".", name);
  } else if (RequireServer("load a global scene")) {
    server_->LoadScene(name);
  }
}

void NetworkManager::Disconnect(Connection connection) {
  if (RequireServer("disconnect a client")) {
    server_->Disconnect(connection);
  }
}

bool NetworkManager::RequireServer(std::string_view action) const {
  if (!serverActive()) {
    LogWarning("Cannot {}: the server is not active.", action);
  }
  return serverActive();
}

}  // namespace engine
