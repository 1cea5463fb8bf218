/*
 * Takes objects and their components from creation to destruction. New components gather in
 * unbuilt_, wake together once the outermost build ends, and are entered in the tick lists by
 * RunStarts just before OnStart. Destruction is deferred: doomed handles are queued, and
 * DestroyDoomed runs the farewell hooks while everything still exists, then frees the lot. Serial
 * numbers given at enrolment keep starts and ticks in creation order.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void World::Index::Add(const std::string& key, Object& object) {
  if (!key.empty()) {
    objects_[key].push_back(&object);
  }
}

void World::Index::Remove(const std::string& key, Object& object) {
  if (const auto entry = objects_.find(key); entry != objects_.end()) {
    std::erase(entry->second, &object);
  }
}

// The span looks into the index's own vector, so it must not be kept across an Add or Remove for
// that key.
std::span<Object* const> World::Index::Find(std::string_view key) const {
  const auto entry = objects_.find(key);
  return entry != objects_.end() ? entry->second : std::span<Object* const>{};
}

Object& World::Create(std::string name) {
  engine_.MakeCurrent();
  Object& object = *objects_.emplace_back(std::make_unique<Object>(*this, std::move(name)));
  byName_.Add(object.name(), object);
  return object;
}

Object& World::Instantiate(std::string name, const Template& recipe, const Pose& pose) {
  Object& root = Create(std::move(name));
  // The pose is set before the recipe runs, so children and components are added to a root already
  // in place.
  root.SetWorldPose(pose);
  Build([&] { recipe(root); });
  return root;
}

void World::Build(const std::function<void()>& build) {
  engine_.MakeCurrent();
  // Builds nest. A template instantiated inside a scene's builder raises this from 1 to 2, and its
  // components wait until the scene is complete too.
  ++buildDepth_;
  try {
    build();
  } catch (...) {
    --buildDepth_;
    unbuilt_.clear();  // half-wired components must never wake
    throw;
  }
  --buildDepth_;
  Wake();
}

void World::Wake() {
  while (buildDepth_ == 0 && !unbuilt_.empty()) {
    // Taken out whole, because a waking component may build more; those land in a fresh list
    // rather than in the one being walked.
    auto batch = std::exchange(unbuilt_, {});
    std::erase(batch, nullptr);
    // All are marked first, because one that wakes may switch on the object of a later one.
    for (const auto& component : batch) {
      component->built_ = true;
    }
    for (const auto& component : batch) {
      component->Refresh();
    }
  }
}

Object* World::Find(std::string_view name) const {
  const auto namesakes = byName_.Find(name);
  const auto found = std::ranges::find_if(namesakes, &Object::activeInHierarchy);
  return found != namesakes.end() ? *found : nullptr;
}

void World::Enrol(Component& component) {
  component.serial_ = ++lastSerial_;
  unbuilt_.emplace_back(component);
}

void World::RunStarts() {
  while (!starting_.empty()) {
    auto batch = std::exchange(starting_, {});
    std::erase(batch, nullptr);
    // Handles may have been queued in another order than the components were created in.
    std::ranges::sort(batch, {}, [](const Handle<Component>& component) { return component->serial_; });
    for (const auto& component : batch) {
      // The order of the tests matters: a component that is not live is passed over with started_
      // still false, so it can start later.
      if (!component->live_ || std::exchange(component->started_, true)) {
        continue;
      }
      for (auto& list : ticking_) {
        // Keeps each list sorted by serial: 7 goes between 5 and 9. All lists take the component
        // here; RunTick drops it from those it does not need.
        list.insert(std::ranges::upper_bound(list, component->serial_, {}, &Component::serial_),
                    component.Get());
      }
      component->OnStart();
    }
  }
}

void World::RunPhysicsSteps() {
  RunTick(Component::kPhysicsTick, &Component::OnPhysicsStep);
}

void World::RunUpdates() {
  RunTick(Component::kUpdateTick, &Component::OnUpdate);
}

void World::RunLateUpdates() {
  RunTick(Component::kLateTick, &Component::OnLateUpdate);
}

// The lists change only in RunStarts and Free, never under a hook.
void World::RunTick(Component::Tick tick, void (Component::*hook)()) {
  bool struckOff = false;
  for (Component* component : ticking_[tick]) {
    if (component->live_) {
      (component->*hook)();
      // Read after the hook, which may have cleared the flag. Erasing waits until the loop is
      // over, since it would shift the elements being walked.
      struckOff |= !component->ticks_[tick];
    }
  }
  if (struckOff) {
    std::erase_if(ticking_[tick], [tick](const Component* component) { return !component->ticks_[tick]; });
  }
}

void World::NotifyQuit() {
  // Collected first, because a hook that creates an object could reallocate objects_ during the
  // walk.
  std::vector<Component*> awake;
  for (const auto& object : objects_) {
    for (const auto& component : object->components_) {
      if (component->awake_) {
        awake.push_back(component.get());
      }
    }
  }
  for (Component* component : awake) {
    component->OnQuit();
  }
}

void World::DoomRoots(bool persistentToo) {
  for (const auto& object : objects_) {
    if (object->parent_ == nullptr && (persistentToo || !object->persistent_)) {
      object->Destroy();
    }
  }
}

void World::DestroyDoomed() {
  // The farewell hooks may doom more.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    std::vector<Component*> dying;
    for (const auto& component : std::exchange(doomedComponents_, {})) {
      // A component can be doomed twice, or both by itself and through its object; the flag lets
      // it into the list once.
      if (component && !std::exchange(component->dying_, true)) {
        dying.push_back(component.Get());
      }
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) {
      if (object) {
        Condemn(*object, dying);
      }
    }
    // All are shut down before the first OnDestroy. The raw pointers stay valid, as nothing is
    // freed until the end of the round.
    for (Component* component : dying) {
      component->StopRoutines();
      component->Refresh();
    }
    for (Component* component : dying) {
      if (component->awake_) {
        component->OnDestroy();
      }
    }
    // Stopped routines are swept before Free, while the components that their frames may refer to
    // still exist.
    engine_.scheduler().Sweep();
    Free(dying);
  }
}

void World::Condemn(Object& object, std::vector<Component*>& dying) {
  object.dying_ = true;
  for (const auto& component : object.components_) {
    // Already set when the component or an ancestor object was doomed separately.
    if (!std::exchange(component->dying_, true)) {
      dying.push_back(component.get());
    }
  }
  for (Object* child : object.children_) {
    Condemn(*child, dying);
  }
}

void World::Free(std::span<Component* const> dying) {
  for (auto& list : ticking_) {
    std::erase_if(list, [](const Component* component) { return component->dying_; });
  }
  // Needed for components doomed on their own, whose object lives on.
  for (const Component* component : dying) {
    std::erase_if(component->object_->components_, [&](const auto& own) { return own.get() == component; });
  }
  // No object is erased inside this loop, because later ones still read dying_ through their
  // parent pointers.
  for (const auto& object : objects_) {
    const bool orphaned = object->parent_ != nullptr && object->parent_->dying_;
    if (object->dying_) {
      byName_.Remove(object->name_, *object);
      byTag_.Remove(object->tag_, *object);
      // Only the top of a condemned subtree has a surviving parent to be unlinked from.
      if (object->parent_ != nullptr && !orphaned) {
        std::erase(object->parent_->children_, object.get());
      }
    } else if (orphaned) {  // attached by a farewell hook
      // Detached from the parent about to be freed, then doomed itself, so that it gets its own
      // farewell in the next round.
      object->parent_ = nullptr;
      object->Destroy();
    }
  }
  std::erase_if(objects_, [](const auto& object) { return object->dying_; });
}

}  // namespace engine
