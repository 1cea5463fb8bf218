#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"

namespace engine {

/// The live components of one kind, for a system that visits them all. A component joins in OnEnable and
/// leaves in OnDisable; neither may happen while `all()` is being walked.
template <class T>
class Registry {
 public:
  static Registry& Of(Engine& engine) { return engine.Service<Registry>(); }

  void Add(T& component) { components_.push_back(&component); }
  void Remove(T& component) { std::erase(components_, &component); }

  /// In the order they were enabled.
  std::span<T* const> all() const { return components_; }

 private:
  std::vector<T*> components_;
};

/// A base for a component that is in its Registry while it is live. An override of either hook calls this
/// one.
template <class T>
class Registered : public Component {
 protected:
  void OnEnable() override { Registry<T>::Of(engine()).Add(static_cast<T&>(*this)); }
  void OnDisable() override { Registry<T>::Of(engine()).Remove(static_cast<T&>(*this)); }
};

}  // namespace engine
