#include "scenes/table/table.h"

#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "game/controls.h"

namespace quibbet::scenes {
namespace {

constexpr Vec2 kGapSize{216, 200};

// The winner, with raised fists, fills the middle of the picture from the top of the hat down, and leaves a
// narrower strip at the left edge, clear of the right fist however far it swings. Both gaps go there: the
// left one's under the chat's button, the right one's in the corner below, each content at the top of its
// gap.
constexpr float kBesideTheWinner = 184;

Vec2 BesideTheWinner(const RectTransform& rect, float side) {
  constexpr float kFromEdge = 8;
  constexpr float kBelowButtons = 176;
  constexpr float kAboveBottom = 24;
  constexpr float kRightGapsContent = 84;  // the turn's banner, all of it that shows at the end
  const Resolution window = rect.engine().Service<Screen>().window;
  const Vec2 canvas = Vec2(window.width, window.height) / CanvasScale(window);
  const float x = kFromEdge + kBesideTheWinner / 2 - canvas.x / 2;
  const float top = side < 0 ? canvas.y / 2 - kBelowButtons : kAboveBottom + kRightGapsContent - canvas.y / 2;
  return {x, top - kGapSize.y / 2};
}

// `side` is -1 for the left and 1 for the right.
Object& AddGap(Object& hud, float side, Dying dying) {
  static constexpr Vec2 kBetweenFaces{228, 122};
  static constexpr Vec2 kBesideTable{500, -150};
  Object& gap = AddGroup(hud, "Gap", Sized(kGapSize.x, kGapSize.y));
  // The frame that is being drawn is laid out already, so a move shows from the next one on.
  ShowIf(gap, [side, dying, &rect = *gap.Get<RectTransform>()] {
    const bool winner = IsShowingTheWinner();
    const Vec2 place = winner ? BesideTheWinner(rect, side)
                              : Vec2(side, 1) * (IsSpectating() ? kBesideTable : kBetweenFaces);
    const Vec2 size{winner ? kBesideTheWinner : kGapSize.x, kGapSize.y};
    const bool stays = std::exchange(rect.anchoredPosition, place) == place;
    const bool keeps = std::exchange(rect.size, size) == size;
    return stays && keeps && (dying == Dying::Shows || !IsDying());
  });
  return gap;
}

}  // namespace

Object& AddLeftGap(Object& hud, Dying dying) {
  return AddGap(hud, -1, dying);
}

Object& AddRightGap(Object& hud, Dying dying) {
  return AddGap(hud, 1, dying);
}

bool LocalPlayerLives(Manager& manager) {
  const PlayerStats* seat = manager.GetLocalPlayer();
  return seat != nullptr && !seat->Dead;
}

bool IsLocalTurn(Manager& manager) {
  const PlayerStats* seat = manager.GetLocalPlayer();
  return seat != nullptr && seat->HaveTurn;
}

bool IsSpectating() {
  const Manager* manager = Manager::Instance();
  return manager != nullptr && manager->SpectatorCameraParrent && manager->SpectatorCameraParrent->active();
}

bool IsShowingTheWinner() {
  const Manager* manager = Manager::Instance();
  return manager != nullptr && std::ranges::any_of(manager->Slots, [](const Handle<Slot>& slot) {
           return slot && slot->Cameraa && slot->Cameraa->active();
         });
}

bool IsDying() {
  Manager* manager = Manager::Instance();
  const PlayerStats* seat = manager != nullptr ? manager->GetLocalPlayer() : nullptr;
  return seat != nullptr && seat->Dead && !IsSpectating();
}

TurnPointer AddTurnPointer(Object& props) {
  // The glow must lie flat, so its object is tipped over and the needle's mount tipped back.
  Object& pointer = props.CreateChild("TurnPointer");
  pointer.SetLocalPosition({0, kTableTop + 0.002f, 0});
  pointer.SetLocalEuler({-90, 0, 0});
  auto& glow = pointer.Add<SpriteRenderer>();
  glow.size = Vec2(0.62f);
  glow.additive = true;

  Object& mount = pointer.CreateChild("Mount");
  mount.SetLocalEuler({90, 0, 0});
  props.engine().assets().Load<Model>("models/props/pointer.glb")->Instantiate(mount.CreateChild("Needle"));
  return {AddSeatDial(pointer, "Needle"), glow};
}

TouchButton& AddLiarButton(Object& parent, Manager& manager) {
  TouchButton& button = AddTouchButton(parent, "LiarButton", kLiarControl,
                                       {kLiarButton, "liar", "X", strings::kLiar, Tone::Danger});
  button.visible = button.active = false;
  GreyUnless(button, [&manager] { return IsLocalTurn(manager); });
  return button;
}

Text& AddLiarBanner(Object& parent, float lift) {
  Object& banner = Hidden(AddGroup(parent, "LiarBanner", At(anchor::kBottom, {0, lift}, {420, 130})));
  banner.Add<Entrance>(Entrance::From{.scale = 1.8f});
  AddRibbon(banner, "Ribbon", At(anchor::kTop, {0, 0}, {360, 80}), strings::kLiar);
  return AddLabel(banner, "Caller", Across(anchor::kBottom, 12, 42), "", Strong(32).Outlined().OneLine());
}

AdOffer AddAdOffer(const Table& table, std::string name, Words title, Words question, Words refusal) {
  const Dialog dialog = AddDialog(table.overlay, std::move(name), {640, 320}, title);
  AddLabel(dialog.body, "Question", Across(anchor::kTop, 0, 130), question, Body(28));
  Object& answers = AddRow(dialog.body, "Answers", Across(anchor::kBottom, 0, 76), 24);
  return {dialog.root, AddButton(answers, "ADPanelYes", Sized(260, 76), strings::kWatch, Tone::Primary, "ad"),
          AddButton(answers, "ADPanelNo", Sized(260, 76), refusal)};
}

}  // namespace quibbet::scenes
