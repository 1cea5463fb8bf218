#pragma once

#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;
class Engine;

/// The Java activity of an Android host application. Failures are logged; no result is read.
class HostActivity {
 public:
  virtual ~HostActivity() = default;

  /// Calls one of the activity's methods with integer arguments.
  virtual void Call(const std::string& method, std::span<const int> arguments) = 0;
  /// Starts a view intent for the address.
  virtual void View(const std::string& url) = 0;
};

/// The application or desktop around the game: `engine.Service<Host>()`. The platform attaches what it has.
class Host {
 public:
  using Method = std::function<void(const std::string& argument)>;

  explicit Host(Engine& engine);

  /// Set exactly when the game runs on Android. It must outlive the engine.
  HostActivity* activity = nullptr;

  std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
  std::function<void(const std::string& text)> setClipboard = [](const std::string&) {};
  std::function<std::string()> getClipboard = [] { return std::string(); };

  /// Lets the host call a method by its name and the name of the component's object.
  void Expose(Component& owner, std::string name, Method method);

  /// Queues a call for the start of the next frame. Safe from any thread. A call that finds no active object
  /// of that name with that method is logged and dropped.
  void Post(std::string object, std::string method, std::string argument = {});

 private:
  struct Exposed {
    Handle<Component> owner;
    std::string name;
    Method method;
  };
  struct Message {
    std::string object;
    std::string method;
    std::string argument;
  };

  void Deliver(const Message& message) const;

  std::vector<Exposed> exposed_;
  std::mutex mutex_;
  std::vector<Message> queue_;
};

}  // namespace engine
