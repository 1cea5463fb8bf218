#pragma once

#include "game/prelude.h"

namespace quibbet {

/// Base of a scene component T that exists once: a second one destroys its own object when it wakes.
/// T names the object that is made for it on demand with `static constexpr const char* kTypeName`.
template <class T>
class Singleton : public Component {
 public:
  /// The registered T, else one found in the scene, else a new one. None while the application is quitting.
  static T* GetInstance() {
    State& state = Statics();
    if (state.m_applicationIsQuitting) {
      return nullptr;
    }
    if (!state.instance) {
      World& world = Engine::Current().world();
      const std::vector<T*> found = world.FindAll<T>();
      state.instance = !found.empty() ? found.front() : &world.Create(T::kTypeName).template Add<T>();
      world.Wake();
    }
    return state.instance.Get();
  }

 protected:
  void OnAwake() override {
    Handle<T>& instance = Statics().instance;
    if (!instance) {
      instance = static_cast<T*>(this);
    } else if (instance.Get() != this) {
      object().Destroy();
    }
  }

  void OnQuit() override { Statics().m_applicationIsQuitting = true; }

 private:
  struct State {
    Handle<T> instance;
    bool m_applicationIsQuitting = false;
  };

  static State& Statics() { return Engine::Current().Service<State>(); }
};

}  // namespace quibbet
