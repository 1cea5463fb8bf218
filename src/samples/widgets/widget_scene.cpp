/*
 * Builds the widget demo: a home page with a menu, one page for each entry in a table of topics,
 * and the managers that switch between them. A menu button holds the type of the page it leads to,
 * and each topic page holds the home page's type as the one to go back to. All pages hang under
 * one root, whose animator fades them together. The order of building matters, since topic pages
 * look up the home type and the input manager on that root.
 */
#include "game/frontend/settings/options.h"
#include "game/frontend/settings/screen_fit.h"
#include "game/frontend/widgets/menu_input.h"
#include "samples/samples.h"
#include "samples/widgets/pages.h"

namespace quibbet::samples {
namespace {

using namespace scenes;

struct Topic {
  std::string_view title;
  std::string_view icon;
  void (*build)(Object& body, const Tavern& tavern);
};

// The order here is the order of the menu, and the first entry is the one selected at the start.
constexpr Topic kTopics[] = {{"Colour Box", "pencil", BuildColourPage},
                             {"Cabinet", "cards", BuildCabinetPage},
                             {"Screen", "gear", BuildScreenPage},
                             {"Bone Tool", "mask", BuildBonesPage}};

const Place kMenuButton = Sized(400, 84);

AnimatorController PageChange() {
  const auto fade = [](float seconds, float from, float to) {
    // Captures by value, because the clip is played long after `fade` has returned. Halfway
    // through the fade out, at 0.05 s, alpha is 0.5.
    return AnimationClip::Procedural("Fade", seconds, [=](Object& pages, float time) {
      pages.Get<CanvasGroup>()->alpha = std::lerp(from, to, time / seconds);
    });
  };
  AnimatorController controller;
  controller.AddLayer("Pages").Once("out_canvas", fade(0.1f, 1, 0)).Once("in_canvas", fade(0.2f, 0, 1));
  return controller;
}

StateController& AddPage(StateManager& pages, std::string_view title, const CanvasTypeRef& previous) {
  Object& frame = AddPanel(pages.object(), fmt::format("{} Page", title),
                           At(anchor::kCenter, {-310, -10}, {kPageWidth + 40, 650}), Art("panel_wood"));
  AddRibbon(frame, "Ribbon", At(anchor::kTop, {0, 26}, {440, 80}), title);
  auto& page = frame.Add<StateController>();
  // The flag is true only for a page that has another to go back to, so it is false for the home
  // page.
  page.canvasType = std::make_shared<const CanvasType>(CanvasType{std::string(title), previous != nullptr});
  page.previousCanvas = previous;
  pages.States.emplace_back(frame);
  return page;
}

/// Returns the type that leads to it.
CanvasTypeRef AddTopicPage(StateManager& pages, const Topic& topic, const Tavern& tavern) {
  // FirstCanvas must be set by now, or this page would be built as one with no way back.
  StateController& page = AddPage(pages, topic.title, pages.FirstCanvas);
  topic.build(AddGroup(page.object(), "Body", Fill({36, 72, 36, 124})), tavern);
  Button& back = AddButton(page.object(), "Back", At(anchor::kBottom, {0, 36}, {240, 72}), "Back",
                           Tone::Secondary, "left");
  // The button calls the same method as the cancel key, and is also where selection starts on this
  // page.
  page.StartSelectable =
      OnClick(back, *pages.object().Get<UIInputManager>(), &UIInputManager::ifCancelPressed);
  return page.canvasType;
}

void BuildWidgetScene(World& world) {
  const Tavern tavern = BuildTavern(world);
  Object& camera = tavern.AddCamera("LobbyCamera").object();
  camera.SetLocalEuler({0, 19, 0});  // brings two stools out from behind the pages
  camera.Add<AspectRatioUtility>();
  camera.Add<UpdateGamePreferencesAcrossScenes>();

  Object& root = AddGroup(AddCanvas(world, "Canvas"), "Pages");
  // The fade clips set the alpha of a CanvasGroup on the animator's own object, so this one must
  // be here.
  root.Add<CanvasGroup>();
  auto& pages = root.Add<StateManager>();
  pages.CanvasAnimator =
      root.Add<Animator>(root.engine().assets().Make<AnimatorController>("samples/pages", PageChange));
  // Added before the topic pages, whose Back buttons fetch it from this object.
  auto& keys = root.Add<UIInputManager>();
  root.Add<UIAlwaysSelect>();

  StateController& home = AddPage(pages, "Widgets", nullptr);
  pages.FirstCanvas = home.canvasType;
  Object& menu = AddColumn(home.object(), "Menu", Fill({0, 40, 0, 0}), 20);
  for (const Topic& topic : kTopics) {
    Button& button =
        AddButton(menu, std::string(topic.title), kMenuButton, topic.title, Tone::Secondary, topic.icon);
    // Builds the page and links the button to it in one step, so every topic in the menu has a
    // page.
    button.object().Add<StateSwitcher>().ChangeCanvasTo = AddTopicPage(pages, topic, tavern);
  }
  OnClick(AddButton(menu, "Quit", kMenuButton, "Quit", Tone::Danger, "door"), pages,
          &StateManager::LeaveGame);
  // The first child is the first topic's button, since the loop has filled the menu before this
  // line.
  keys.FirstSelectedButton = home.StartSelectable = menu.Child(0)->Get<Button>();
}

}  // namespace

void SetUpWidgetSample(Engine& engine) {
  // The load finds the scene by name, so it has to be registered first.
  engine.scenes().Register("Widgets", BuildWidgetScene);
  engine.scenes().LoadNow("Widgets");
}

}  // namespace quibbet::samples
