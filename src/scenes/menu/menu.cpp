/*
 * Builds the main menu scene and, separately, the name services that outlive it. BuildMenuScene
 * sets up the tavern with its camera and puppets, then a canvas on which each panel is created and
 * stored in a field of MenuUIManager. The front, meaning the buttons, the career card and the
 * offers, is made before the other panels because two of them depend on it: the gallery is given
 * the front to cover, and the name panel is given the label that the career card created.
 */
#include "scenes/menu/menu.h"

#include "engine/host/host.h"
#include "game/comms/name_filter/sensitive_words_manager.h"
#include "game/frontend/menu/main_menu_panel.h"
#include "game/frontend/menu/menu_ui_manager.h"
#include "game/frontend/names/nick_name_manager.h"
#include "scenes/credits.h"
#include "scenes/kit/kit.h"
#include "scenes/loading.h"
#include "scenes/menu/panels.h"
#include "scenes/promotion_banner.h"
#include "scenes/settings_panel.h"
#include "scenes/strings/menu.h"

namespace quibbet::scenes {
namespace {

// The entries share this width, and so does the row of small round buttons below them, which has
// to fit inside it.
constexpr float kColumnWidth = 372;

Button& AddPlayButton(Object& column) {
  Button& play = AddButton(column, "offlinePlayBtn", Sized(kColumnWidth, 108), strings::kPlay, Tone::Primary);
  // The uneven insets, 4 against 36, move the caption off centre and leave room for the note
  // anchored to the bottom edge.
  play.object().Require("Label").Get<RectTransform>()->Stretch({20, 4, 20, 36});
  AddLabel(play.object(), "Note", Across(anchor::kBottom, 15, 28, 20), strings::kAgainstPuppets,
           Strong(20).Tinted(palette::kInk).OneLine());
  return play;
}

Button& AddCaptioned(Object& row, std::string name, std::string_view icon, Words caption) {
  Button& button = AddIconButton(row, std::move(name), Sized(72, 72), icon);
  // The caption hangs below the icon. Its negative margin makes it 24 wider on each side, so 120
  // for a button of 72. Buttons stand 72 + 52 = 124 apart in the row, which leaves 4 between
  // neighbouring captions.
  AddLabel(button.object(), "Label", Across(anchor::kBottom, -28, 28, -24), caption,
           Strong(20).Outlined().OneLine());
  return button;
}

void AddButtons(Object& front, MainMenuPanel& menu, LoadNewScene& loader) {
  Object& column = AddColumn(front, "Buttons", At(anchor::kLeft, {56, 12}, {kColumnWidth, kFit}), 10);
  column.Add<Entrance>(Entrance::Slide({-60, 0}));
  AddPicture(column, "Logo", Sized(440, 180), Art("logo")).object().Add<Pulse>(0, 3, 4);
  const auto addEntry = [&](std::string name, Words caption, std::string_view icon) -> Button& {
    return AddButton(column, std::move(name), Sized(kColumnWidth, 70), caption, Tone::Secondary, icon);
  };
  // These buttons, and settingBtn below, are handed to the panel without a click handler. Credits,
  // privacy and quit get theirs here and are not kept in a field.
  menu.offlinePlayBtn = AddPlayButton(column);
  menu.helpBtn = addEntry("helpBtn", strings::kHowToPlay, "help");
  menu.storeBtn = addEntry("storeBtn", strings::kCharacters, "mask");
  menu.playBtn = addEntry("playBtn", strings::kRooms, "people");

  // Three buttons of 72 with two gaps of 52 take 320 of the column's 372. A fourth would need 444
  // and not fit.
  Object& row = AddRow(column, "Extras", Sized(kColumnWidth, 84), 52);
  menu.settingBtn = AddCaptioned(row, "settingBtn", "gear", strings::kSettings);
  OnClick(AddCaptioned(row, "creditsBtn", "star", strings::kCredits), loader, &LoadNewScene::LoadANewScene,
          std::string(kCreditsScene));
  // A phone's host application has a privacy notice, and its own way out.
  if (front.engine().Service<Host>().activity != nullptr) {
    OnClick(AddCaptioned(row, "privacyBtn", "lock", strings::kPrivacy), menu,
            &MainMenuPanel::showYinsiDialog);
  } else {
    // The engine is looked up at the click, so the handler captures nothing from this scene.
    AddCaptioned(row, "quitBtn", "door", strings::kQuit).onClick.Add([] { Engine::Current().RequestQuit(); });
  }
}

void AddOffers(Object& front, MainMenuPanel& menu) {
  // Offsets here are stacked by hand: the hint plate ends at 18 + 50 = 68, the notice hangs from
  // 74 to 100, the banner runs from 108 to 198, and the button starts at 212. Changing one height
  // means moving what lies above it.
  menu.ADImage = AddGroup(front, "ADImage", At(anchor::kBottomRight, {-kMargin, 108}, kBannerSize));
  AddPromotionBanner(*menu.ADImage, Fill(), Across(anchor::kBottom, -34, 26));
  Button& moreFun =
      AddButton(front, "MoreFunBtn", At(anchor::kBottomRight, {-kMargin, 212}, {300, kTouchSize}),
                strings::kMoreFun, Tone::Chosen, "star");
  menu.MoreFunBtn = OnClick(moreFun, menu, &MainMenuPanel::MoreFunBtnClick).object();
}

// Returns all that is seen of the menu, which can be hidden without the panel itself being left.
Object& AddFront(MainMenuPanel& menu, LoadNewScene& loader) {
  Object& front = AddGroup(menu.object(), "Front");
  AddPanel(front, "Shade", {.anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft, .size = {640, 0}},
           Art("shade"));
  AddButtons(front, menu, loader);
  const CareerCard career = AddCareerCard(front);
  menu.NicknameText = career.name;
  menu.changeNameBtn = career.rename;
  AddOffers(front, menu);
  // The plate has no fixed width: it fits the hint inside it, plus 22 of padding at either end.
  Object& plate = AddRow(front, "HintPlate", At(anchor::kBottomRight, {-kMargin, 18}, {kFit, 50}), 0);
  plate.Add<Image>(Art("panel_dark"));
  plate.Get<Stack>()->padding = {22, 0, 22, 0};
  AddHint(plate, Sized(kFit, 40));
  return front;
}

SettingPanel& AddSettingPanel(Object& canvas) {
  const Dialog dialog = AddSettingsDialog(canvas, "settingPanel");
  auto& panel = dialog.root.Add<SettingPanel>();
  panel.backBtn = dialog.AddCloseButton();
  return panel;
}

}  // namespace

void BuildMenuScene(World& world) {
  const Tavern tavern = BuildTavern(world);
  tavern.AddCamera("MenuCamera").noiseAmplitudeGain = 0.5f;
  SeatRegulars(tavern);
  AddMusic(world, "menu");
  AddFonts(world);

  Object& canvas = AddCanvas(world, "Canvas");
  auto& panels = canvas.Add<MenuUIManager>();
  auto& menu = AddGroup(canvas, "MainMenuPanel").Add<MainMenuPanel>();
  // This fills the fields of menu that are dereferenced further down, NicknameText and
  // offlinePlayBtn, so it has to come first.
  Object& front = AddFront(menu, AddSceneLoader(world));
  panels.mainMenuPanel = menu;
  // The gallery covers the front and not the whole MainMenuPanel, whose component sits on the
  // parent object and stays active.
  panels.storePanel = AddGalleryPanel(canvas, tavern, front);
  panels.tutorialPanel = AddHelpPanel(canvas);
  panels.settingPanel = AddSettingPanel(canvas);
  panels.namePanel = AddNamePanel(canvas, *menu.NicknameText);
  panels.lobbyPanel = AddRoomBrowser(canvas);
  // Gives keyboard navigation a place to start.
  canvas.engine().Service<EventSystem>().firstSelected = menu.offlinePlayBtn->object();
}

void CreateNameServices(World& world) {
  // Both components live on one root, so marking that root persistent keeps the nicknames and the
  // word filter together when scenes change.
  world.Instantiate("NickNameManager", [](Object& root) {
    AssetLibrary& assets = root.engine().assets();
    root.MakePersistent();
    auto& nicknames = root.Add<NickNameManager>();
    nicknames.NickTxt_ZH = assets.Load<TextAsset>("texts/nicknames_zh.txt");
    nicknames.NickTxt_EN = assets.Load<TextAsset>("texts/nicknames_en.txt");
    root.Add<SensitiveWordsManager>().SensitiveWordsList =
        assets.Load<TextAsset>("texts/sensitive_words.txt");
  });
}

}  // namespace quibbet::scenes
