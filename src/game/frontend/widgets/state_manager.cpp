/*
 * Runs a menu as a set of pages of which one is active. StateManager gathers the pages at waking,
 * hides them and opens FirstCanvas; after that a change plays "out_canvas", waits, swaps the pages
 * and plays "in_canvas". Forward changes name the page type they want, while going back follows
 * the active page's own previousCanvas. StateSwitcher starts a forward change from a button click.
 */
#include "game/frontend/widgets/state_manager.h"

namespace quibbet {

namespace {

constexpr double kFadeOutTime = 0.1;

}  // namespace

void StateController::OnEnable() {
  stateManager = StateManager::GetInstance();
}

void StateManager::OnAwake() {
  // Must come before the search below, which passes over pages that are inactive in the hierarchy.
  for (const Handle<Object>& state : States) {
    state->SetActive(true);
  }
  Singleton::OnAwake();
  for (StateController* canvas : object().GetInTree<StateController>()) {
    if (canvas->object().activeInHierarchy()) {
      canvasControllerList.emplace_back(canvas);
    }
  }
  // A separate pass, since hiding a page while gathering could make pages nested in it inactive
  // and leave them off the list.
  for (const Handle<StateController>& canvas : canvasControllerList) {
    canvas->object().SetActive(false);
  }
  Start(PlayNextCanvasAnimation(FirstCanvas));
}

// Enabling the manager again leads back to FirstCanvas, whichever page was up.
void StateManager::OnEnable() {
  Start(PlayNextCanvasAnimation(FirstCanvas));
}

Routine StateManager::PlayNextCanvasAnimation(CanvasTypeRef type) {
  const Handle<StateManager> self = this;  // a switcher may run this, and outlive the manager
  Animate("out_canvas");
  co_await Seconds{kFadeOutTime};
  if (self) {
    GoToNextCanvas(type);
    Animate("in_canvas");
  }
}

Routine StateManager::PlayPreviousCanvasAnimation() {
  Animate("out_canvas");
  co_await Seconds{kFadeOutTime};
  // A second request in quick succession may by now stand on a page that has no way back.
  if (CanGoBack()) {
    GoToPreviousCanvas();
  }
  // Played even if no page was changed, because "out_canvas" has already run and the active page
  // has to come back.
  Animate("in_canvas");
}

void StateManager::GoToNextCanvas(const CanvasTypeRef& type) {
  HideActiveCanvas();
  // When no page matches, ActiveCanvas still refers to the page just hidden, so a later step back
  // can start from it.
  if (StateController* next = FindCanvas(type)) {
    Show(*next);
  } else {
    LogWarning("The next canvas was not found!");
  }
}

void StateManager::GoToPreviousCanvas() {
  HideActiveCanvas();
  StateController* previous = ActiveCanvas ? FindCanvas(ActiveCanvas->previousCanvas) : nullptr;
  if (previous == nullptr) {
    return;
  }
  LogInfo("{}", previous->object().name());
  if (CanGoBack()) {
    Show(*previous);
  }
}

bool StateManager::CanGoBack() const {
  return ActiveCanvas && ActiveCanvas->canvasType && ActiveCanvas->canvasType->canGoPreviousCanvas;
}

void StateManager::LeaveGame() {
  engine().RequestQuit();
  LogInfo("When you build, your game will close when submit this button.");
}

StateController* StateManager::FindCanvas(const CanvasTypeRef& type) const {
  // The first page of the type wins, and handles whose page is gone are skipped.
  for (const Handle<StateController>& canvas : canvasControllerList) {
    if (canvas && canvas->canvasType == type) {
      return canvas.Get();
    }
  }
  return nullptr;
}

void StateManager::HideActiveCanvas() {
  if (ActiveCanvas) {
    ActiveCanvas->object().SetActive(false);
  }
}

void StateManager::Show(StateController& canvas) {
  // Recorded before ActiveCanvas is overwritten. The back action does not read it.
  PreviousCanvas = ActiveCanvas;
  // The page is switched on before its button is selected, so the selection falls on an active
  // object.
  canvas.object().SetActive(true);
  ActiveCanvas = canvas;
  if (canvas.StartSelectable) {
    canvas.StartSelectable->Select();
  }
}

void StateManager::Animate(AnimatorName state) {
  // Without an animator the pages still change, after the same wait.
  if (CanvasAnimator) {
    CanvasAnimator->Play(state);
  }
}

void StateSwitcher::OnStart() {
  menuButton = object().Get<Button>();
  menuButton->onClick.Add(*this, [this] { OnButtonClicked(); });
  stateManager = StateManager::GetInstance();
}

void StateSwitcher::OnButtonClicked() {
  if (stateManager) {
    Start(stateManager->PlayNextCanvasAnimation(ChangeCanvasTo));
  }
}

}  // namespace quibbet
