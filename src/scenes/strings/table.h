#pragma once

#include "scenes/strings/common.h"

// The table scene. {} stands for a player's name.
namespace quibbet::scenes::strings {

inline constexpr Translated kWaitingForPlayers{"Waiting for the others…", "等待其他玩家…", "Ждём остальных…",
                                               "Diğerleri bekleniyor…"};
inline constexpr Translated kMenu{"Menu", "菜单", "Меню", "Menü"};
inline constexpr Translated kResume{"Resume", "继续", "Продолжить", "Devam"};
inline constexpr Translated kMatchGoesOn{"The match goes on while this is open.", "菜单打开时对局仍在继续。",
                                         "Пока меню открыто, игра продолжается.",
                                         "Menü açıkken oyun devam eder."};
inline constexpr Translated kYouWereShot{"Your luck ran out", "你的运气用完了", "Удача кончилась",
                                         "Şansın tükendi"};
inline constexpr Translated kYouWerePoisoned{"The poison took you", "你毒发身亡", "Яд сделал своё дело",
                                             "Zehir seni aldı"};
inline constexpr Translated kSpectating{"You are out. Watching…", "你已出局，观战中…",
                                        "Вы выбыли. Наблюдение…", "Elendin. İzliyorsun…"};
inline constexpr Translated kYouWin{"You win!", "你赢了！", "Вы победили!", "Kazandın!"};
inline constexpr Translated kWins{"{} wins!", "{} 获胜！", "Победа: {}!", "{} kazandı!"};
inline constexpr Translated kMatchOver{"The match is over", "对局结束", "Игра окончена", "Oyun bitti"};
inline constexpr Translated kBackToLobbyIn{"Back to the lobby in", "返回大厅倒计时", "Возврат в лобби через",
                                           "Lobiye dönüş"};
inline constexpr Translated kWinXp{"+50 XP", "+50 经验", "+50 опыта", "+50 TP"};

inline constexpr Translated kAdTitle{"A short break", "休息一下", "Небольшой перерыв", "Kısa bir ara"};
inline constexpr Translated kTimerAdOffer{"Watch an ad to go on with the match?", "观看广告以继续对局？",
                                          "Посмотреть рекламу, чтобы продолжить игру?",
                                          "Oyuna devam etmek için reklam izlensin mi?"};
inline constexpr Translated kShotAdTitle{"Cheat fate", "逆天改命", "Обмануть судьбу", "Kaderi kandır"};
inline constexpr Translated kShotAdOffer{"Watch an ad and survive this pull?", "观看广告，躲过这一枪？",
                                         "Посмотреть рекламу и пережить этот выстрел?",
                                         "Reklam izleyip bu atıştan kurtulmak ister misin?"};
inline constexpr Translated kWatch{"Watch", "观看", "Смотреть", "İzle"};
inline constexpr Translated kNoThanks{"No, thanks", "不用了", "Нет", "Hayır"};

inline constexpr Translated kYourTurn{"Your turn", "轮到你了", "Ваш ход", "Sıra sende"};
inline constexpr Translated kTurn{"Turn", "回合", "Ход", "Sıra"};
inline constexpr Translated kYou{"You", "你", "Вы", "Sen"};
inline constexpr Translated kLook{"Look", "查看", "Взглянуть", "Bak"};
inline constexpr Translated kLiar{"Liar!", "骗子！", "Ложь!", "Yalancı!"};

// The card table.
inline constexpr Translated kSelect{"Select", "选择", "Выбрать", "Seç"};
inline constexpr Translated kThrow{"Throw", "出牌", "Сыграть", "At"};
inline constexpr Translated kNoClaimYet{"No claim yet", "尚未出牌", "Заявок ещё нет", "Henüz iddia yok"};
inline constexpr Translated kPickCards{"Select 1 to 3 cards", "选择 1 至 3 张牌", "Выберите от 1 до 3 карт",
                                       "1 ile 3 kart seç"};
inline constexpr Translated kLoadingRevolvers{"Six chambers, one bullet", "六个弹巢，一颗子弹",
                                              "Шесть камор, одна пуля", "Altı yuva, tek mermi"};
inline constexpr Translated kDeckContents{
    "6 Kings, 6 Queens, 6 Aces and 2 wild Jokers", "6 张 K、6 张 Q、6 张 A 和 2 张万能小丑牌",
    "6 королей, 6 дам, 6 тузов и 2 джокера", "6 Papaz, 6 Kız, 6 As ve 2 Joker"};
inline constexpr Translated kFacesTheRevolver{"Faces the revolver", "面对左轮", "У виска револьвер",
                                              "Namlunun ucunda"};
inline constexpr Translated kItWasALie{"It was a lie!", "果然是谎言！", "Это ложь!", "Yalanmış!"};
inline constexpr Translated kItWasTrue{"It was true!", "竟然是真的！", "Это правда!", "Doğruymuş!"};
inline constexpr Translated kPullsLeft{"Chambers left", "剩余弹巢", "Осталось камор", "Kalan yuva"};

// The dice table.
inline constexpr Translated kBid{"Bid", "叫点", "Ставка", "Teklif"};
inline constexpr Translated kYourBid{"Your turn", "回合", "Ваш ход", "Sıra sende"};
inline constexpr Translated kIsThinking{"is thinking…", "思考中…", "думает…", "düşünüyor…"};
inline constexpr Translated kStandingBid{"Standing bid", "当前叫点", "Ставка", "Geçerli teklif"};
inline constexpr Translated kCounted{"On the table", "桌上共有", "На столе", "Masada"};
inline constexpr Translated kDrinksPoison{"drinks the poison", "喝下毒药", "пьёт яд", "zehri içiyor"};
inline constexpr Translated kLives{"Your lives", "你的生命", "Ваши жизни", "Canların"};

}  // namespace quibbet::scenes::strings
