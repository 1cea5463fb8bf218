/*
 * Carries calls from the host to components by object and method name. Post queues them under a
 * lock; the Input phase takes the whole queue and delivers it in order on the engine's thread.
 * When several entries match, the one exposed first gets the call.
 */
#include "engine/host/host.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Host::Host(Engine& engine) {
  engine.On(Phase::Input, [this] {
    std::unique_lock lock(mutex_);
    const std::vector<Message> messages = std::exchange(queue_, {});
    // Unlocked before delivery, so a receiving method can call Post without a deadlock. Its call
    // waits for the next frame.
    lock.unlock();
    for (const Message& message : messages) {
      Deliver(message);
    }
  });
}

void Host::Expose(Component& owner, std::string name, Method method) {
  // Entries of destroyed owners are swept out only here, so Deliver may still meet them.
  std::erase_if(exposed_, [](const Exposed& exposed) { return !exposed.owner; });
  exposed_.push_back({owner, std::move(name), std::move(method)});
}

void Host::Post(std::string object, std::string method, std::string argument) {
  const std::scoped_lock lock(mutex_);
  queue_.push_back({std::move(object), std::move(method), std::move(argument)});
}

void Host::Deliver(const Message& message) const {
  const auto receiver = std::ranges::find_if(exposed_, [&](const Exposed& exposed) {
    // The owner is tested first because the later conditions dereference it.
    return exposed.owner && exposed.name == message.method && exposed.owner->object().activeInHierarchy() &&
           exposed.owner->object().name() == message.object;
  });
  if (receiver == exposed_.end()) {
    LogWarning("The host called {}.{}, which is not there.", message.object, message.method);
    return;
  }
  const Method method = receiver->method;  // it may expose more
  method(message.argument);
}

}  // namespace engine
