#pragma once

#include <functional>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {

/// A platform's way of asking the player for leave to use something, as Android has.
class PermissionService {
 public:
  enum class Answer { Granted, Denied, DeniedForGood };

  virtual ~PermissionService() = default;

  virtual bool IsGranted(std::string_view permission) = 0;
  /// Calls `onAnswer` on the engine's thread, at once or in a later frame.
  virtual void Request(std::string_view permission, std::function<void(Answer)> onAnswer) = 0;
};

/// What the game is allowed to use: `engine.Service<Permissions>()`.
class Permissions {
 public:
  /// It must outlive the engine. Without one, as on a desktop, everything is allowed.
  PermissionService* service = nullptr;

  bool IsGranted(std::string_view permission) const {
    return service == nullptr || service->IsGranted(permission);
  }

  /// Asks the player. `onGranted` is dropped after a refusal, and when `asker` is gone by the answer.
  void Request(std::string_view permission, Handle<const Referable> asker,
               std::function<void()> onGranted) const;
};

}  // namespace engine
