#include "scenes/settings_panel.h"

#include "scenes/strings/settings.h"

namespace quibbet::scenes {

Dialog AddSettingsDialog(Object& canvas, std::string name) {
  return AddDialog(canvas, std::move(name), {780, 520}, strings::kSettings);
}

}  // namespace quibbet::scenes
