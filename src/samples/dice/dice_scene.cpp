/*
 * Builds the dice scene in the tavern: a walled board with two dice, and beside it a panel with
 * the roll button and the result texts. Each die is a physics body whose child picture is drawn by
 * procedural clips, so the motion and the face shown are independent of each other. The
 * controller's triggers are the names that DieRoller2D fires, and the panel reaches the dice only
 * through the DiceRoller2D on the board.
 */
#include "samples/dice/dice_roller_2d.h"
#include "samples/samples.h"
#include "scenes/kit/kit.h"
#include "scenes/tavern.h"

namespace quibbet::samples {
namespace {

using namespace scenes;

constexpr float kDieSize = 120;
constexpr Vec2 kBoardSize{560, 672};
// The board's lower edge is at -672 / 2 = -336, so the floor's surface lies 54 above it.
constexpr float kFloorLevel = -282;  // from the board's centre

// Expects the face picture to be the die's first child, as AddDie makes it.
void ShowFace(Object& die, int face, float degrees) {
  Object& picture = *die.Child(0);
  picture.Get<Image>()->sprite = Art(fmt::format("die_{}", face));
  picture.SetLocalEuler({0, 0, degrees});
}

// The body stays upright; only its picture tumbles, and rocks to rest.
AnimatorController DieController() {
  constexpr float kTumbleTime = 0.54f;
  constexpr float kSettleTime = 0.35f;
  AnimatorController controller;
  auto& layer = controller.Trigger(DieRoller2D::RollingAnimation.text).AddLayer("Die").Empty("Still");
  layer.Loop("Tumble", AnimationClip::Procedural("Tumble", kTumbleTime, [](Object& die, float time) {
               const float share = time / kTumbleTime;
               // The remainder wraps the end of the loop back to face 1, as there is no seventh
               // picture. Halfway, at 0.27 s, share is 0.5, which gives 3 % 6 + 1 = face 4, turned
               // by -180 degrees.
               ShowFace(die, static_cast<int>(share * DieRoller2D::kFaces) % DieRoller2D::kFaces + 1,
                        -360 * share);
             }));
  layer.FromAny("Tumble").If(DieRoller2D::RollingAnimation).Fade(0);
  // `face` runs in step with ResultAnimations, and each clip captures its own copy, so "LandOn1"
  // always settles on die_1.
  for (int face = 1; const AnimatorName& landing : DieRoller2D::ResultAnimations) {
    controller.Trigger(landing.text);
    layer.Once(landing.text,
               AnimationClip::Procedural("Settle", kSettleTime, [face](Object& die, float time) {
                 // `left` falls from 1 to 0 and shrinks the swing with it: the picture starts at
                 // 14 * cos(9), about -12.8 degrees, and ends at exactly 0.
                 const float left = 1 - time / kSettleTime;
                 ShowFace(die, face, 14 * left * std::cos(9 * left));
               }));
    layer.FromAny(landing).If(landing).Fade(0);
    ++face;
  }
  return controller;
}

Rigidbody2D& AddBody(Object& board, std::string name, Vec2 centre, Vec2 size, float bounciness = 0) {
  Object& object = AddGroup(board, std::move(name), Sized(size.x, size.y));
  object.SetLocalPosition({centre, 0});
  return object.Add<Rigidbody2D>(size, bounciness);
}

// There is no ceiling: a die that touched one slowly would come to rest there.
void AddFloorAndWalls(Object& board) {
  constexpr float kThickness = 24;
  // Centred half its thickness below the floor level, at -294, so that its upper side is at -282,
  // where the dice stand.
  Rigidbody2D& floor =
      AddBody(board, "Floor", {0, kFloorLevel - kThickness / 2}, {kBoardSize.x - 64, kThickness});
  floor.SetKinematic(true);
  floor.object().Add<Image>(Art("slider_fill"));
  // The walls are centred on the board's edges at -280 and 280, so their inner sides are at -268
  // and 268.
  for (const float side : {-0.5f, 0.5f}) {
    AddBody(board, "Wall", {side * kBoardSize.x, 0}, {kThickness, kBoardSize.y}).SetKinematic(true);
  }
}

// `face` is only the picture shown before the first roll; the die's Result() is still 0 then. The
// centre is half a die above the floor, at -222, so the die starts out standing on it.
DieRoller2D& AddDie(Object& board, float x, int face) {
  constexpr float kBounciness = 0.6f;
  Object& die = AddBody(board, "Die", {x, kFloorLevel + kDieSize / 2}, Vec2(kDieSize), kBounciness).object();
  AddPicture(die, "Face", Fill(-8), Art(fmt::format("die_{}", face)));
  die.Add<Animator>(die.engine().assets().Make<AnimatorController>("samples/die", DieController));
  die.Add<AudioSource>();
  die.Add<RandomAudioClipPlayer>()._clips = {Sound("sfx/die_hit_1"), Sound("sfx/die_hit_2"),
                                             Sound("sfx/die_hit_3")};
  return die.Add<DieRoller2D>();
}

void AddControls(Object& canvas, DiceRoller2D& roller) {
  Object& panel =
      AddPanel(canvas, "Controls", At(anchor::kCenter, {310, 0}, {480, 380}), Art("panel_parchment"));
  AddRibbon(panel, "Ribbon", At(anchor::kTop, {0, 26}, {380, 80}), "Dice Roller");
  auto& controls = panel.Add<DiceRollerUI>();
  controls._diceRoller = roller;
  controls._resultsText =
      AddLabel(panel, "Results", Across(anchor::kTop, -84, 70), "", Title(48).Tinted(palette::kInk));
  controls._doublesText =
      AddLabel(panel, "Doubles", Across(anchor::kTop, -156, 60), "", Title(42).Tinted(palette::kRed));
  controls._rollButton =
      AddButton(panel, "Roll", At(anchor::kBottom, {0, 48}, {280, 88}), "Roll", Tone::Primary, "dice");
  panel.Add<Modal>().firstSelected = controls._rollButton;
}

void BuildDiceScene(World& world) {
  BuildTavern(world).AddCamera("WaitingCamera");
  Object& canvas = AddCanvas(world, "Canvas");
  Object& board = AddPanel(canvas, "Board", At(anchor::kCenter, {-270, 0}, kBoardSize), Art("panel_wood"));
  AddFloorAndWalls(board);
  auto& roller = board.Add<DiceRoller2D>();
  // The dice are 120 wide, so they cover -165 to -45 and 45 to 165, with a gap of 90 between them.
  roller._dice = {AddDie(board, -105, 5), AddDie(board, 105, 2)};
  AddControls(canvas, roller);
}

}  // namespace

void SetUpDiceSample(Engine& engine) {
  engine.scenes().Register("Dice", BuildDiceScene);
  engine.scenes().LoadNow("Dice");
}

}  // namespace quibbet::samples
