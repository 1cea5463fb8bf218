/*
 * Writes this component's content into the pop-up at each opening, because another one sharing it
 * may have left its own there.
 */
#include "game/frontend/widgets/inspect_manager.h"

namespace quibbet {

void InspectManager::ActiveInspector() {
  Inspector->SetActive(true);
  _Title->SetText(Title);
  _Description->SetText(Description);
  _image->sprite = image;
  if (types == Types::Text || types == Types::TextAndImage) {
    _Title->object().SetActive(true);
    _Description->object().SetActive(true);
    // Set both ways, so a picture shown by an earlier opening does not linger.
    _image->object().SetActive(types == Types::TextAndImage);
  }
}

}  // namespace quibbet
