#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A recipe for an object: it fills a fresh root with components and children.
using Template = std::function<void(Object& root)>;

/// Owns an engine's objects, finds them, and runs their components in creation order.
class World {
 public:
  explicit World(Engine& engine) : engine_(engine) {}

  /// A new, active root object of the open scene.
  Object& Create(std::string name);

  /// A new root object made from a template. Its components are awake on return, unless a scene or another
  /// template is being built.
  Object& Instantiate(std::string name, const Template& recipe, const Pose& pose = {});

  /// Runs `build`, then wakes the components that it added. Those added outside any build wake between two
  /// phases of the frame, or with Wake.
  void Build(const std::function<void()>& build);
  void Wake();

  /// The oldest active object of that name, or none.
  Object* Find(std::string_view name) const;

  /// Every object with that tag, active or not, in the order they were tagged.
  std::span<Object* const> Tagged(std::string_view tag) const { return byTag_.Find(tag); }

  /// Every T on an active object. This visits all objects: not for every frame.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (T* component = object->activeInHierarchy() ? object->Get<T>() : nullptr) {
        found.push_back(component);
      }
    }
    return found;
  }

  std::size_t objectCount() const { return objects_.size(); }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;
  friend class Scenes;

  // Objects by a text key. The empty key is not kept.
  class Index {
   public:
    void Add(const std::string& key, Object& object);
    void Remove(const std::string& key, Object& object);
    std::span<Object* const> Find(std::string_view key) const;

   private:
    struct Hash : std::hash<std::string_view> {
      using is_transparent = void;
    };
    std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> objects_;
  };

  void Enrol(Component& component);
  void RunStarts();
  void RunPhysicsSteps();
  void RunUpdates();
  void RunLateUpdates();
  void RunTick(Component::Tick tick, void (Component::*hook)());
  void NotifyQuit();

  void DoomRoots(bool persistentToo);
  void DestroyDoomed();
  void Condemn(Object& object, std::vector<Component*>& dying);
  void Free(std::span<Component* const> dying);

  Engine& engine_;
  std::vector<std::unique_ptr<Object>> objects_;
  Index byName_;
  Index byTag_;
  std::vector<Handle<Component>> unbuilt_;
  std::vector<Handle<Component>> starting_;
  std::array<std::vector<Component*>, Component::kTickCount> ticking_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::uint64_t lastSerial_ = 0;
  int buildDepth_ = 0;
};

}  // namespace engine
