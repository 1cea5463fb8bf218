/*
 * Sets up what only the roulette table has: its referee, the revolver that spins in the middle,
 * the colliders for loose parts and the local player's display. The display's parts poll LocalSeat
 * and use its result without a null test, which holds because they lie under one group that is
 * shown only while there is such a seat. The spin is driven by the animator's integer "Player",
 * where 0 means still and any other value is the seat's index plus one.
 */
#include "scenes/table/roulette_table.h"

#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/tween.h"
#include "game/frontend/widgets/dialog_ui.h"
#include "game/tables/roulette/roulette_game_manager.h"
#include "game/tables/roulette/roulette_game_play.h"
#include "scenes/strings/roulette.h"

namespace quibbet::scenes {
namespace {

using SeatTest = bool (*)(const RouletteGamePlay&);

/// The living human at this screen, when this is the table that is played.
const RouletteGamePlay* LocalSeat() {
  // Null once the match has ended, without a local player, after that player's death, or when
  // their seat has no RouletteGamePlay.
  Manager& manager = *Manager::Instance();
  const PlayerStats* stats = manager.GameEnd ? nullptr : manager.GetLocalPlayer();
  return stats != nullptr && !stats->Dead ? stats->object().Get<RouletteGamePlay>() : nullptr;
}

// For objects under "RouletteHud" only: the seat is dereferenced unchecked, and that group's own
// test is what guarantees it.
void ShowWhile(Object& object, SeatTest test) {
  ShowIf(object, [test] { return test(*LocalSeat()); });
}

// What the flying parts and the ragdoll come to rest on.
void AddObstacles(Object& room) {
  constexpr float kTableRadius = 0.72f;
  constexpr float kTopThickness = 0.08f;
  // Sunk by half its thickness, so that the upper face and not the middle lies at kTableTop. The
  // ground below is lowered by half its height for the same reason, which puts its surface at 0.
  room.CreateChild("TableTop")
      .Add<Collider>(Collider::Cylinder{kTableRadius, kTopThickness},
                     Pose{{0, kTableTop - kTopThickness / 2, 0}});
  room.CreateChild("Ground").Add<Collider>(Collider::Box{{12, 1, 12}}, Pose{{0, -0.5f, 0}});
}

// Makes one state for each seat, all entered from "Still". The clips are computed, so the end pose
// comes straight from TowardsSeat.
AnimatorController RevolverSpin() {
  constexpr float kSpinTime = 4.6f;
  constexpr float kTurns = 6;
  AnimatorController controller;
  auto& spin = controller.Integer("Player").AddLayer("Spin").Empty("Still");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string state = fmt::format("ToSeat{}", seat);
    spin.Once(state, AnimationClip::Procedural(state, kSpinTime, [seat](Object& prop, float time) {
                // Degrees still to turn. It begins at 2160, is down to 270 at half time, since the
                // easing has then covered 0.875, and reaches 0 at the end, so the barrel stops
                // exactly on the seat.
                const float toGo = 360 * kTurns * (1 - Eased(Ease::OutCubic, time / kSpinTime));
                prop.Child(0)->SetLocalRotation(TowardsSeat(seat) * FromEuler({0, toGo, 0}));
              }));
    // Shifted by one to keep 0 free for standing still: seat 2 waits for the value 3.
    spin.From("Still", state).IfEqual("Player", seat + 1).Fade(0);
  }
  return controller;
}

// The referee sets the spin off on the server only. The other peers take their cue from the active seat.
class SpinToActiveSeat : public Component {
  // Runs whenever the prop is switched on, so the active seat must be set before that. A slot
  // outside the table gives 0 and leaves the revolver still.
  void OnEnable() override {
    const int seat = Manager::Instance()->ActivePlayerSlot;
    object().Get<Animator>()->SetInteger("Player", seat >= 0 && seat < kSeatCount ? seat + 1 : 0);
  }
};

Object& AddRevolverProp(World& world) {
  Object& prop = Hidden(world.Create("TableRevolver"));
  prop.SetLocalPosition({0, kTableTop + 0.036f, 0});
  prop.SetLocalScale(Vec3(1.4f));
  // Two levels on purpose: the clip overwrites the rotation of "Spinner", which must remain the
  // prop's first child, while "Revolver" keeps the tilt and offset that lay it flat.
  Object& model = prop.CreateChild("Spinner").CreateChild("Revolver");
  model.SetLocalEuler({0, 0, 86});
  model.SetLocalPosition({0.06f, 0, -0.07f});  // it turns on its cylinder

  AssetLibrary& assets = prop.engine().assets();
  assets.Load<Model>("models/props/revolver.glb")->Instantiate(model);
  prop.Add<Animator>(assets.Make<AnimatorController>("table/revolver", RevolverSpin));
  prop.Add<SpinToActiveSeat>();
  return prop;
}

Text& AddDialogLine(Object& lines, std::string_view key) {
  Object& row = AddPanel(lines, "Row", Sized(320, 56), Art("panel_dark"));
  AddKeyCap(row, anchor::kLeft, {14, 0}, key);
  return AddLabel(AddGroup(row, "Inset", Fill({60, 0, 14, 0})), "Line", Fill(), "",
                  Strong(24).Aligned(anchor::kLeft).OneLine());
}

DialogUI& AddDialogPanel(Object& hud) {
  auto& dialog = hud.Add<DialogUI>();
  Object& lines = Hidden(AddColumn(hud, "Dialog", At(anchor::kBottomLeft, {kMargin, 96}, {320, kFit}), 8));
  lines.Add<Entrance>(Entrance::Slide({-40, 0}));
  dialog.parent = lines;
  dialog.Dialog1 = AddDialogLine(lines, "1");
  dialog.Dialog2 = AddDialogLine(lines, "2");
  dialog.Dialog3 = AddDialogLine(lines, "3");
  Object& blur = Hidden(AddPanel(lines, "Blur", Fill(), Art("panel_dark"), {1, 1, 1, 0.8f}));
  // Without this the column would stack it as a fourth row instead of letting it cover the three
  // lines.
  blur.Get<RectTransform>()->ignoreStack = true;
  dialog.Blur = blur.Get<Image>();
  return dialog;
}

// `keys` may be empty, which leaves the words alone in the row.
void AddKeyHint(Object& hud, float height, std::initializer_list<std::string_view> keys, Words words,
                SeatTest shown) {
  Object& row =
      AddRow(hud, "Hint", At(anchor::kBottomRight, {-kMargin, height}, {700, 40}), 8, anchor::kRight);
  AddLabel(row, "Words", Sized(kFit, 40), words, Strong(23).Outlined().OneLine());
  for (const std::string_view key : keys) {
    AddKeyCap(row, anchor::kCenter, {0, 0}, key);
  }
  ShowWhile(row, shown);
}

// The pull and cover hints share one height because one needs the turn and the other its absence.
// The aim hint can show together with the pull hint and so sits 44 higher.
void AddKeyHints(Object& hud) {
  AddKeyHint(hud, kMargin, {}, strings::kHoldToPull,
             [](const RouletteGamePlay& seat) { return seat.playerStats->HaveTurn.value(); });
  AddKeyHint(hud, kMargin + 44, {"A", "W", "D"}, strings::kAim,
             [](const RouletteGamePlay& seat) { return seat.playerStats->HaveTurn && seat.SecondFire; });
  AddKeyHint(hud, kMargin, {"Space"}, strings::kCover, [](const RouletteGamePlay& seat) {
    return !seat.playerStats->HaveTurn && CanCover(seat.playerStats->Health);
  });
}

void AddOwnStatus(Object& hud) {
  Object& lives =
      AddPanel(hud, "Lives", At(anchor::kBottomLeft, Vec2(kMargin), {160, 56}), Art("panel_dark"));
  AddLives(lives, 34, [] { return LocalSeat()->playerStats->Health.value(); });

  Object& disc = AddPanel(AddGroup(AddRightGap(hud), "Place", InGap(96, 88)), "Countdown", Sized(88, 88),
                          Art("round_secondary"));
  Text& seconds = AddLabel(disc, "Seconds", Sized(72, 72), "", Strong(42).Outlined().OneLine());
  // The test also writes the seconds, so the number is fresh whenever the disc is shown.
  ShowIf(disc, [&seconds] {
    seconds.SetText(WholeSeconds(Manager::Instance()->CountDown));
    return LocalSeat()->playerStats->HaveTurn.value();
  });
}

}  // namespace

// Each faint heart is always there, with a bright one laid over it while its index is below the
// count: with 2 lives, hearts 0 and 1 are lit. Zero or less lights none. The callback is copied
// into each test, so the caller may pass a temporary.
void AddLives(Object& parent, float size, const std::function<int()>& lives) {
  Object& row = AddRow(parent, "Marks", Fill(), size / 4);
  for (int life = 0; life < PlayerStats::kFullHealth; ++life) {
    Object& lost =
        AddPicture(row, "Lost", Sized(size, size), Icon("heart"), palette::kIvory.WithAlpha(0.2f)).object();
    ShowIf(AddPicture(lost, "Life", Fill(), Icon("heart"), palette::kAlarm).object(),
           [lives, life] { return life < lives(); });
  }
}

void BuildRouletteTable(const Table& table) {
  auto& referee = table.manager.object().Add<RouletteGameManager>();
  table.manager.RouletteGame = referee;
  referee.Revolver = AddRevolverProp(table.world);
  AddObstacles(table.tavern.room);

  Object& hud = AddGroup(table.hud, "RouletteHud");
  ShowIf(hud, [] { return LocalSeat() != nullptr; });  // all below may count on that seat
  table.manager.dialogUI = AddDialogPanel(hud);
  AddKeyHints(hud);
  AddOwnStatus(hud);
}

}  // namespace quibbet::scenes
