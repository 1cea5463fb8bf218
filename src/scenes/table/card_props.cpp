/*
 * Builds what lies and moves on the card table: the pile, the dealer's deck, the marker of the
 * last claim and the reveal after a call. The movements are procedural clips that work out each
 * card's Placing from the time alone, blend two placings with Between and write the result with
 * Put. The builders hand the objects and clips to the referee, and the clips read its state again
 * on each frame. Thrown and revealed cards both use OnPile, so they meet the pile exactly where
 * its own cards lie.
 */
#include "scenes/table/card_props.h"

#include <numbers>

#include "game/tables/card/dovav_game_play.h"
#include "scenes/table/card_art.h"
#include "scenes/table/table.h"

namespace quibbet::scenes {
namespace {

// The step in height between stacked cards, which keeps them from lying in one plane.
constexpr float kCardThickness = 0.0011f;
// Lifts the whole pile above the turn pointer in the middle of the table.
constexpr float kOverThePointer = 0.022f;

// Where a card is, and how large it is drawn. A scale of 0 hides it.
struct Placing {
  Vec3 position;
  Quat rotation;
  float scale = 1;

  // Swings the placing around the origin as well as turning the card itself. A place worked out
  // for seat 0 thus becomes the same place in front of another seat.
  Placing Turned(Quat turn) const { return {turn * position, turn * rotation, scale}; }
  Placing Sized(float newScale) const { return {position, rotation, newScale}; }
};

// A card's face looks along +Z, so a pitch of 90 degrees lays it on the table face down. The
// offset counts from the middle of the table top.
Placing FaceDown(Vec3 offset, float yaw) {
  return {Vec3(0, kTableTop, 0) + offset, FromEuler({90, yaw, 0})};
}

// Index 0 is the bottom card. Passing kDeckSize gives the place just above the top one, from which
// cards are drawn and dealt.
Placing InDeck(int index) {
  return FaceDown({0, 0.002f + kCardThickness * index, 0}, 0);
}

// Scattered by a fixed pattern, which every peer shares and which leaves the game's random source alone.
Placing OnPile(int index) {
  // Card 0 lies at (0, 0.022, 0.045) without a turn, card 1 at about (0.030, 0.0231, -0.038)
  // turned by 47 degrees.
  const float n = static_cast<float>(index);
  return FaceDown(
      {0.045f * std::sin(n * 2.4f), kOverThePointer + kCardThickness * n, 0.045f * std::cos(n * 3.7f)},
      n * 47);
}

// In the hand of the player at seat 0, and held up to a viewer there.
Placing InHand() {
  return {{0, 0.93f, 0.56f}, FromEuler({60, 0, 0})};
}

// Upright in front of seat 0, with the face tipped 22 degrees upwards to meet a viewer who looks
// down at the table.
Placing OnShow(Vec2 offset, float scale) {
  return {{offset.x, 0.98f + offset.y, 0.25f}, FromEuler({-22, 0, 0}), scale};
}

// Sets position, rotation and scale together, so nothing is left over from an earlier clip.
void Put(Object& card, const Placing& placing) {
  card.SetLocalPosition(placing.position);
  card.SetLocalRotation(placing.rotation);
  card.SetLocalScale(Vec3(placing.scale));
}

// On the way from one placing to another, over an arc of that height.
Placing Between(const Placing& from, const Placing& to, float share, float arc = 0) {
  // The lift is 0 at both ends and reaches the full arc halfway, so the start and the goal are met
  // exactly.
  const Vec3 lift{0, arc * std::sin(share * std::numbers::pi_v<float>), 0};
  return {glm::mix(from.position, to.position, share) + lift, glm::slerp(from.rotation, to.rotation, share),
          std::lerp(from.scale, to.scale, share)};
}

Objects AddCards(Object& parent, int count, CardLook look = CardLook::OnTable) {
  // getcardnumber counts cards from 1, while the list counts from 0. Spread adds 1 to its index
  // for the same reason.
  Objects cards;
  for (int number = 1; number <= count; ++number) {
    cards.emplace_back(AddCard(parent, look, getcardnumber(number)).object());
  }
  return cards;
}

// A scale of 0 hides a card without switching it off, so the next Put brings it back.
void HideAll(const Objects& cards) {
  for (const Handle<Object>& card : cards) {
    card->SetLocalScale(Vec3(0));
  }
}

// The dealer's clips.

struct Dealer {
  // Each clip keeps its own copy of the Dealer, but this reference still leads to the one referee,
  // which therefore has to outlive the clips.
  DovavGamePlayManager& referee;
  // One hand's worth of cards, used again for each seat that is dealt to.
  Objects flying;
  Handle<Object> contents;  // the caption under the spread deck

  // Lays the deck out by rank, once a match, so that everyone knows what is in it.
  Placing Spread(int index, float time) const {
    const int rank = getcardnumber(index + 1) - kKing;
    // Cards of one rank are 0.027 apart. The step to the next rank adds 0.105, which makes a gap
    // of 0.132 between the groups.
    Placing shown = OnShow({-0.41f + 0.105f * rank + 0.027f * index, -0.03f}, 1.1f);
    // Brings each card slightly in front of the one before, since they overlap.
    shown.position.z += 0.0006f * index;
    const float delay = 0.04f * index;
    // Card 0 goes out from 0.3 s to 1 s and returns from 6.2 s to 6.9 s. Card 10 starts 0.4 s
    // later and returns 0.4 s earlier, so the last card out is the first one back. All are home
    // before the shuffle at 7.2 s.
    const float out = Progress(time, 0.3f + delay, 1 + delay) - Progress(time, 6.2f - delay, 6.9f - delay);
    // These cards hang under the turned deck, so its turn is undone before they are faced to the
    // viewer.
    return Between(InDeck(index), shown.Turned(glm::inverse(DeckTurn()) * TowardsViewer(referee.engine())),
                   out);
  }

  // Two halves part and run together again, twice.
  static Placing Riffle(int index, float time) {
    // Two rounds of 0.8 s. At 1.6 s and after, the remainder is 0, which leaves the deck squared
    // up.
    const float cycle = std::fmod(std::clamp(time, 0.0f, 1.6f), 0.8f);
    // Low cards fall back first. The last one has to be home within the cycle: 0.5 + 0.012 * index
    // stays below 0.8 up to index 24, and a larger deck would jump at the end.
    const float lag = 0.012f * index;
    const float apart = Progress(cycle, 0, 0.2f) - Progress(cycle, 0.3f + lag, 0.5f + lag);
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    return Between(InDeck(index), FaceDown({0.085f * side, 0.02f + kCardThickness * index, 0}, 18 * side),
                   apart);
  }

  // All deck cards share this parent, so the first one speaks for them; the deck must have been
  // filled before a clip runs.
  Quat DeckTurn() const { return referee.ResetCards.front()->parent()->localRotation(); }

  // With a shuffle at 7.2 s and a length of 15 s, the table card rises from 8.8 s to 9.5 s and
  // sinks from 14.4 s to 14.9 s. With 0 and 6 the spread is skipped, and the card rises from 1.6 s
  // to 2.3 s.
  void ShowTableCard(float time, float shuffleAt, float length) const {
    for (int index = 0; index < kDeckSize; ++index) {
      Put(*referee.ResetCards[index],
          time < shuffleAt ? Spread(index, time) : Riffle(index, time - shuffleAt));
    }
    // A deal may have stopped with cards still in the air.
    HideAll(flying);
    // From 1.2 s to 6.2 s in the long clip. In the short one the upper limit is -1, so the caption
    // stays off.
    contents->SetActive(time > 1.2f && time < shuffleAt - 1);

    // The riffle takes 1.6 s, so the card is drawn from a deck at rest.
    const float drawAt = shuffleAt + 1.6f;
    const float up = Progress(time, drawAt, drawAt + 0.7f) - Progress(time, length - 0.6f, length - 0.1f);
    const Placing shown = OnShow({0, 0.01f + 0.006f * std::sin(time * 2)}, 1.75f);
    Object& card = referee.RoundCardMesh->object();
    // Hidden until it is drawn, or it would lie on top of the deck during the spread and the
    // shuffle. It hangs outside the dial, so unlike the spread cards it needs no turn undone.
    Put(card, Between(InDeck(kDeckSize).Sized(time < drawAt ? 0 : 1),
                      shown.Turned(TowardsViewer(referee.engine())), up));
    // The ribbon fades with the card's last steps up and its first steps down, rather than blinking.
    Object& ribbon = *card.Child(0);
    ribbon.SetActive(up > 0.5f);
    ribbon.Get<CanvasGroup>()->alpha = Progress(up, 0.5f, 1);
  }

  void DealTo(int seat, float time) const {
    for (int index = 0; index < kHandSize; ++index) {
      // Cards start 0.1 s apart and fly for 0.6 s, so the fifth lands at 1 s, just as the clip
      // ends.
      const float share = Progress(time, 0.1f * index, 0.1f * index + 0.6f);
      const Placing hand = InHand().Turned(TowardsSeat(seat));
      // Taken from the top of the deck downwards. A card vanishes on landing, where the player's
      // own hand takes over.
      Put(*flying[index], Between(InDeck(kDeckSize - index), hand, share, 0.06f).Sized(share < 1 ? 1 : 0));
    }
  }
};

void AddDealer(Object& props, DovavGamePlayManager& referee) {
  Object& deck = Hidden(props.CreateChild("Dealer"));
  referee.Reset = deck.Add<Animation>();
  Object& dial = deck.CreateChild("Dial");
  referee.DovavRoundCards = AddSeatDial(dial, "Deck");
  referee.ResetCards = AddCards(dial.CreateChild("Deck"), kDeckSize, CardLook::Plain);

  referee.RoundCardMesh = AddCard(deck, CardLook::Selected);
  // Has to stay the card's first child and keep its CanvasGroup, because ShowTableCard finds it by
  // that place and fades it.
  Object& caption = AddWorldCanvas(referee.RoundCardMesh->object(), "Caption", {0, -0.075f, 0});
  caption.Add<CanvasGroup>();
  referee.RoundCardMeshText =
      AddRibbon(caption, "Ribbon", At(anchor::kTop, {0, -4}, {420, 80}), "", "ribbon_teal");

  Object& contents = Hidden(AddWorldCanvas(deck, "Contents", {0, kTableTop - 0.12f, 0}));
  Object& plate = AddPanel(contents, "Plate", Sized(620, 56), Art("name_plate"));
  plate.Add<Entrance>(Entrance::kPop);
  AddLabel(plate, "Label", Fill({22, 0, 22, 2}), strings::kDeckContents, Strong(25).OneLine());

  // Made after the deck and the table card, which its clips reach through the referee.
  const Dealer dealer{referee, AddCards(deck, kHandSize), contents};
  const auto show = [&](float shuffleAt, float length) {
    return AnimationClip::Procedural(
        "Show", length, [=](Object&, float time) { dealer.ShowTableCard(time, shuffleAt, length); });
  };
  referee.ShowRoundCard = show(7.2f, 15);
  referee.ShowRoundCard2 = show(0, 6);
  // One clip for each seat, in seat order.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    referee.clips.push_back(
        AnimationClip::Procedural("Deal", 1, [=](Object&, float time) { dealer.DealTo(seat, time); }));
  }

  // Switched on with each hand that leaves the deck.
  Object& flutter = deck.CreateChild("DealSound");
  AddSound(flutter, "sfx/card_deal").playOnEnable = true;
  SwitchBy(flutter, [&referee] {
    // Only the deal clips are as short as 1 s; the two shows last 6 s and 15 s. A longer deal
    // would go silent.
    return referee.Reset->clip != nullptr && referee.Reset->clip->length <= 1 && referee.Reset->IsPlaying();
  });
}

// Thrown cards leave the hand at 0.4 s and join the pile at 1.5 s; these stand in for them in between.
void FlyThrownCards(const DovavGamePlayManager& referee, const Objects& flying, float time) {
  // Starts from nothing on each frame, so only the cards of the present claim can show, and none
  // outside the flight.
  HideAll(flying);
  if (!referee.LastBetPlayer || time < 0.4f || time >= 1.52f) {
    return;
  }
  const Placing hand = InHand().Turned(TowardsSeat(referee.LastBetPlayer->playerStats->Slot));
  // There are only kMaxClaim flying cards, so a longer list must not index past them.
  for (int index = 0; index < std::min<int>(referee.LastRound.size(), kMaxClaim); ++index) {
    // The third card flies from 0.5 s to 1.02 s, then rests on the pile until the pile's own card
    // is there. The short overlap up to 1.52 s avoids a gap between the two.
    const float share = Progress(time, 0.38f + 0.06f * index, 0.9f + 0.06f * index);
    // CardsOnTable serves as the number of cards below this claim. HoldUpClaim counts the same way
    // and lifts the cards from these very places.
    Put(*flying[index], Between(hand, OnPile(referee.CardsOnTable + index), share, 0.08f));
  }
}

void AddClaimMarker(Object& props, DovavGamePlayManager& referee) {
  Object& marker = Hidden(props.CreateChild("ClaimMarker"));
  Object& label = AddWorldCanvas(marker, "Label", {0, kTableTop + 0.17f, 0});
  Object& panel = AddPanel(label, "Panel", Sized(220, 72), Art("panel_dark"));
  referee.LastbidName2 = AddLabel(panel, "Name", Across(anchor::kTop, -6, 26, 12), "", Strong(21).OneLine());
  referee.LastbidCount2 =
      AddLabel(panel, "Claim", Across(anchor::kBottom, 6, 40, 12), "", Title(32).OneLine());
  ShowIf(panel, [&referee] { return referee.LastBetPlayer && !referee.roundClosed(); });

  const Objects flying = AddCards(marker, kMaxClaim);
  // New cards have full size and would show before the first throw.
  HideAll(flying);
  referee.LastDovav = marker.Add<Animation>();
  referee.LastDovav->clip =
      AnimationClip::Procedural("Throw", 1.6f, [&referee, &panel, flying](Object&, float time) {
        // The panel pops: it starts at 1.4 times its size and settles within 0.3 s.
        panel.SetLocalScale(Vec3(1.4f - 0.4f * Progress(time, 0, 0.3f)));
        FlyThrownCards(referee, flying, time);
      });
}

// The claimed cards rise from the pile one by one, and turn their faces to the viewer.
void HoldUpClaim(const DovavGamePlayManager& referee, float time) {
  // Centres the row: three cards stand at -0.2, 0 and 0.2, two at -0.1 and 0.1.
  const float middle = static_cast<float>(referee.LastRound.size() - 1) / 2;
  for (int index = 0; const Handle<Card>& card : referee.OpenCards) {
    const Placing shown = OnShow({0.2f * (index - middle), 0}, 1.6f).Turned(TowardsViewer(referee.engine()));
    // Each card starts 0.25 s after the one before, so the third is up at 1.1 s.
    const float up = Progress(time, 0.25f * index, 0.25f * index + 0.6f);
    Put(card->object(), Between(OnPile(referee.CardsOnTable + index), shown, up));
    ++index;
  }
}

// A green rim and a tick for a card that was as claimed, a red rim and a cross for one that was not.
void MarkVerdict(Card& card, const DovavGamePlayManager& referee) {
  auto& rim = card.object().Add<Outline>();
  rim.highlighted = true;
  rim.width = 0.008f;
  Object& corner = AddWorldCanvas(card.object(), "Verdict", {0.042f, 0.066f, 0});
  // Both badges are built once, and the material the card wears decides which one shows.
  for (const bool honest : {true, false}) {
    Object& badge = AddPanel(corner, "Badge", Sized(44, 44), Art(honest ? "round_chosen" : "round_danger"));
    AddPicture(badge, "Icon", Fill(10), Icon(honest ? "check" : "close"));
    ShowIf(badge,
           [&card, &referee, honest] { return honest == (card.renderer->material() == referee.green); });
  }
  // Read again whenever the card is drawn, since the same cards serve each reveal. A material
  // other than the green one counts as a lie.
  PoseWhenDrawn(card.object(), [&card, &rim, &referee](Object&) {
    rim.color = card.renderer->material() == referee.green ? Color::Hex(0x4BE86A) : Color::Hex(0xFF3B2A);
  });
}

void AddReveal(Object& props, DovavGamePlayManager& referee) {
  Object& holder = props.CreateChild("Reveal");
  Object& cards = holder.CreateChild("OpenCards");
  AddSound(cards, "sfx/card_flip").playOnEnable = true;
  for (int index = 0; index < kMaxClaim; ++index) {
    MeshRenderer& renderer = AddCard(cards, CardLook::True);
    auto& card = renderer.object().Add<Card>();
    card.renderer = renderer;
    card.activecard = true;
    MarkVerdict(card, referee);
    referee.OpenCards.emplace_back(card);
  }
  // MarkVerdict's callbacks reach these through the referee, so it is enough to set them before
  // the first card is drawn.
  referee.green = CardMaterial(CardLook::True);
  referee.red = CardMaterial(CardLook::False);

  AnimatorController controller;
  auto& layer = controller.Bool("Show").AddLayer("Reveal").Empty("Hidden");
  layer.Once("Shown", AnimationClip::Procedural(
                          "Shown", 5, [&referee](Object&, float time) { HoldUpClaim(referee, time); }));
  // Both changes are instant, because the cards themselves switch on and off with the same flag.
  layer.From("Hidden", "Shown").If("Show").Fade(0);
  layer.From("Shown", "Hidden").Unless("Show").Fade(0);
  referee.DovavCards =
      holder.Add<Animator>(std::make_shared<const AnimatorController>(std::move(controller)));
  // Only the cards are switched, not the holder with the animator. Switching on also plays the
  // flip sound.
  SwitchBy(cards, [&referee] { return referee.DovavCards->GetBool("Show"); });
}

}  // namespace

void BuildCardProps(Object& props, DovavGamePlayManager& referee) {
  referee.Card1 = CardMesh(kKing);
  referee.Card2 = CardMesh(kQueen);
  referee.Card3 = CardMesh(kAce);
  referee.Card4 = CardMesh(kJoker);

  // The pile cards get their places here once and for all. They lie face down, so which types they
  // are does not show.
  referee.MasaCards = AddCards(props.CreateChild("Pile"), kDeckSize);
  for (int index = 0; index < kDeckSize; ++index) {
    Put(*referee.MasaCards[index], OnPile(index));
  }
  const TurnPointer pointer = AddTurnPointer(props);
  referee.SlotOkAnimator = pointer.animator;
  referee.SlotOkSprite = pointer.glow;

  AddDealer(props, referee);
  AddClaimMarker(props, referee);
  AddReveal(props, referee);
}

}  // namespace quibbet::scenes
