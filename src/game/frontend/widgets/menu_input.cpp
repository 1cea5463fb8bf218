/*
 * Turns the event system's cancel, move and submit into actions on the selected menu item. The
 * handlers are attached while UIInputManager is enabled, and the selected object's ItemController
 * decides whether a key has an effect. UIAlwaysSelect works beside it, restoring the last
 * selection when there is none.
 */
#include "game/frontend/widgets/menu_input.h"

#include "engine/ui/event_system.h"

namespace quibbet {

void UIInputManager::OnAwake() {
  stateManager = StateManager::GetInstance();
  SelectedButton = FirstSelectedButton ? &FirstSelectedButton->object() : nullptr;
}

void UIInputManager::OnStart() {
  if (FirstSelectedButton) {
    FirstSelectedButton->Select();
  }
}

void UIInputManager::OnUpdate() {
  SelectedButton = engine().Service<EventSystem>().selected();
}

void UIInputManager::OnEnable() {
  auto& events = engine().Service<EventSystem>();
  events.onCancel.Add(*this, [this] { ifCancelPressed(); });
  events.onMove.Add(*this, [this](Vec2 direction) {
    // Reads the selection afresh, so that the key acts on what is selected now and not on what the
    // last update saw.
    OnUpdate();
    changeSliderValue(direction.x, direction.y);
  });
  events.onSubmit.Add(*this, [this] {
    OnUpdate();
    // A toggle that is itself selected hears the key anyway, and would flip back.
    if (SelectedButton && SelectedButton->Get<Toggle>() == nullptr) {
      SubmitPerformed();
    }
  });
}

// Undoes OnEnable, so that a disabled menu ignores the keys and enabling it again does not add the
// handlers twice.
void UIInputManager::OnDisable() {
  auto& events = engine().Service<EventSystem>();
  events.onCancel.Remove(*this);
  events.onMove.Remove(*this);
  events.onSubmit.Remove(*this);
}

void UIInputManager::ifCancelPressed() {
  if (stateManager && stateManager->CanGoBack()) {
    stateManager->Start(stateManager->PlayPreviousCanvasAnimation());
  }
}

void UIInputManager::changeSliderValue(float direction_x, float) {
  // A diagonal such as 0.7 is ignored. The type check also ensures that there is a selected object
  // to look into below.
  if (std::abs(direction_x) != 1 || !SelectedIs(ItemController::itemTypes::HorizontalSelector)) {
    return;
  }
  const Object* selector = SelectedButton->Child(0);
  const Object* arrow = selector != nullptr ? selector->Child(direction_x < 0 ? 0 : 1) : nullptr;
  if (const Button* button = arrow != nullptr ? arrow->Get<Button>() : nullptr) {
    button->onClick();
  }
}

void UIInputManager::SubmitPerformed() {
  if (!SelectedIs(ItemController::itemTypes::Toggle)) {
    return;
  }
  // The toggle is looked for in the item's tree, and the first one found is flipped.
  if (const std::vector<Toggle*> toggles = SelectedButton->GetInTree<Toggle>(); !toggles.empty()) {
    toggles.front()->SetOn(!toggles.front()->isOn());
  }
}

// False when nothing is selected or the object has no ItemController, so after a true result
// SelectedButton can be used without a further check.
bool UIInputManager::SelectedIs(ItemController::itemTypes type) const {
  const ItemController* item = SelectedButton ? SelectedButton->Get<ItemController>() : nullptr;
  return item != nullptr && item->itemType == type;
}

void UIAlwaysSelect::OnStart() {
  currentlySelected = engine().Service<EventSystem>().selected();
}

void UIAlwaysSelect::OnUpdate() {
  auto& events = engine().Service<EventSystem>();
  if (Object* selected = events.selected()) {
    currentlySelected = selected;
    return;
  }
  // With no earlier selection to return to, the event system's own first choice is used.
  if (!currentlySelected) {
    currentlySelected = events.firstSelected;
  }
  events.Select(currentlySelected.Get());
}

}  // namespace quibbet
