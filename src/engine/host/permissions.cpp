/*
 * Without a service `onGranted` runs before Request returns, whatever `asker` is; otherwise the
 * handle is tested only when the answer arrives.
 */
#include "engine/host/permissions.h"

namespace engine {

void Permissions::Request(std::string_view permission, Handle<const Referable> asker,
                          std::function<void()> onGranted) const {
  if (service == nullptr) {
    onGranted();
    return;
  }
  service->Request(permission, [asker, onGranted = std::move(onGranted)](PermissionService::Answer answer) {
    if (answer == PermissionService::Answer::Granted && asker) {
      onGranted();
    }
  });
}

}  // namespace engine
