#include "game/tables/card/dovav_game_play.h"
#include "scenes/table/card_art.h"
#include "scenes/table/seat.h"

namespace quibbet::scenes {
namespace {

// How much of the way to its place a card goes in this frame.
float SettleShare(const Object& card) {
  constexpr float kRate = 16;
  return std::min(1.0f, kRate * card.engine().clock().realDelta());
}

// Whether claims may still be made in this round; never outside a card table.
bool RoundIsOpen() {
  const Manager* manager = Manager::Instance();
  return manager != nullptr && manager->DovavGame && !manager->DovavGame->roundClosed();
}

// An arrow over the card under the cursor, and a tick on each selected one.
void AddSelectionMarks(Card& card, const PlayerStats& stats) {
  Object& top = AddWorldCanvas(card.object(), "Marks", {-0.02f, 0.075f, 0});
  ShowIf(top, [&stats] { return stats.IsLocalHuman() && stats.HaveTurn && RoundIsOpen(); });
  Object& arrow =
      AddPicture(top, "Cursor", At(anchor::kBottom, {0, 10}, Vec2(38)), Art("round_secondary")).object();
  AddPicture(arrow, "Icon", Fill(8), Icon("down"));
  arrow.Add<Pulse>(0, 3, 0.9f);
  ShowIf(arrow, [&card] { return card.object().layer == Card::kCursorLayer; });
  Object& tick = AddPanel(top, "Tick", At(anchor::kCenter, {16, -6}, Vec2(32)), Art("round_chosen"));
  AddPicture(tick, "Icon", Fill(7), Icon("check"));
  ShowIf(tick, [&card] { return card.Selected; });
}

// Only one's own selection shows: a bot's would give away how many cards it is about to throw.
Card& AddHandCard(const Seat& seat, Object& place) {
  constexpr float kSelectedLift = 0.045f;
  constexpr float kCursorLift = 0.008f;

  MeshRenderer& renderer = AddCard(place, CardLook::Plain);
  auto& card = renderer.object().Add<Card>();
  card.renderer = renderer;
  card.normal = CardMaterial(CardLook::Plain);
  card.parlak = CardMaterial(CardLook::Selected);
  card.highlightEffect = card.object().Add<Outline>();
  PoseWhenDrawn(card.object(), [&card, &stats = seat.stats](Object& self) {
    const float lift = (card.Selected && stats.IsLocalHuman() ? kSelectedLift : 0) +
                       (self.layer == Card::kCursorLayer ? kCursorLift : 0);

    self.SetLocalPosition({0, std::lerp(self.localPosition().y, lift, SettleShare(self)), 0});
  });
  AddSelectionMarks(card, seat.stats);
  return card;
}

// The cards that are left slide together towards the fan's left end, whose lower corner the hand holds, so
// that the last one or two stay under its thumb.
void CloseTheFan(const Seat& seat, const DovavGamePlay& player) {
  PoseWhenDrawn(*player.CardsParent, [&player, places = seat.puppet.cards](Object& fan) {
    float place = static_cast<float>(1 - kHandSize) / 2;
    for (int i = 0; i < kHandSize; ++i) {
      if (player.Cards[i]->shown()) {
        const Pose goal = PlaceInFan(place++);
        const float share = SettleShare(fan);
        places[i]->SetLocalPosition(glm::mix(places[i]->localPosition(), goal.position, share));
        places[i]->SetLocalRotation(glm::slerp(places[i]->localRotation(), goal.rotation, share));
      }
    }
  });
}

void AddWinnersCards(const Seat& seat, DovavGamePlay& player) {
  player.checkmasacard = true;

  for (int i = 0; i < kHandSize; ++i) {
    Object& card = Hidden(AddCard(seat.root, CardLook::OnTable).object());
    card.SetLocalPosition({0.035f * (i - 2), kTableTop + 0.002f + 0.001f * i, 0.45f});
    card.SetLocalEuler({90, 8.0f * (i - 2), 0});
    player.CardsMasa.emplace_back(card);
  }
}

Text& AddPullCount(const Seat& seat) {
  // Every peer sees how often the seat has pulled, dead or alive.
  Object& tag = AddPlateTag(seat, "Pulls", /*outlivesSeat=*/true);
  AddPicture(tag, "Icon", At(anchor::kLeft, {10, 0}, Vec2(28)), Icon("revolver"), palette::kBrass);
  return AddLabel(tag, "Count", Fill({38, 0, 6, 0}), "", Strong(20).OneLine());
}

void SoundTheCues(PuppetCues& cues, Revolver& revolver) {
  cues.reached.Add(revolver, [&revolver](PuppetCue cue) {
    switch (cue) {
      case PuppetCue::Load:
        return revolver.ReloadSfx();
      case PuppetCue::Cock:
        return revolver.LockSfx();
      case PuppetCue::EmptyClick:
        return revolver.EmptySfx();
      case PuppetCue::PutDown:
        return revolver.DropSfx();
      case PuppetCue::Shot:  // the match controller plays the shot
        return revolver.FireFx->SetActive(true);
    }
  });
}

void GiveVoice(const Seat& seat, DovavGamePlay& player) {
  const Voice& voice = seat.voice;
  player.voicesource = seat.speech;
  player.Liar = voice.Line("liar");
  player.Sayilar = voice.Lines("count", kMaxClaim);
  player.TekKartlar = {voice.Line("king"), voice.Line("queen"), voice.Line("ace")};
  player.Kartlar = {voice.Line("kings"), voice.Line("queens"), voice.Line("aces")};
  player.BeforeFire = voice.Lines("dread", 3);
  player.AfterEmpty = voice.Lines("relief", 3);
  player.ThreeCards = voice.Lines("three", 3);

  player.sfxsource = AddSeatSound(seat);
  player.LiarEffect = Sound("sfx/liar");
  player.ChangeCardEffect = Sound("sfx/card_move");
  player.SelectEffect = Sound("sfx/card_select");
  player.throwcard = Sound("sfx/card_throw");
}

}  // namespace

void BuildCardPlayer(Object& root, int skin) {
  const Seat seat = BuildSeat(root, skin, PuppetRole::Cards);
  auto& player = root.Add<DovavGamePlay>();
  WireCharacter(seat, player);
  GiveVoice(seat, player);

  player.CardsParent = Hidden(*seat.puppet.cardsParent);
  for (const Handle<Object>& place : seat.puppet.cards) {
    player.Cards.emplace_back(AddHandCard(seat, *place));
  }
  CloseTheFan(seat, player);
  AddWinnersCards(seat, player);

  player.KartKafaSprite = AddTurnMarker(seat);
  player.RoundText = AddPullCount(seat);
  player.revolver = AddRevolver(seat);
  SoundTheCues(*seat.puppet.cues, *player.revolver);
}

}  // namespace quibbet::scenes
