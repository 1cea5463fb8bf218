#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/selectable.h"
#include "game/prelude.h"
#include "game/session/singleton.h"

namespace quibbet {

class StateManager;

/// One kind of full-screen menu page. Pages are told apart by the identity of their type.
struct CanvasType {
  std::string title;
  /// Whether the back action may leave a page of this type.
  bool canGoPreviousCanvas = false;
};
using CanvasTypeRef = std::shared_ptr<const CanvasType>;

/// Marks its object as a page of the StateManager above it.
class StateController : public Component {
 public:
  CanvasTypeRef canvasType;
  /// Where the back action leads.
  CanvasTypeRef previousCanvas;
  /// Selected when the page is shown; may be none.
  Handle<Button> StartSelectable;
  Handle<StateManager> stateManager;

 private:
  void OnEnable() override;
};

/// Shows one of the pages below it at a time, and animates the change from one to the next.
class StateManager : public Singleton<StateManager> {
 public:
  static constexpr const char* kTypeName = "StateManager";

  /// Switched on at waking, so that the pages in them are found.
  std::vector<Handle<Object>> States;
  CanvasTypeRef FirstCanvas;
  /// Has the states "out_canvas" and "in_canvas".
  Handle<Animator> CanvasAnimator;
  std::vector<Handle<StateController>> canvasControllerList;
  Handle<StateController> ActiveCanvas;
  Handle<StateController> PreviousCanvas;

  Routine PlayNextCanvasAnimation(CanvasTypeRef type);
  Routine PlayPreviousCanvasAnimation();
  /// Both hide the active page first, and leave the screen empty when there is no page to go to.
  void GoToNextCanvas(const CanvasTypeRef& type);
  void GoToPreviousCanvas();
  bool CanGoBack() const;
  void LeaveGame();

 private:
  void OnAwake() override;
  void OnEnable() override;

  StateController* FindCanvas(const CanvasTypeRef& type) const;
  void HideActiveCanvas();
  void Show(StateController& canvas);
  void Animate(AnimatorName state);
};

/// Makes its button switch to another page.
class StateSwitcher : public Component {
 public:
  CanvasTypeRef ChangeCanvasTo;
  Handle<StateManager> stateManager;
  Handle<Button> menuButton;

  void OnButtonClicked();

 private:
  void OnStart() override;
};

}  // namespace quibbet
