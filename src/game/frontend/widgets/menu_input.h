#pragma once

#include "game/frontend/widgets/state_manager.h"
#include "game/prelude.h"

namespace quibbet {

/// Says what kind of item a selectable object is, and so what the keys do to it.
class ItemController : public Component {
 public:
  enum class itemTypes { Button, Slider, HorizontalSelector, Toggle };

  explicit ItemController(itemTypes type = itemTypes::Button) : itemType(type) {}

  itemTypes itemType;
};

/// Works a StateManager's pages by keys. It listens to the event system's cancel, move and submit itself.
class UIInputManager : public Component {
 public:
  Handle<StateManager> stateManager;
  Handle<Button> FirstSelectedButton;
  Handle<Object> SelectedButton;

  /// Goes back, when the page allows it.
  void ifCancelPressed();
  /// Exactly -1 or +1 clicks a selected selector's left or right button: its first child's first two
  /// children.
  void changeSliderValue(float direction_x, float direction_y);
  /// Flips the toggle in a selected toggle item.
  void SubmitPerformed();
  void SelectObject(Selectable& select) { select.Select(); }

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool SelectedIs(ItemController::itemTypes type) const;
};

/// Keeps something selected, so that the keys always have a place to go on from.
class UIAlwaysSelect : public Component {
 public:
  Handle<Object> currentlySelected;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace quibbet
