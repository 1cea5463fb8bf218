/*
 * Builds the room browser, the dialogs for creating a room and entering its password, and the
 * service object that lists rooms. AddRoomBrowser makes the list and its two busy lines first,
 * because the host strip copies references to those lines into HostGame. The service comes last:
 * it receives the scroll view's content as the place for its rows, and BuildRoomRow as the way to
 * make one.
 */
#include "scenes/strings/rooms.h"

#include "game/comms/chat/chat_text.h"
#include "game/session/rooms/steam_lobby.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/panels.h"
#include "scenes/strings/menu.h"

namespace quibbet::scenes {
namespace {

// Applies to room names and passwords alike, since both kinds of field are made by AddField.
constexpr int kLongestEntry = 32;
constexpr float kFieldWidth = 440;

// The row comes back hidden. Whoever shows it must activate the row itself, even if its parent has
// just been shown.
Object& AddBusy(Object& parent, std::string name, const Place& place, Words text) {
  Object& row = Hidden(AddRow(parent, std::move(name), place, 14));
  AddPicture(row, "Wheel", Sized(56, 56), Art("spinner")).object().Add<Spin>();
  AddLabel(row, "Label", Sized(kFit, 40), text, Strong(26).OneLine());
  return row;
}

TextInput& AddField(Object& parent, std::string name, const Place& place, Words placeholder) {
  TextInput& input = AddInput(parent, std::move(name), place, placeholder);
  input.characterLimit = kLongestEntry;
  return input;
}

TextInput& AddPasswordField(Object& parent, const Place& place) {
  TextInput& input = AddField(parent, "passwordInput", place, strings::kPassword);
  input.masked = true;
  return input;
}

Button& AddConfirm(const Dialog& dialog) {
  return AddButton(dialog.body, "confirmBtn", At(anchor::kBottom, {0, 4}, {240, 72}), strings::kOk,
                   Tone::Primary);
}

// A caption at the left of a form's line, and a row for the line's controls at the right.
std::pair<Text&, Object&> AddLine(Object& form, Words caption) {
  // A line is 640 wide. The controls take 440 at the right and the caption's inset is 450, so
  // captions have 190 and a gap of 10. Widening kFieldWidth narrows the captions by as much.
  Object& line = AddGroup(form, "Line", Sized(640, kTouchSize));
  return {AddLabel(line, "Caption", Fill({0, 0, kFieldWidth + 10, 0}), caption,
                   Strong(26).Aligned(anchor::kLeft).OneLine()),
          AddRow(line, "Controls", At(anchor::kRight, {0, 0}, {kFieldWidth, kTouchSize}), 10)};
}

CreatePanel& AddCreatePanel(Object& parent) {
  const Dialog dialog = AddDialog(parent, "CreatePanel", {740, 560}, strings::kNewRoom);
  auto& panel = dialog.root.Add<CreatePanel>();
  Object& form = AddColumn(dialog.body, "Form", Across(anchor::kTop, -16, kFit), 20);
  const Place field = Sized(kFieldWidth, kTouchSize);
  // The caption's label is dropped here, and the field goes into the row of controls.
  panel.roomNameInput = AddField(AddLine(form, strings::kRoomName).second, "roomNameInput", field, "");

  Object& seats = AddLine(form, strings::kSeats).second;
  // The count gives the object its name, player2Btn for 2. The button's own caption is left empty
  // in favour of a larger label. Three buttons of 140 with two gaps of 10 fill the 440 of the line
  // exactly.
  const auto addCount = [&](int count) -> Button& {
    Button& button = AddButton(seats, fmt::format("player{}Btn", count), Sized(140, kTouchSize), "");
    AddLabel(button.object(), "Count", Fill(), std::to_string(count), Strong(30));
    return button;
  };
  panel.player2Btn = addCount(2);
  panel.player3Btn = addCount(3);
  panel.player4Btn = addCount(4);

  Object& access = AddLine(form, strings::kAccess).second;
  // Two buttons of 215 and a gap of 10 again make 440, so this line ends flush with the others.
  panel.publicBtn = AddButton(access, "publicBtn", Sized(215, kTouchSize), strings::kPublic);
  panel.privateBtn = AddButton(access, "privateBtn", Sized(215, kTouchSize), strings::kPrivate);
  // Here the caption is kept as well, because the panel holds both the title and the field of the
  // password line.
  const auto [passwordTitle, password] = AddLine(form, strings::kPassword);
  panel.passwordTitle = passwordTitle;
  panel.passwordInput = AddPasswordField(password, field);

  // The panel gets the artwork of the Chosen tone, so a selected option looks like chosen buttons
  // elsewhere.
  panel.btnSelectSprite = ButtonArt(Tone::Chosen);
  panel.confirmBtn = AddConfirm(dialog);
  // With no text, the wheel is all that appears, to the right of the centred confirm button.
  panel.CreatingNewRoom =
      AddBusy(dialog.body, "CreatingNewRoom", At(anchor::kBottomRight, {0, 12}, {200, 56}), "");
  panel.backBtn = dialog.AddCloseButton();
  return panel;
}

EnterPasswordPanel& AddPasswordPanel(Object& parent) {
  const Dialog dialog = AddDialog(parent, "enterPasswordPanel", {600, 360}, strings::kPassword);
  auto& panel = dialog.root.Add<EnterPasswordPanel>();
  panel.roomName = AddLabel(dialog.body, "roomName", Across(anchor::kTop, -4, 44), "", Strong(28).OneLine());
  panel.passwordInput = AddPasswordField(dialog.body, At(anchor::kTop, {0, -60}, {kFieldWidth, kTouchSize}));
  panel.incorrectPassword = AddLabel(dialog.body, "incorrectPassword", Across(anchor::kTop, -136, 36),
                                     strings::kWrongPassword, Body().Tinted(palette::kAlarm));
  panel.confirmBtn = AddConfirm(dialog);
  panel.backBtn = dialog.AddCloseButton();
  return panel;
}

// Serves as the prefab of a list entry: it receives a bare object and has to add everything, the
// RectTransform included. The components added here are what LobbyDataEntry works with.
void BuildRoomRow(Object& root) {
  root.Add<RectTransform>().size = {0, 80};
  root.Add<Image>(Art("name_plate"));
  auto& entry = root.Add<LobbyDataEntry>();
  // The inset of 300 at the right clears the other two parts: the button covers 24 to 194 from the
  // right edge, and the count 200 to 290.
  entry.lobbynameText =
      AddLabel(root, "Name", Fill({28, 0, 300, 0}), "", Strong(26).Aligned(anchor::kLeft).OneLine());
  entry.playerCountext = AddLabel(root, "Count", At(anchor::kRight, {-200, 0}, {90, 40}), "");
  Button& join =
      AddButton(root, "joinButton", At(anchor::kRight, {-24, 0}, {170, kTouchSize}), strings::kJoin);
  entry.joinButton = OnClick(join, entry, &LobbyDataEntry::JoinLobby).object();
}

// The browser's Connecting and ConnectingToRoom must be set before this call, as the strip shares
// those lines and makes none of its own.
void AddHostStrip(Object& body, const LobbyPanel& browser) {
  auto& host = AddGroup(body, "HostGame", Across(anchor::kBottom, 4, kTouchSize)).Add<HostGame>();
  // The inset of 296 is the button's 280 and a gap of 16.
  host.roomName = AddField(host.object(), "roomName", Fill({0, 0, 296, 0}), strings::kRoomName);
  host.hostBtn = AddButton(host.object(), "hostBtn", At(anchor::kRight, {0, 0}, {280, kTouchSize}),
                           strings::kHost, Tone::Primary);
  host.ConnectingLobby = browser.Connecting;
  host.ConnectingRoom = browser.ConnectingToRoom;
}

void AddRoomService(Object& canvas, Object& rows) {
  // Created in the world and not under the canvas, so hiding a panel does not switch the service
  // off.
  Object& service = canvas.engine().world().Create("SteamLobby");
  auto& list = service.Add<LobbyListManager>();
  list.lobbyDataPrefab = BuildRoomRow;
  list.lobbylistContent = rows;
  list.ConnectingScreen =
      Hidden(AddPanel(canvas, "ConnectingScreen", Fill(), {}, palette::kVeil.WithAlpha(0.9f)));
  list.ConnectingScreen->Add<Modal>();
  // Stops clicks on the veil from reaching the panels beneath it.
  list.ConnectingScreen->Get<Image>()->blocksPointer = true;
  // AddBusy hides its row, so it is switched on here; it then appears whenever the screen around
  // it does.
  AddBusy(*list.ConnectingScreen, "Busy", Fill(), strings::kConnecting).SetActive(true);

  auto& lobby = service.Add<SteamLobby>();
  // Takes the text itself out of the loaded asset, so the lobby receives plain words and not an
  // asset reference.
  lobby.bannedwords = service.engine().assets().Load<TextAsset>(kBannedWordsFile)->text;
  lobby.Subtitle = AddLabel(canvas, "Subtitle", Across(anchor::kBottom, 14, 44, kMargin), "",
                            Strong(28).Tinted(palette::kGold).Outlined());
}

}  // namespace

LobbyPanel& AddRoomBrowser(Object& canvas) {
  const Dialog dialog = AddDialog(canvas, "lobbyPanel", {1040, 560}, strings::kRooms);
  auto& browser = dialog.root.Add<LobbyPanel>();

  // The insets leave 296 at the right for the column of actions, 280 wide, and 88 at the bottom
  // for the host strip.
  Object& well = AddPanel(dialog.body, "List", Fill({0, 8, 296, 88}), Art("input_field"));
  // The lower inset of 100 keeps the rows off the note, which reaches up to 20 + 72 = 92.
  ScrollView& rooms = AddScrollView(well, "Rooms", Fill({12, 12, 12, 100}));
  // The two busy lines are 56 high and their offsets, 76 and 4, lie 72 apart, so both can show at
  // once with 16 between them.
  browser.Connecting = AddBusy(well, "Connecting", Across(anchor::kCenter, 76, 56), strings::kSearching);
  browser.ConnectingToRoom =
      AddBusy(well, "ConnectingToRoom", Across(anchor::kCenter, 4, 56), strings::kConnecting);
  AddLabel(well, "Note", Across(anchor::kBottom, 20, 72, 40), strings::kNoRoomService,
           Body(23).Tinted(palette::kMuted));

  Object& actions = AddColumn(dialog.body, "Actions", At(anchor::kTopRight, {0, -8}, {280, kFit}), 26);
  const Place action = Sized(280, kTouchSize);
  browser.HostGameBtn =
      AddButton(actions, "HostGameBtn", action, strings::kNewRoom, Tone::Secondary, "pencil");
  browser.QuickJoinBtn =
      AddButton(actions, "QuickJoinBtn", action, strings::kQuickJoin, Tone::Secondary, "people");
  browser.RefreshBtn =
      AddButton(actions, "RefreshBtn", action, strings::kRefresh, Tone::Secondary, "refresh");
  AddHostStrip(dialog.body, browser);
  browser.BackBtn = AddButton(actions, "BackBtn", action, strings::kBack, Tone::Secondary, "left");
  // This dialog has a Back button in its column where the others have a close button, so
  // cancelling is tied to Back.
  CancelWith(dialog.root, *browser.BackBtn);

  // Both dialogs are children of the canvas and not of the browser, so they do not depend on the
  // browser's object being active.
  browser.CreatePanel = AddCreatePanel(canvas);
  browser.enterPasswordPanel = AddPasswordPanel(canvas);
  AddRoomService(canvas, rooms.content->object());
  return browser;
}

}  // namespace quibbet::scenes
