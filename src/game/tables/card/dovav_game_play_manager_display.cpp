/*
 * Draws the table on every peer. The claim and the turn are redrawn each frame from synced values
 * and from this peer's `LastBetPlayer`, while the rest answers the server's broadcasts. Over a
 * round these hide the claim marker, show the table card, play the deals, bring marker and pointer
 * back, and at last open the claimed cards.
 */
#include "game/session/custom_network_manager.h"
#include "game/tables/card/card_texts.h"
#include "game/tables/card/dovav_game_play.h"
#include "game/tables/card/dovav_game_play_manager.h"

namespace quibbet {

void DovavGamePlayManager::ShowClaim() {
  if (!LastBetPlayer) {
    return;
  }
  LastDovav->object().Child(0)->SetActive(manager->AnyoneHasTurn());
  const int count = static_cast<int>(LastRound.size());
  LastbidCount2->SetText(fmt::format("{} x {}", count, ClaimLabel(count, RoundCard)));
  LastbidName2->SetText(ShortName(LastBetPlayer->playerStats->PlayerName.value()));
  // LastbidCount is filled later than the marker, so the waiting text stays until the record has
  // arrived. OnResetObject empties it and brings the waiting text back.
  if (!LastbidCount->text().empty()) {
    WaitingForClaimText->object().SetActive(false);
    ClaimsText->SetText("宣称");
  }
}

void DovavGamePlayManager::ShowTurn() {
  DovavGAME->SetActive(true);
  DovavGameUI->SetActive(!manager->GameEnd);
  if (const PlayerStats* active = manager->ActivePlayer()) {
    SlotOkSprite->color = active->isOwner() ? manager->green : manager->yellow;
  } else {
    TurnText->SetText("");
  }
}

void DovavGamePlayManager::OnChangeRoundCard(int roundcard) {
  RoundCardMesh->object().SetActive(true);
  // Cleared before the card is checked, so that a dropped card still opens the new round here and
  // ShowClaim stops drawing the old claim.
  LastBetPlayer = nullptr;
  roundClosed_ = false;
  if (!IsTableCard(roundcard)) {
    LogWarning("Dropped: there is no table card {}.", roundcard);
    return;
  }
  const TableCardTexts& texts = kTableCardTexts[roundcard - kKing];
  RoundCardMesh->SetMesh(FaceOf(roundcard));
  RoundCardMeshText->SetText(texts.title);
  RoundCardText->SetRichText(texts.caption);
  RoundCardIcon->sprite = CardIcons[roundcard - kKing];
}

void DovavGamePlayManager::OnResetObject(bool onof) {
  // Deck and claim marker take turns: one is shown while the other is hidden.
  Reset->object().SetActive(onof);
  LastDovav->object().SetActive(!onof);
  if (onof) {
    for (const Handle<Text>& text : {LastbidCount, LastbidCount2, LastBidName1, LastbidName2, ClaimsText}) {
      text->SetText("");
    }
    WaitingForClaimText->object().SetActive(true);
  }
}

void DovavGamePlayManager::OnShowRoundCard(bool first) {
  LastDovav->object().SetActive(false);
  Reset->clip = first ? ShowRoundCard : ShowRoundCard2;
  Reset->Play();
}

void DovavGamePlayManager::OnDealTo(int clip) {
  // The clip number is the number of the seat being dealt to, so `clips` must be in seat order. A
  // number without an entry plays nothing.
  if (const ClipRef* deal = CheckedEntry(clips, clip, "deal clip")) {
    Reset->clip = *deal;
    Reset->Play();
  }
}

void DovavGamePlayManager::OnShowSlotOk(bool con) {
  if (con) {
    LastDovav->object().SetActive(true);
    ShowTip();
    LastDovav->object().Child(0)->SetActive(true);
  }
  SlotOkAnimator->object().SetActive(con);
}

void DovavGamePlayManager::ShowTip() {
  // Drawn on each peer by itself, so players can see different tips, each in their own language. A
  // tip with no text in that language is skipped.
  const int drawn = random().Index(kTips);
  const std::string_view tip = kTips[drawn].In(engine().language());
  if (!tip.empty() && !(drawn == kAutomaticCallTip && CustomNetworkManager::isOfflineMode())) {
    const std::string_view name = kTableCardTexts[IsTableCard(RoundCard) ? RoundCard - kKing : 0].name;
    manager->ShowInfo(fmt::format(fmt::runtime(tip), name));
  }
}

void DovavGamePlayManager::OnReloadRevolver(Handle<Object> obj, bool con) {
  if (const DovavGamePlay* seat = obj ? obj->Get<DovavGamePlay>() : nullptr) {
    seat->animator->SetBool("Reload", con);
  }
}

void DovavGamePlayManager::OnSetOpenCards() {
  roundClosed_ = true;  // how a client learns of it, well before any death
  for (std::size_t i = 0; i < OpenCards.size(); ++i) {
    Card& card = *OpenCards[i];
    // With a claim of two, the first two cards are opened and those after them are hidden.
    card.object().SetActive(i < LastRound.size());
    if (card.shown()) {
      card.cardtype = LastRound[i];
      card.renderer->SetMaterial(Matches(card.cardtype, RoundCard) ? green : red);
      card.SetCard();
    }
  }
}

}  // namespace quibbet
