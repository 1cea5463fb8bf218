/*
 * Holds what the table scene says during a match: the pause menu, the end of a player or of the
 * match, the ad offers, and then the texts of each game. Some entries are whole sentences, others
 * only the part that goes with a name or a number shown elsewhere. Costs and counts are written
 * into the texts, so they have to follow the rules.
 */
#pragma once

#include "scenes/strings/common.h"

// The table scene. {} stands for a player's name.
namespace quibbet::scenes::strings {

constexpr Translated kWaitingForOthers{"Waiting for the others…", "等待其他玩家…", "Ждём остальных…",
                                       "Diğerleri bekleniyor…"};
constexpr Translated kMenu{"Menu", "菜单", "Меню", "Menü"};
constexpr Translated kResume{"Resume", "继续", "Продолжить", "Devam"};
// Warns that opening the menu does not pause the match: turns go on meanwhile.
constexpr Translated kMatchGoesOn{"The match goes on while this is open.", "菜单打开时对局仍在继续。",
                                  "Пока меню открыто, игра продолжается.", "Menü açıkken oyun devam eder."};
// The end at the card table; kYouWerePoisoned is its counterpart for the dice.
constexpr Translated kYouWereShot{"Your luck ran out", "你的运气用完了", "Удача кончилась", "Şansın tükendi"};
constexpr Translated kYouWerePoisoned{"The poison took you", "你毒发身亡", "Яд сделал своё дело",
                                      "Zehir seni aldı"};
constexpr Translated kSpectating{"You are out. Watching…", "你已出局，观战中…", "Вы выбыли. Наблюдение…",
                                 "Elendin. İzliyorsun…"};
constexpr Translated kYouWin{"You win!", "你赢了！", "Вы победили!", "Kazandın!"};
// The name stands first in three languages but after a colon in Russian. It therefore has to be
// filled in at the {} and cannot simply be put in front of the text.
constexpr Translated kPlayerWins{"{} wins!", "{} 获胜！", "Победа: {}!", "{} kazandı!"};
constexpr Translated kMatchOver{"The match is over", "对局结束", "Игра окончена", "Oyun bitti"};
// The seconds go after this caption, which has no placeholder for them.
constexpr Translated kBackToLobbyIn{"Back to the lobby in", "返回大厅倒计时", "Возврат в лобби через",
                                    "Lobiye dönüş"};
// The amount is part of the text in each language, so it does not follow the real award by itself.
constexpr Translated kWinXp{"+50 XP", "+50 经验", "+50 опыта", "+50 TP"};

constexpr Translated kAdTitle{"A short break", "休息一下", "Небольшой перерыв", "Kısa bir ara"};
// This offer is about going on with the match, while kShotAdOffer is about surviving one pull of
// the trigger. Both are questions that kWatch and kNoThanks answer.
constexpr Translated kTimerAdOffer{"Watch an ad to go on with the match?", "观看广告以继续对局？",
                                   "Посмотреть рекламу, чтобы продолжить игру?",
                                   "Oyuna devam etmek için reklam izlensin mi?"};
constexpr Translated kShotAdTitle{"Cheat fate", "逆天改命", "Обмануть судьбу", "Kaderi kandır"};
constexpr Translated kShotAdOffer{"Watch an ad and survive this pull?", "观看广告，躲过这一枪？",
                                  "Посмотреть рекламу и пережить этот выстрел?",
                                  "Reklam izleyip bu atıştan kurtulmak ister misin?"};
constexpr Translated kWatch{"Watch", "观看", "Смотреть", "İzle"};
constexpr Translated kNoThanks{"No, thanks", "不用了", "Нет", "Hayır"};

constexpr Translated kYourTurn{"Your turn", "轮到你了", "Ваш ход", "Sıra sende"};
constexpr Translated kTurn{"Turn", "回合", "Ход", "Sıra"};
constexpr Translated kYou{"You", "你", "Вы", "Sen"};
constexpr Translated kLook{"Look", "查看", "Взглянуть", "Bak"};
constexpr Translated kLiar{"Liar!", "骗子！", "Ложь!", "Yalancı!"};

// The card table.
constexpr Translated kSelect{"Select", "选择", "Выбрать", "Seç"};
constexpr Translated kThrow{"Throw", "出牌", "Сыграть", "At"};
constexpr Translated kNoClaimYet{"No claim yet", "尚未出牌", "Заявок ещё нет", "Henüz iddia yok"};
// The limits are those of a claim: at least one card, at most three. The lessons name the same
// numbers.
constexpr Translated kPickCards{"Select 1 to 3 cards", "选择 1 至 3 张牌", "Выберите от 1 до 3 карт",
                                "1 ile 3 kart seç"};
constexpr Translated kLoadingRevolvers{"Six chambers, one bullet", "六个弹巢，一颗子弹",
                                       "Шесть камор, одна пуля", "Altı yuva, tek mermi"};
// Adds up to 6 + 6 + 6 + 2 = 20 cards. The dealer shows this caption under the spread deck, so it
// has to match the cards lying there.
constexpr Translated kDeckContents{
    "6 Kings, 6 Queens, 6 Aces and 2 wild Jokers", "6 张 K、6 张 Q、6 张 A 和 2 张万能小丑牌",
    "6 королей, 6 дам, 6 тузов и 2 джокера", "6 Papaz, 6 Kız, 6 As ve 2 Joker"};
// Leaves out who it is about, so it needs the player's name next to it.
constexpr Translated kFacesTheRevolver{"Faces the revolver", "面对左轮", "У виска револьвер",
                                       "Namlunun ucunda"};
constexpr Translated kItWasALie{"It was a lie!", "果然是谎言！", "Это ложь!", "Yalanmış!"};
constexpr Translated kItWasTrue{"It was true!", "竟然是真的！", "Это правда!", "Doğruymuş!"};
constexpr Translated kYourRevolver{"Your revolver", "你的左轮", "Ваш барабан", "Tabancan"};

// The dice table.
constexpr Translated kBid{"Bid", "叫点", "Ставка", "Teklif"};
// Differs from kYourTurn only in Chinese, where this one is a shorter word.
constexpr Translated kYourBid{"Your turn", "回合", "Ваш ход", "Sıra sende"};
// Starts in lower case, as kDrinksPoison does, because a player's name comes before it.
constexpr Translated kIsThinking{"is thinking…", "思考中…", "думает…", "düşünüyor…"};
constexpr Translated kStandingBid{"Standing bid", "当前叫点", "Ставка", "Geçerli teklif"};
constexpr Translated kCounted{"On the table", "桌上共有", "На столе", "Masada"};
constexpr Translated kDrinksPoison{"drinks the poison", "喝下毒药", "пьёт яд", "zehri içiyor"};
constexpr Translated kLives{"Your lives", "你的生命", "Ваши жизни", "Canların"};

}  // namespace quibbet::scenes::strings
