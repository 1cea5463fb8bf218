/*
 * Builds the dice table: a disabled referee on the manager's object, a hidden world group with the
 * turn pointer and the bid marker, and a hidden HUD. The builders store labels, icons and groups
 * in the referee's or manager's fields, so that the rules can fill and switch them. What follows
 * from state alone, such as the banner's caption, the hearts and the place of the liar button, is
 * worked out by callbacks. The referee must be in the manager before the turn banner and the
 * controls are built, since both fetch it from there.
 */
#include "scenes/table/dice_table.h"

#include "engine/render/model.h"
#include "game/controls.h"
#include "game/tables/dice/dice_game_play_manager.h"
#include "scenes/table/table.h"

namespace quibbet::scenes {
namespace {

// A number of dice of one face: "3 x" and the face's icon.
struct Amount {
  Text& count;
  Image& face;
};

// The height sets the whole size: the text takes 0.78 of it, so 58 gives type of about 45 and 32
// about 25. Braces evaluate from left to right, which puts the count before the face in the row.
Amount AddAmount(Object& row, float height, Color color) {
  return {AddLabel(row, "Count", Sized(kFit, height), "", Strong(height * 0.78f).Tinted(color).OneLine()),
          AddPicture(row, "Face", Sized(height, height), Art("die_1"))};
}

Text& AddHeading(Object& panel, Words words, Color color = palette::kMuted) {
  return AddLabel(panel, "Heading", Across(anchor::kTop, -10, 26, 12), words,
                  Body(20).Tinted(color).OneLine());
}

void AddStandingBid(Object& hud, DiceGamePlayManager& referee) {
  Object& panel =
      Hidden(AddPanel(AddLeftGap(hud, Dying::Shows), "StandingBid", InGap(0, 172), Art("panel_parchment")));
  panel.Add<Entrance>(Entrance::kFade);
  Object& inside = AddGroup(panel, "Inside", Fill(13));
  AddHeading(inside, strings::kStandingBid, palette::kSepia);
  const Amount bid = AddAmount(AddRow(inside, "Bid", Across(anchor::kCenter, 0, 58), 8), 58, palette::kInk);
  referee.LastDiceCount = bid.count;
  referee.LastDiceIcon = bid.face;
  referee.LastDiceNameText = AddLabel(inside, "Bidder", Across(anchor::kBottom, 8, 28, 12), "",
                                      Strong(22).Tinted(palette::kInk).OneLine());

  referee.LastDiceUI = panel.Add<Animation>();
  referee.LastDiceUI->playOnEnable = true;
  // The scale is 1.2 at the start, 1.1 at half progress and 1 at the end, so the clip leaves the
  // panel at its normal size.
  referee.LastDiceUI->clip = AnimationClip::Procedural("NewBid", 0.3f, [](Object& root, float time) {
    root.SetLocalScale(Vec3(1.2f - 0.2f * Progress(time, 0, 0.3f)));
  });
}

void AddTurnBanner(Object& hud, Manager& manager) {
  Object& banner = AddPanel(AddRightGap(hud, Dying::Shows), "TurnBanner", InGap(0, 84), Art("panel_dark"));
  banner.Add<Entrance>(Entrance::kFade);
  Text& name = AddLabel(banner, "Name", Across(anchor::kTop, -6, 38, 10), "", Title(30).OneLine());
  Text& caption = AddLabel(banner, "Caption", Across(anchor::kBottom, 6, 40, 10), "", Title(30).OneLine());
  manager.DiceGame->TurnNameText = name;
  // The referee's own word for "your" is Chinese in every language, so on the own turn the caption leads.
  // The banner stays between turns with the seat that is to move next, and then says nothing of thinking.
  RestyleWhenDrawn(banner, [&manager, &name, &caption] {
    const bool own = IsLocalTurn(manager);
    caption.SetText(own                       ? Words(strings::kYourBid)
                    : manager.AnyoneHasTurn() ? Words(strings::kIsThinking)
                                              : "");
    // On the own turn the caption borrows whatever colour the name has at that moment, so the two
    // lines match.
    caption.style.color = own ? name.style.color : palette::kMuted;
    // Both sizes are set in both cases, because the same two labels serve every turn and would
    // otherwise keep the sizes of the last one.
    caption.style.size = own ? 32 : 21;
    name.style.size = own ? 21 : 30;
  });
}

void AddTally(Object& hud, DiceGamePlayManager& referee) {
  Object& holder = AddGroup(AddRightGap(hud, Dying::Shows), "Totaling", InGap(0, 160));
  referee.Totaling = AddSeatDial(holder, "Tally");
  Object& panel = Hidden(AddPanel(holder, "Panel", Fill(), Art("panel_dark")));
  panel.Add<Entrance>(Entrance::kPop);
  AddHeading(panel, strings::kCounted);
  // Measured from the top of the 160 high panel, the heading takes 10 to 36, this row 40 to 98 and
  // the last shown amount 114 to 146; a taller row needs a taller holder.
  const Amount total =
      AddAmount(AddRow(panel, "Total", Across(anchor::kTop, -40, 58), 8), 58, palette::kIvory);
  referee.TotalingText = total.count;
  referee.TotalingZar = total.face;

  Object& last = AddGroup(panel, "LastShown", Across(anchor::kBottom, 14, 32, 12));
  referee.ShowsText =
      AddLabel(last, "Name", Fill({0, 0, 72, 0}), "", Body(21).Aligned(anchor::kLeft).OneLine());
  const Amount shown = AddAmount(AddRow(last, "Amount", Fill(), 4, anchor::kRight), 32, palette::kIvory);
  referee.ShowsDiceCount = shown.count;
  referee.ShowsDice = shown.face;
}

// The bid once more, in the middle of the table, for a player who has turned to look at something.
void AddBidMarker(Object& props, DiceGamePlayManager& referee) {
  Object& marker = AddWorldCanvas(props, "BidMarker", {0, kTableTop + 0.06f, 0});
  // Comes with the bid and goes at the call. Unlike the HUD's displays, it is also hidden while
  // the player is dying.
  ShowIf(marker, [&referee] { return referee.BetPlaced && !referee.CalledLiar && !IsDying(); });
  Object& row = AddRow(marker, "Row", Sized(kFit, 44), 8);
  row.Add<Image>(Art("panel_dark"));
  row.Get<Stack>()->padding = {14, 0, 10, 0};
  referee.LastDiceNameText2 =
      AddLabel(row, "Bidder", Sized(kFit, 32), "", Body(20).Tinted(palette::kMuted).OneLine());
  const Amount bid = AddAmount(row, 32, palette::kGold);
  referee.LastDiceCount2 = bid.count;
  referee.LastDiceIcon2 = bid.face;
}

// Gives back the name's label, but the hidden object is the banner around it: to announce a loser,
// the banner has to be switched on as well as the text set.
Text& AddLoserBanner(Object& hud) {
  Object& banner =
      Hidden(AddPanel(AddRightGap(hud, Dying::Shows), "LoserBanner", InGap(0, 156), Art("panel_dark")));
  banner.Add<Entrance>(Entrance::kPop);
  AddPicture(banner, "Icon", At(anchor::kTop, {0, -12}, Vec2(56)), Icon("poison"), Color::Hex(0x8FE05A));
  AddLabel(banner, "Fate", Across(anchor::kBottom, 12, 28, 10), strings::kDrinksPoison, Body(22).OneLine());
  return AddLabel(banner, "Name", Across(anchor::kBottom, 42, 42, 10), "", Title(32).OneLine());
}

// A value between the two keys that step it.
Object& AddStepper(Object& parent, std::string name, float bottom, const TouchFace& down,
                   const TouchFace& up) {
  // The panel is 276 wide and each key takes 76 plus 4 from the edge, which leaves 116 in the
  // middle for the value that the caller adds to the returned panel.
  Object& stepper =
      AddPanel(parent, name, At(anchor::kBottomLeft, {kMargin, bottom}, {276, 84}), Art("panel_dark"));
  AddTouchButton(stepper, name + "Down", At(anchor::kLeft, {4, 0}, Vec2(76)), down);
  AddTouchButton(stepper, name + "Up", At(anchor::kRight, {-4, 0}, Vec2(76)), up);
  return stepper;
}

void AddBiddingControls(Object& controls, DiceGamePlayManager& referee) {
  Object& holder = AddGroup(controls, "Bidding");
  Object& own = AddGroup(holder, "OwnTurn");
  own.Add<Entrance>(Entrance::Slide({0, -30}));
  referee.Dice = AddOnSwitch(holder, own);

  // This stepper fills the heights 124 to 208, between the face stepper and the panel of lives
  // that starts at 224, so moving one means checking the others.
  Object& count = AddStepper(own, "Count", 124, {kDownButton, "down", "S"}, {kUpButton, "up", "W"});
  Object& number = AddRow(count, "Number", Fill(), 4);
  referee.BetText = AddLabel(number, "Value", Sized(kFit, 60), "", Strong(48).OneLine());
  AddLabel(number, "Times", Sized(kFit, 60), "x", Strong(32).Tinted(palette::kMuted).OneLine());
  Object& face = AddStepper(own, "Face", kMargin, {kLeftButton, "left", "A"}, {kRightButton, "right", "D"});
  referee.DiceIcon = AddPicture(face, "Value", Sized(62, 62), Art("die_1"));
  AddTouchButton(own, "BidButton", kMainControl, {kPlayButton, "dice", "E", strings::kBid, Tone::Primary});
}

void AddControls(Object& hud, Manager& manager) {
  DiceGamePlayManager& referee = *manager.DiceGame;
  Object& controls = AddGroup(hud, "Controls");
  SwitchBy(controls, [&manager] { return LocalPlayerLives(manager); });
  AddBiddingControls(controls, referee);
  referee.LookButton =
      AddTouchButton(controls, "LookButton", kSecondControl, {kLookButton, "eye", "Space", strings::kLook})
          .object();

  referee.CallLiarButton = Hidden(AddGroup(controls, "Call"));
  manager.diceModeXBtn = AddLiarButton(*referee.CallLiarButton, manager);
  manager.diceModeXBtnText = manager.diceModeXBtn->object().Require("Label").Get<Text>();

  // One's own dice can still be looked at while the call reveals the others, but no second call can be made.
  ShowIf(*referee.CallLiarButton, [&referee] { return !referee.CalledLiar; });
  // At the match's end the banner of experience stands where the liar button is, and the bid's place is free.
  PoseWhenDrawn(*referee.CallLiarButton, [&manager](Object& call) {
    // Centres are compared, not offsets, so the two controls may differ in height: a place at
    // offset 40 and 100 high has its middle at 90.
    const auto middle = [](const Place& place) { return place.offset.y + place.size.y / 2; };
    // Shifting the group by the distance between the centres lands the liar button in the middle
    // of the bid button's place; the 0 puts it back while GameEnd is false.
    call.SetLocalPosition({0, manager.GameEnd ? middle(kMainControl) - middle(kLiarControl) : 0, 0});
  });

  Object& own =
      AddPanel(controls, "OwnLives", At(anchor::kBottomLeft, {kMargin, 224}, {150, 76}), Art("panel_dark"));
  AddHeading(own, strings::kLives);
  // Yields 0 when the local player does not live, so that Health is not read from a player who is
  // gone.
  AddLives(own, Across(anchor::kBottom, 8, 32), 30,
           [&manager] { return LocalPlayerLives(manager) ? manager.GetLocalPlayer()->Health.value() : 0; });
}

void SetDiceMaterials(Manager& manager) {
  for (const Model::Node& node : manager.engine().assets().Load<Model>("models/props/die.glb")->nodes()) {
    if (node.mesh) {
      // A copy, because the material belongs to the loaded model and recolouring it in place would
      // change zar1 too. A node with a mesh needs at least one material, and if several nodes have
      // meshes, the last one wins.
      Material others = *node.materials.front();
      others.color = {0.93f, 0.88f, 0.78f};
      manager.zar1 = node.materials.front();
      manager.zar2 = std::make_shared<const Material>(std::move(others));
    }
  }
}

}  // namespace

std::vector<Sprite> DieIcons() {
  std::vector<Sprite> icons;
  // Faces count from 1 but the vector from 0, so the icon of face 3 is at index 2.
  for (int face = 1; face <= kFaces; ++face) {
    icons.push_back(Art(fmt::format("die_{}", face)));
  }
  return icons;
}

Object& AddLives(Object& parent, const Place& place, float size, const std::function<int()>& lives) {
  Object& row = AddRow(parent, "Lives", place, 4);
  for (int life = 1; life <= PlayerStats::kFullHealth; ++life) {
    Image& heart = AddPicture(row, "Life", Sized(size, size), Icon("heart"));
    // The condition serves to recolour, and its constant true keeps spent hearts in the row: with
    // one life left, the first heart is bright and the rest are faint. The function is copied into
    // each callback, so what it refers to must outlive the row.
    ShowIf(heart.object(), [&heart, lives, life] {
      heart.color = lives() >= life ? palette::kAlarm : palette::kMuted.WithAlpha(0.3f);
      return true;
    });
  }
  return row;
}

// The displays of the dice table, switched on and off as the rules say, stay on show through the player's
// death.
void BuildDiceTable(const Table& table) {
  Manager& manager = table.manager;
  auto& referee = manager.object().Add<DiceGamePlayManager>();
  // Stays off while the calls below are still filling its fields.
  referee.SetEnabled(false);
  manager.DiceGame = referee;
  referee.DiceIcons = DieIcons();
  referee.HightBet = Sound("sfx/high_bid");
  SetDiceMaterials(manager);

  referee.DiceGame = Hidden(table.world.Create("DiceTable"));
  const TurnPointer pointer = AddTurnPointer(*referee.DiceGame);
  referee.SlotOkAnimator = pointer.animator;
  referee.SlotOkSprite = pointer.glow;
  AddBidMarker(*referee.DiceGame, referee);

  referee.DiceGameUI = Hidden(AddGroup(table.hud, "DiceHud"));
  Object& hud = AddGroup(*referee.DiceGameUI, "InPlay");
  AddStandingBid(hud, referee);
  AddTurnBanner(hud, manager);
  AddTally(hud, referee);
  AddControls(hud, manager);
  // A player looking under the cup at the call reads their own dice in a row along the bottom edge.
  referee.CalledLiarText = AddLiarBanner(hud, 100);
  referee.LoserName = AddLoserBanner(hud);
}

}  // namespace quibbet::scenes
