/*
 * Builds the screens that lie over the table whichever game is played, from the countdown and
 * notices to the death, win and pause screens. BuildScreens calls one builder after another; each
 * creates its objects under the table's hud or overlay and stores handles in Manager, which is how
 * the game reaches them later. Some parts need no such call, as they poll the match's state
 * through a test of their own. Manager's slots and its card and dice games must be in place for
 * the notices and the spectator bar.
 */
#include "engine/render/particle_system.h"
#include "game/controls.h"
#include "game/frontend/progression/levels.h"
#include "game/tables/card/dovav_game_play_manager.h"
#include "game/tables/dice/dice_game_play_manager.h"
#include "scenes/chat_panel.h"
#include "scenes/menu/panels.h"
#include "scenes/settings_panel.h"
#include "scenes/table/table.h"
#include "scenes/voice_controls.h"

namespace quibbet::scenes {
namespace {

// Unlike most of the screens here it is not created hidden, so it covers the table from the start
// until it is switched off through WaitingPlayerUI.
void AddWaitingScreen(const Table& table) {
  Object& screen = AddPanel(table.overlay, "Waiting", Fill(), {}, palette::kVeil);
  AddPicture(screen, "Wheel", At(anchor::kCenter, {0, 50}, Vec2(110)), Art("spinner")).object().Add<Spin>();
  AddLabel(screen, "Label", Across(anchor::kCenter, -50, 60), strings::kWaitingForOthers, Title(36));
  table.manager.WaitingPlayerUI = screen;
}

void AddCountdown(const Table& table) {
  // The comparison is strict: at exactly 6 seconds the number is still ivory, at 5.9 it is red.
  constexpr float kUrgentBelow = 6;
  Manager& manager = table.manager;
  Object& gap = AddGroup(AddRightGap(table.hud), "CountdownPlace", InGap(96, 88));
  Object& disc = Hidden(AddPanel(gap, "Countdown", Sized(88, 88), Art("round_secondary")));
  disc.Add<Entrance>(Entrance::kPop);
  Text& seconds = AddLabel(disc, "Seconds", Fill({8, 6, 8, 10}), "", Strong(42).Outlined().OneLine());
  // The colour is chosen anew at drawing time, so it also returns to ivory when the next countdown
  // starts higher.
  RestyleWhenDrawn(disc, [&manager, &seconds] {
    seconds.style.color = manager.CountDown < kUrgentBelow ? palette::kAlarm : palette::kIvory;
  });
  manager.CountDownText = seconds;
  manager.CountDownTick = AddSound(seconds.object(), "sfx/tick");
}

void AddNotices(const Table& table) {
  Manager& manager = table.manager;
  Object& banner =
      Hidden(AddPanel(table.hud, "Info", At(anchor::kCenter, {0, -40}, {600, 76}), Art("panel_dark")));
  banner.Add<Entrance>(Entrance::Slide({0, -20}));
  // Stands for four seconds, then fades within half a second.
  FadeAfter(banner, 4, 0.5f);
  // A spectator looks down past two near seats, whose heads stand in the middle of the picture: there the
  // notice goes down to the foot of the table, clear of them.
  auto& rect = *banner.Get<RectTransform>();
  // The position in the middle is copied now, before any move, so that the banner can return to it
  // once the spectating ends.
  RestyleWhenDrawn(banner, [&rect, middle = rect.anchoredPosition] {
    rect.anchoredPosition = IsSpectating() ? Vec2(0, -230) : middle;
  });
  manager.InfoObject = banner.Add<Animator>();
  manager.InfoText = AddLabel(banner, "Text", Fill({20, 6, 20, 6}), "", Body(22));
  manager.Subtitle = AddLabel(table.hud, "Subtitle", Across(anchor::kBottom, 8, 32), "", Body(22).Outlined());

  // The labels are appended in the order of the seats, so an index into NameTexts is the same as
  // one into Slots. Slots must already hold kSeatCount seats, each of which carries its own label
  // at the table's edge.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    Object& edge = AddWorldCanvas(manager.Slots[seat]->object(), "EdgeLabel", {0, kTableTop, 0.3f});
    manager.NameTexts.emplace_back(
        AddLabel(edge, "Name", Sized(200, 30), "", Title(22).Outlined().OneLine()));
  }
}

// The colour drains away before the spectator view comes; the words go with it.
Object& AddDeathScreen(const Table& table, std::string name, Words words, Color color, float seconds) {
  // Both deaths share this builder and differ in words, colour and duration. It starts hidden, and
  // its fade begins after `seconds`.
  Object& screen = Hidden(AddGroup(table.overlay, std::move(name)));
  FadeAfter(screen, seconds, 1);
  // Has a shorter fade of its own inside the screen's: the flash is gone after about 1.3 seconds,
  // while vignette and words stay until the whole screen fades.
  FadeAfter(AddPanel(screen, "Flash", Fill(), {}, color.WithAlpha(0.85f)), 0.1f, 1.2f);
  AddPanel(screen, "Vignette", Fill(), Art("vignette"));
  Object& epitaph = AddGroup(screen, "Epitaph", At(anchor::kBottom, {0, 110}, {900, 190}));
  epitaph.Add<Entrance>(Entrance::kPop, 0.5f);
  AddPicture(epitaph, "Skull", At(anchor::kTop, {0, 0}, Vec2(104)), Icon("skull"), palette::kIvory);
  AddLabel(epitaph, "Words", Across(anchor::kBottom, 0, 80), words,
           Title(58).Tinted(palette::kIvory).Outlined());
  return screen;
}

void AddSpectatorScreen(const Table& table) {
  Object& bar = Hidden(AddRow(table.hud, "Spectator", At(anchor::kBottom, {0, kMargin}, {640, 84}), 16));
  bar.Add<Entrance>(Entrance::Slide({0, -40}));
  AddTouchButton(bar, "PreviousCamera", Sized(80, 80), {kPreviousCameraButton, "left", "A"});
  Object& plate = AddPanel(bar, "Plate", Sized(360, 56), Art("name_plate"));
  // Both games are asked, whichever is being played, so DovavGame and DiceGame must both be set
  // before this test first runs.
  ShowIf(plate, [&manager = table.manager] {  // a liar call's banner takes its place
    return !PanelOf(manager.DovavGame->CalledLiarText).active() &&
           !PanelOf(manager.DiceGame->CalledLiarText).active();
  });
  AddLabel(plate, "Label", Fill({20, 0, 20, 2}), strings::kSpectating, Strong(24).OneLine());
  AddTouchButton(bar, "NextCamera", Sized(80, 80), {kNextCameraButton, "right", "D"});
  table.manager.SpectatorUI = bar;
}

// Takes the first seat marked as winner and puts its short name where the text has "{}". Without a
// winner, as when the match just breaks off, the neutral text is returned.
std::string Outcome(Manager& manager) {
  for (const PlayerStats* seat : manager.Players()) {
    if (seat->Winner) {
      const Words words = seat->IsLocalHuman() ? strings::kYouWin : strings::kPlayerWins;
      return ReplaceAll(words, "{}", ShortName(seat->PlayerName.value()));
    }
  }
  return std::string(Words(strings::kMatchOver));
}

void AddConfetti(const Table& table) {
  Object& confetti = table.tavern.room.CreateChild("Confetti");
  confetti.SetLocalPosition({0, 2.1f, 0});
  // One particle system for each colour, both on the same object, so that one switch starts and
  // stops them together.
  for (const Color color : {palette::kGold, palette::kTeal}) {
    confetti.Add<ParticleSystem>(ParticleSettings{.picture = Art("textures/spark.svg").picture,
                                                  .additive = true,
                                                  .playOnEnable = true,
                                                  .loop = true,
                                                  .rate = 30,
                                                  .lifetime = {2, 3},
                                                  .speed = {0.1f, 0.4f},
                                                  .direction = {0, -1, 0},
                                                  .spread = 70,
                                                  .box = {2.2f, 0.2f, 2.2f},
                                                  .gravity = {0, -0.5f, 0},
                                                  .drag = 0.8f,
                                                  .startSize = 0.07f,
                                                  .endSize = 0.04f,
                                                  .startColor = color,
                                                  .endColor = color.WithAlpha(0),
                                                  .fadeIn = 0.1f});
  }
  // Both systems loop, so the confetti falls for as long as GameEnd holds and needs no end of its
  // own.
  SwitchBy(confetti, [&manager = table.manager] { return manager.GameEnd.value(); });
}

void AddWinScreen(const Table& table) {
  Manager& manager = table.manager;
  Object& screen = Hidden(AddGroup(table.overlay, "WinMenu", At(anchor::kBottom, {0, 20}, {640, 150})));
  screen.Add<Entrance>(Entrance::Slide({0, -60}));
  Text& title = AddRibbon(screen, "Ribbon", At(anchor::kTop, {0, 0}, {600, 96}), "");
  title.style.size = 42;
  // The test is always true and hides nothing. It is here for its side effect, which keeps the
  // title in step with the winner even if that becomes known only after the screen is built.
  ShowIf(screen, [&manager, &title] {
    title.SetText(Outcome(manager));
    return true;
  });
  Object& line = AddRow(screen, "Return", Across(anchor::kBottom, 8, 40), 10);
  AddLabel(line, "Label", Sized(kFit, 40), strings::kBackToLobbyIn, Strong(26).Outlined().OneLine());
  // Stays empty until the remaining seconds are written to it through Manager; the label before it
  // has the fixed words.
  manager.CountDownWin =
      AddLabel(line, "Seconds", Sized(40, 40), "", Strong(30).Tinted(palette::kGold).Outlined());
  manager.WinMenu = screen;
  AddConfetti(table);
}

// It shows only at the end: low and wide at the right edge, between the winner's raised fist and the round
// controls.
void AddExperienceBanner(const Table& table) {
  Object& banner =
      Hidden(AddPanel(table.overlay, "XPWin", At(anchor::kRight, {-24, -91}, {340, 170}), Art("panel_wood")));
  banner.Add<Entrance>(Entrance::Slide({120, 0}));
  // All ranks lie hidden in the same place, and one is meant to be seen at a time. They share one
  // name, so what tells them apart is their order: they are created by rising level, ahead of the
  // banner's other texts.
  for (int level = 0; level < kLevelCount; ++level) {
    Object& rank = Hidden(AddGroup(banner, "Rank", Fill()));
    AddPicture(rank, "Emblem", At(anchor::kLeft, {18, 0}, Vec2(112)), Art(fmt::format("emblem_{}", level)));
    AddLabel(rank, "Title", At(anchor::kTopRight, {-16, -18}, {180, 32}), strings::kLevelTitles[level],
             Title(24).OneLine());
  }
  // The name is left empty for Manager to fill, while the gain below it is a fixed text.
  table.manager.XPText =
      AddLabel(banner, "Name", At(anchor::kRight, {-16, 2}, {180, 36}), "", Strong(26).OneLine());
  AddLabel(banner, "Gain", At(anchor::kBottomRight, {-16, 16}, {180, 44}), strings::kWinXp,
           Strong(32).Tinted(palette::kTeal));
  table.manager.XPWin = banner;
}

void AddPauseMenu(const Table& table) {
  Manager& manager = table.manager;
  AddTouchButton(table.hud, "PauseButton", At(anchor::kTopLeft, {16, -16}, Vec2(kTouchSize)),
                 {kPauseButton, "pause"});

  Object& holder = AddGroup(table.overlay, "PauseMenu");
  auto& group = holder.Add<CanvasGroup>();
  // The holder itself stays in the overlay while the menu is closed. With input off it does not
  // catch clicks that are meant for the table behind it.
  group.interactable = group.blocksPointer = false;
  Object& menu = AddGroup(holder, "Menu");
  // The switch sits on the holder and not on the menu, so it is still there when the menu is off.
  manager.PauseMenu = AddOnSwitch(holder, menu);

  const Dialog dialog = AddDialog(menu, "Dialog", {820, 500}, strings::kMenu);
  // The main page is on within the menu from the beginning, so opening the menu is enough to show
  // it. Settings and help are opened over it by their buttons.
  dialog.root.SetActive(true);
  const Dialog settings = AddSettingsDialog(menu, "settingPanel");
  settings.root.Add<SettingPanel>().backBtn = settings.AddCloseButton();
  Object& help = AddHelpPanel(menu).object();

  Object& column = AddColumn(dialog.body, "Buttons", At(anchor::kTopLeft, {0, -8}, {330, kFit}), 12);
  // Returns the button so that each entry can be passed straight on to OnClick. It captures by
  // reference and is only used within this function.
  const auto addEntry = [&](std::string name, Words caption, Tone tone, std::string_view icon) -> Button& {
    return AddButton(column, std::move(name), Sized(330, 76), caption, tone, icon);
  };
  // Resume gets the focus, so confirming at once after opening just goes back to the match.
  dialog.Focus(
      OnClick(addEntry("resumeBtn", strings::kResume, Tone::Primary, "right"), manager, &Manager::UnPause));
  // The bound argument makes a click always open the panel and never toggle it. The settings entry
  // works alike, and its page has a close button of its own.
  OnClick(addEntry("helpBtn", strings::kHowToPlay, Tone::Secondary, "help"), help, &Object::SetActive, true);
  OnClick(addEntry("settingBtn", strings::kSettings, Tone::Secondary, "gear"), settings.root,
          &Object::SetActive, true);
  // What Manager keeps is the button's object, so the entry as a whole can be switched from there.
  manager.LeaveBtn =
      OnClick(addEntry("LeaveBtn", strings::kLeave, Tone::Danger, "door"), manager, &Manager::ReturnMenu)
          .object();

  AddVoiceSettings(dialog.body, At(anchor::kTopRight, {0, -12}, {370, 340}), manager);
  AddLabel(dialog.body, "Note", Across(anchor::kBottom, 4, 30), strings::kMatchGoesOn,
           Body(21).Tinted(palette::kMuted));
}

}  // namespace

// Called once for a table, whichever game it holds. Each field of Manager set here or in the
// builders is a handle to something that already exists by then, so a new screen should follow the
// same pattern: build it, hide it if it is not to show at once, then store its handle.
void BuildScreens(const Table& table) {
  Manager& manager = table.manager;
  AddCountdown(table);
  AddNotices(table);
  AddSpectatorScreen(table);
  // The conversation lies below the left neighbour's face. The input is only there while it is typed in,
  // and is wide enough for a sentence to show whole.
  AddChatPanel(table.hud, At(anchor::kTopLeft, {16, -96}, {440, kTouchSize}),
               At(anchor::kLeft, {16, 6}, {288, 118}));
  AddVoiceControls(table.hud, At(anchor::kTopRight, {-16, -100}, kVoiceControlsSize), manager);
  // With the extra second of fading, this one is gone after about 4.5 seconds and the poisoned one
  // after about 3.5.
  manager.DeathAnim = AddDeathScreen(table, "DeathAnim", strings::kYouWereShot, palette::kRed, 3.5f);
  manager.DeathGozAnim =
      AddDeathScreen(table, "DeathGozAnim", strings::kYouWerePoisoned, Color::Hex(0x1E4A14), 2.5f);
  AddWinScreen(table);
  AddExperienceBanner(table);
  AddWaitingScreen(table);
  AddPauseMenu(table);

  // The offer comes back as three handles, the panel and its two answers, and Manager gets each of
  // them. The last text given is the one for leaving.
  const AdOffer offer =
      AddAdOffer(table, "TimerAdPanel", strings::kAdTitle, strings::kTimerAdOffer, strings::kLeave);
  manager.ADPanel = offer.panel;
  manager.ADPanelYes = offer.yes;
  manager.ADPanelNo = offer.no;
}

}  // namespace quibbet::scenes
