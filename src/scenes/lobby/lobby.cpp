/*
 * Assembles the lobby: seats at the bar with their labels and buttons, the top bar, the start and
 * ready buttons, and the overlay shown on the way to the table. The builders create objects and
 * store handles to them in LobbyController and LobbySlot, whose methods the buttons call. Later
 * steps read those fields, so the seats must exist before the local seat is picked, and the start
 * buttons before the first selection is set. A separate builder gives a player object its puppets
 * and its character design panel.
 */
#include "scenes/lobby/lobby.h"

#include "game/session/custom_network_manager.h"
#include "scenes/cast.h"
#include "scenes/chat_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/loading.h"
#include "scenes/promotion_banner.h"
#include "scenes/puppet/puppet.h"
#include "scenes/strings/lobby.h"
#include "scenes/tavern.h"

namespace quibbet::scenes {
namespace {

// Needs a tavern mark for each number below it, Lobby0 to Lobby3.
constexpr int kStools = 4;
constexpr float kPlateWidth = 180;
constexpr Vec2 kStartSize{396, 92};

Object& AddWorldLabel(Object& seat, std::string name, Vec3 position) {
  Object& label = seat.CreateChild(std::move(name));
  label.SetLocalPosition(position);
  label.Add<WorldCanvas>().navigable = true;
  return label;
}

Object& AddAdMark(Object& button) {
  Object& mark = AddPanel(button, "AdMark", At(anchor::kTopRight, {10, 10}, {40, 40}), Art("round_danger"));
  AddPicture(mark, "Icon", Fill(9), Icon("ad"));
  return mark;
}

// Offline the human's own change may cost an ad. A bot's control only names its character: the bots choose
// their own, so the seat's online change, which does nothing offline, is all it runs.
void ChangeSkin(LobbyController& lobby, LobbySlot& seat) {
  // The local seat is looked up at the press, not when the button is built, because AddSeat runs
  // before localPlayerLobbySlot is set.
  if (CustomNetworkManager::isOfflineMode() && &seat == lobby.localPlayerLobbySlot.Get()) {
    lobby.ChangeSkinAD();
  } else {
    seat.ChangeSkin();
  }
}

// Shown as a caption that takes no press, without the sign of a change.
void MakeInert(LobbySlot& seat) {
  Object& select = *seat.SelectChar;
  select.Get<Button>()->interactable = false;
  // The name must stay the same as that of the picture AddSeat puts on the button.
  select.Require("Icon").SetActive(false);
}

void AddNamePlate(LobbySlot& seat) {
  Object& plate = AddPanel(AddWorldLabel(seat.object(), "Overhead", {0, 1.92f, 0}), "Plate",
                           Sized(kPlateWidth, 52), Art("name_plate"));
  seat.NameText = AddLabel(plate, "NameText", Fill({20, 4, 20, 4}), "", Strong(24).OneLine());
  seat.ReadyIcon = AddPanel(plate, "ReadyIcon", At(anchor::kTop, {0, 22}, {32, 32}), Art("round_chosen"));
  AddPicture(*seat.ReadyIcon, "Icon", Fill(7), Icon("check"));
  // Raised by its own height, so the button stands on the plate's top edge instead of covering the
  // name.
  Button& kick = AddIconButton(plate, "KickB", At(anchor::kTopRight, {0, kTouchSize}, Vec2(kTouchSize)),
                               "close", Tone::Danger);
  seat.KickB = OnClick(kick, seat, &LobbySlot::Kick);
}

LobbySlot& AddSeat(Object& stool, LobbyController& lobby) {
  // The seat is not yet in SpawnSlots, so the count plus one numbers it: the stool marked Lobby0
  // gets Slot1.
  auto& seat = stool.CreateChild(fmt::format("Slot{}", lobby.SpawnSlots.size() + 1)).Add<LobbySlot>();
  AddNamePlate(seat);
  Object& foot = AddWorldLabel(seat.object(), "Underfoot", {0, -0.35f, 0.1f});
  Button& select = AddButton(foot, "SelectChar", Sized(kPlateWidth, 78), "");
  // The lambda keeps references, so the controller has to outlive the button's use.
  select.onClick.Add(seat, [&lobby, &seat] { ChangeSkin(lobby, seat); });
  AddPicture(select.object(), "Icon", At(anchor::kRight, {-10, 1}, {26, 26}), Icon("refresh"),
             palette::kGold);
  // Wide enough for a name of six Chinese characters on one line, which would otherwise leave the last alone.
  seat.CharNameText =
      AddLabel(select.object(), "CharNameText", Fill({10, 7, 38, 10}), "", Title(21).Tinted(palette::kIvory));
  seat.SelectChar = Hidden(select.object());
  return seat;
}

void AddStartButtons(Object& menu, LobbyController& lobby) {
  const Place corner = At(anchor::kBottomRight, {-kMargin, 20}, kStartSize);
  const Place whole = Sized(kStartSize.x, kStartSize.y);

  // Host and guest groups take the same corner and both start hidden; the controller gets a handle
  // to each.
  Object& host = Hidden(AddGroup(menu, "StartButtonParrent", corner));
  Button& start = AddButton(host, "StartButtonActive", whole, strings::kStartMatch, Tone::Primary);
  OnClick(start, lobby, &LobbyController::StartGame, std::string(kTableScene));
  // Has the same rectangle as the active button, so that swapping the two moves nothing on the
  // screen.
  Button& waiting = AddButton(host, "StartButtonPassive", whole, strings::kWaitingForPlayers);
  waiting.interactable = false;
  lobby.StartButtonParrent = host;
  lobby.StartButtonActive = start.object();
  lobby.StartButtonPassive = waiting.object();
  lobby.ADImage = AddAdMark(start.object());

  Object& guest = Hidden(AddGroup(menu, "ReadyButtonParrent", corner));
  // Both ready buttons call setReady and share one place. Their width of 304 and the edit button's
  // 84 leave a gap of 8 in the corner's 396.
  const auto addReady = [&](std::string name, Words caption, Tone tone) -> Object& {
    Button& button =
        AddButton(guest, std::move(name), At(anchor::kRight, {0, 0}, {304, kStartSize.y}), caption, tone);
    return OnClick(button, lobby, &LobbyController::setReady).object();
  };
  lobby.ReadyButtonParrent = guest;
  lobby.ReadyButton = addReady("ReadyButton", strings::kIsReady, Tone::Chosen);
  lobby.NotReadyButton = addReady("NotReadyButton", strings::kGetReady, Tone::Primary);
  OnClick(AddIconButton(guest, "EditButton", At(anchor::kLeft, {0, 0}, {84, 84}), "mask"), lobby,
          &LobbyController::setEditMode);
}

void AddTopBar(Object& menu, LobbyController& lobby) {
  Button& leave =
      AddIconButton(menu, "LeaveButton", At(anchor::kTopLeft, {kMargin, -kMargin}, Vec2(kTouchSize)), "left");
  AddLabel(leave.object(), "Label", Across(anchor::kBottom, -28, 28, -20), strings::kLeave,
           Strong(21).Outlined().OneLine());
  OnClick(leave, lobby, &LobbyController::ReturnMenu);
  menu.engine().Service<EventSystem>().onCancel.Add(leave, [&leave] {
    // Esc takes the same path as a press, and does nothing while the button can't be used.
    if (leave.usable()) {
      leave.onClick();
    }
  });

  Object& room = AddRow(menu, "Room", At(anchor::kTopLeft, {212, -kMargin}, {kFit, kTouchSize}), 10);
  AddLabel(room, "Caption", Sized(kFit, 40), strings::kRoomNumber, Title(28).Outlined().OneLine());
  lobby.LoobyIdText = AddLabel(room, "LoobyIdText", Sized(kFit, 40), "", Strong(28).Outlined().OneLine());
  OnClick(AddIconButton(room, "CopyButton", Sized(kTouchSize, kTouchSize), "copy"), lobby,
          &LobbyController::CopyText);
  // Built offline too, so that LoobyIdText refers to a label, and then merely hidden.
  room.SetActive(!CustomNetworkManager::isOfflineMode());

  // The notice stands beside the banner's foot, clear of the name plates and of the skin buttons.
  constexpr Vec2 kBannerCorner{-448, -14};
  // The notice's top lies at -14 + 26 - the banner's height, so its foot, 26 lower, is level with
  // the banner's. Its right edge is 8 units left of the banner.
  constexpr Vec2 kNoticeSize{kBannerSize.x, 26};
  AddPromotionBanner(
      menu, At(anchor::kTopRight, kBannerCorner, kBannerSize),
      At(anchor::kTopRight, kBannerCorner + Vec2(-kBannerSize.x - 8, kNoticeSize.y - kBannerSize.y),
         kNoticeSize));
}

void AddLoading(World& world, LobbyController& lobby) {
  lobby.Loading = AddLoadingScreen(world);
  // The screen stays active but transparent, unlike the one in AddSceneLoader, so showing it is a
  // matter of this group's alpha and pointer flag.
  auto& overlay = lobby.Loading->Add<CanvasGroup>();
  overlay.alpha = 0;
  overlay.blocksPointer = false;
  // Once shown, it keeps the keys as well as the pointer from the lobby under it, Esc included: the table is
  // on its way. Until then it is faded out, and keeps nothing.
  lobby.Loading->Add<Modal>().onCancel = [] {};
  // Reaches 70 units either way from -24, so from 46 down to -94, which keeps it between the logo
  // and the wheel.
  lobby.TipText =
      AddLabel(*lobby.Loading, "TipText", At(anchor::kCenter, {0, -24}, {940, 140}), "", Body(30));
}

}  // namespace

void BuildLobbyScene(World& world) {
  const Tavern tavern = BuildTavern(world);
  tavern.FaceTheBar();
  AddMusic(world, "menu");
  AddFonts(world);

  auto& lobby = world.Create("LobbyController").Add<LobbyController>();
  for (int stool = 0; stool < kStools; ++stool) {
    lobby.SpawnSlots.emplace_back(AddSeat(tavern.Mark(fmt::format("Lobby{}", stool)), lobby));
  }
  lobby.localPlayerLobbySlot = lobby.SpawnSlots.front();
  if (CustomNetworkManager::isOfflineMode()) {
    // Offline the first seat is the human's, and seats 1 to 3 are bots.
    for (std::size_t bot = 1; bot < lobby.SpawnSlots.size(); ++bot) {
      MakeInert(*lobby.SpawnSlots[bot]);
    }
  }
  // Comes after the local seat is chosen, since the mark hangs on that seat's button.
  lobby.ADImageChangeSkin = AddAdMark(*lobby.localPlayerLobbySlot->SelectChar);

  Object& menu = AddGroup(AddCanvas(world, "Canvas"), "UIMenu");
  lobby.UIMenu = menu;
  AddTopBar(menu, lobby);
  AddTableChoice(menu, lobby);
  AddChatPanel(menu, At(anchor::kTopLeft, {116, -kMargin}, {400, kTouchSize}),
               At(anchor::kTopLeft, {116, -100}, {400, 116}));
  AddStartButtons(menu, lobby);
  AddLoading(world, lobby);
  menu.engine().Service<EventSystem>().firstSelected = lobby.StartButtonActive;
}

void AddLobbyLook(PlayerObjectController& player) {
  Object& look = player.object().CreateChild("Look");
  for (int skin = 0; skin < kPuppetSkins; ++skin) {
    // Appended in skin order, so an index into Skins is the skin number.
    player.Skins.emplace_back(AddShowPuppet(look, skin));
  }

  Object& design = Hidden(look.CreateChild("CharDesign"));
  design.Add<Canvas>(1);
  Object& column = AddColumn(design, "Buttons", At(anchor::kRight, {-kMargin, 0}, {kStartSize.x, kFit}), 12);
  const Place entry = Sized(kStartSize.x, 76);
  OnClick(AddButton(column, "NextSkinButton", entry, strings::kNextCharacter, Tone::Secondary, "refresh"),
          player, &PlayerObjectController::SetSkin);
  Button& done = AddButton(column, "DoneButton", entry, strings::kOk, Tone::Primary);
  // Ties cancelling the panel to the Done button, so both ways out run CloseEditMode.
  CancelWith(design, OnClick(done, player, &PlayerObjectController::CloseEditMode));
  player.CharDesign = design;
}

}  // namespace quibbet::scenes
