/*
 * Builds the card table: a disabled referee component on the manager's object, a hidden world
 * group with the props, and a hidden HUD. The builders hand their labels, groups and animators to
 * the referee's and manager's fields, through which the rules can drive them. The rest is polled:
 * conditions given to ShowIf, SwitchBy and GreyUnless read the referee and the players, and the
 * spotlight's also writes its text. The referee must be stored in the manager before the spotlight
 * and the controls are built, since both reach it from there.
 */
#include <numbers>

#include "game/controls.h"
#include "game/tables/card/dovav_game_play.h"
#include "scenes/table/card_art.h"
#include "scenes/table/card_props.h"
#include "scenes/table/table.h"

namespace quibbet::scenes {
namespace {

void AddTableCardPanel(Object& hud, DovavGamePlayManager& referee) {
  Object& panel = AddPanel(AddLeftGap(hud), "TableCard", InGap(0, 196), Art("panel_parchment"));
  panel.Add<Entrance>(Entrance::kFade);
  // It waits for the dealer to turn the card up, and makes way for the revolver.
  ShowIf(panel, [&referee] {
    // RoundCard is tested first, so RoundCardMesh is not touched while there is no card. Once the
    // round is closed, the panel stays only while LastBetPlayer is set.
    return referee.RoundCard != 0 && !referee.RoundCardMesh->object().active() &&
           (!referee.roundClosed() || referee.LastBetPlayer);
  });

  const Type ink = Strong(20).Tinted(palette::kInk).OneLine();
  referee.CardIcons = {Art("card_king"), Art("card_queen"), Art("card_ace")};
  referee.RoundCardIcon =
      AddPicture(panel, "Icon", At(anchor::kTopLeft, {26, -24}, {56, 80}), Art("card_back"));
  Type caption = Title(24).Tinted(palette::kInk);
  caption.shadowOffset = {0, 0};
  referee.RoundCardText =
      AddLabel(panel, "Caption", At(anchor::kTopRight, {-18, -24}, {114, 80}), "", caption);

  Object& claim = AddGroup(panel, "Claim", Across(anchor::kBottom, 26, 56, 20));
  Text& waiting = AddLabel(claim, "Waiting", Fill(), strings::kNoClaimYet, ink.Tinted(palette::kSepia));
  referee.WaitingForClaimText = waiting;
  // The claim is recorded after the referee's step of that frame, which switches this off only in the next.
  // The record trails the claim marker; until it comes, the panel keeps showing what it showed before.
  ShowIf(waiting.object(), [&referee] { return referee.LastbidCount->text().empty(); });
  Object& claimant = AddRow(claim, "Claimant", Across(anchor::kTop, 0, 26), 6);
  referee.LastBidName1 = AddLabel(claimant, "Name", Sized(kFit, 26), "", ink);
  referee.ClaimsText = AddLabel(claimant, "Claims", Sized(kFit, 26), "", ink.Tinted(palette::kSepia));
  referee.LastbidCount =
      AddLabel(claim, "Count", Across(anchor::kBottom, 0, 30), "", Strong(25).Tinted(palette::kInk));
}

// Says who is in the spotlight, and why.
struct Spotlight {
  // References, so the copy of this struct that the panel's condition keeps still writes to the
  // same two labels.
  Text& heading;
  Text& name;

  // The constant true lets Follow fill the labels and ask for the panel to be shown in one
  // statement.
  bool Show(Words why, std::string_view who, Color color) const {
    heading.SetText(why);
    name.SetText(who);
    name.style.color = color;
    return true;
  }

  // Decides whether the panel shows and fills it on the way. The cases go by priority: a reveal,
  // then the revolver, then an ordinary turn. False hides the panel and leaves its old text in
  // place.
  bool Follow(Manager& manager) const {
    const DovavGamePlayManager& referee = *manager.DovavGame;
    const PlayerStats* active = manager.ActivePlayer();
    if (active == nullptr) {
      return false;
    }
    const bool own = active->IsLocalHuman();
    const std::string_view who = own ? Words(strings::kYou) : ShortName(active->PlayerName.value());
    if (referee.DovavCards->GetBool("Show") && referee.LastBetPlayer) {
      const bool lied = ClaimLied(referee.LastRound.value(), referee.RoundCard);
      // The labels swap roles here: the claimant's name goes into the small heading and the
      // verdict into the large line, whose colour tells a lie from the truth.
      return Show(ShortName(referee.LastBetPlayer->playerStats->PlayerName.value()),
                  Words(lied ? strings::kItWasALie : strings::kItWasTrue),
                  lied ? palette::kAlarm : manager.green.WithAlpha(1));
    }
    // Asked before the turn test below, which gives up once the round is closed or HaveTurn is
    // false; the player at the revolver would then go unannounced.
    if (active->object().Get<DovavGamePlay>()->animator->GetBool("Roulet")) {
      return Show(strings::kFacesTheRevolver, who, palette::kAlarm);
    }
    if (!active->HaveTurn || referee.roundClosed()) {
      return false;
    }
    return own ? Show(strings::kPickCards, Words(strings::kYourTurn), manager.green.WithAlpha(1))
               : Show(strings::kTurn, who, palette::kIvory);
  }
};

void AddSpotlight(Object& hud, Manager& manager) {
  Object& panel = AddPanel(AddRightGap(hud), "Spotlight", InGap(0, 84), Art("panel_dark"));
  panel.Add<Entrance>(Entrance::kFade);
  const Spotlight spotlight{
      AddLabel(panel, "Heading", Across(anchor::kTop, -8, 26, 10), "",
               Body(20).Tinted(palette::kMuted).OneLine()),
      AddLabel(panel, "Name", Across(anchor::kBottom, 8, 42, 10), "", Title(32).OneLine())};
  manager.DovavGame->TurnText = spotlight.name;
  ShowIf(panel, [&manager, spotlight] { return spotlight.Follow(manager); });

  Object& opening =
      AddRibbon(hud, "Opening", At(anchor::kCenter, {0, -60}, {560, 80}), strings::kLoadingRevolvers)
          .object();
  // Set on the parent of the object that AddRibbon gives back, so that both go together as soon as
  // there is a table card.
  ShowIf(*opening.parent(), [&manager] { return manager.DovavGame->RoundCard == 0; });
}

// The own revolver's cylinder: the chambers that have been tried stand empty.
void AddCylinder(Object& controls, DovavGamePlayManager& referee) {
  Object& panel =
      AddPanel(controls, "Revolver", At(anchor::kBottomLeft, {kMargin, 164}, {156, 148}), Art("panel_dark"));
  Object& drum = AddPanel(panel, "Cylinder", At(anchor::kTop, {0, -8}, Vec2(104)), Art("cylinder"));
  // This controller has one integer and no states or clips: the animator merely carries the count
  // of tried chambers to the conditions below.
  auto& animator = drum.Add<Animator>(drum.engine().assets().Make<AnimatorController>("table/cylinder", [] {
    AnimatorController controller;
    controller.Integer("Revolver");
    return controller;
  }));
  for (int chamber = 0; chamber < kChambers; ++chamber) {
    // Chamber 0 has angle 0, so its offset is (0, 29.5), straight up; sine on x and cosine on y
    // carry the others round clockwise.
    const float angle = 2 * std::numbers::pi_v<float> * chamber / kChambers;
    const Place place = At(anchor::kCenter, 29.5f * Vec2(std::sin(angle), std::cos(angle)), Vec2(27));
    Object& untried = AddPanel(drum, "Untried", place, Art("disc"));
    AddLabel(untried, "Mark", Fill(), "?", Strong(19).Tinted(palette::kInk).OneLine());
    // With "Revolver" at 2, chambers 0 and 1 fail the test and vanish, while those from 2 up keep
    // their mark. The index is captured by value because the loop goes on changing it.
    ShowIf(untried, [&animator, chamber] { return chamber >= animator.GetInteger("Revolver"); });
  }
  AddLabel(panel, "Label", Across(anchor::kBottom, 6, 28, 8), strings::kYourRevolver,
           Body(20).Tinted(palette::kMuted).OneLine());
  referee.revolverUIanimator = animator;
}

void AddControls(Object& hud, Manager& manager) {
  DovavGamePlayManager& referee = *manager.DovavGame;
  Object& controls = AddGroup(hud, "Controls");
  SwitchBy(controls, [&manager] { return LocalPlayerLives(manager); });
  AddCylinder(controls, referee);

  // A death hands the turn on before the round is over; the controls wait until it can be used.
  Object& open = AddGroup(controls, "OpenRound");
  SwitchBy(open, [&referee] { return !referee.roundClosed(); });
  manager.deckModeXBtn = AddLiarButton(open, manager);
  manager.deckModeXBtnText = manager.deckModeXBtn->object().Require("Label").Get<Text>();

  Object& own = Hidden(AddGroup(open, "OwnTurn"));
  own.Add<Entrance>(Entrance::Slide({0, -30}));
  AddTouchButton(own, "LeftButton", At(anchor::kBottomLeft, {28, 48}, Vec2(88)), {kLeftButton, "left", "A"});
  AddTouchButton(own, "RightButton", At(anchor::kBottomLeft, {136, 48}, Vec2(88)),
                 {kRightButton, "right", "D"});
  AddTouchButton(own, "SelectButton", kSecondControl,
                 {kSelectButton, "check", "Space", strings::kSelect, Tone::Chosen});
  TouchButton& play = AddTouchButton(own, "ThrowButton", kMainControl,
                                     {kPlayButton, "throw", "E", strings::kThrow, Tone::Primary});
  // The life test comes first, so that GetLocalPlayer is not dereferenced for a player who is
  // gone. One selected card is enough to light the button.
  GreyUnless(play, [&manager] {
    return LocalPlayerLives(manager) &&
           manager.GetLocalPlayer()->object().Get<DovavGamePlay>()->CountSelected() > 0;
  });
  referee.DovavUI = own;

  // The look button shares its place and the Space key with the select button of the own turn, so
  // this group and DovavUI must not be shown together. Both start hidden.
  referee.DovavUI2 = Hidden(AddGroup(open, "OthersTurn"));
  AddTouchButton(*referee.DovavUI2, "LookButton", kSecondControl,
                 {kLookButton, "eye", "Space", strings::kLook});
}

}  // namespace

void BuildCardTable(const Table& table) {
  Manager& manager = table.manager;
  auto& referee = manager.object().Add<DovavGamePlayManager>();
  // Kept off while the calls below are still filling the fields it works with.
  referee.SetEnabled(false);
  manager.DovavGame = referee;
  manager.normalblurlu = CardMaterial(CardLook::Blurred);
  manager.parlakblurlu = CardMaterial(CardLook::BlurredSelected);

  referee.DovavGAME = Hidden(table.world.Create("CardTable"));
  BuildCardProps(*referee.DovavGAME, referee);

  Object& hud = Hidden(AddGroup(table.hud, "CardHud"));
  referee.DovavGameUI = hud;
  AddTableCardPanel(hud, referee);
  AddSpotlight(hud, manager);
  AddControls(hud, manager);
  referee.CalledLiarText = AddLiarBanner(hud);

  const AdOffer offer =
      AddAdOffer(table, "ShotAdPanel", strings::kShotAdTitle, strings::kShotAdOffer, strings::kNoThanks);
  referee.ADPanel = offer.panel;
  referee.ADPanelYes = offer.yes;
  referee.ADPanelNo = offer.no;
}

}  // namespace quibbet::scenes
