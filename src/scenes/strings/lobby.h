/*
 * Labels the lobby: the choice of table, readiness, the room, the character and the rule set. Each
 * rule set has a short title and a longer summary, and the summaries of the two special sets tell
 * the player that the basic rules apply.
 */
#pragma once

#include "scenes/strings/common.h"

namespace quibbet::scenes::strings {

constexpr Translated kChooseTable{"The Table", "选择赌桌", "Стол", "Masa"};
constexpr Translated kStartMatch{"Start", "开始", "Начать", "Başla"};
constexpr Translated kWaitingForPlayers{"Waiting for players", "等待玩家", "Ждём игроков",
                                        "Oyuncular bekleniyor"};
constexpr Translated kIsReady{"Ready", "已准备", "Готов", "Hazır"};
constexpr Translated kGetReady{"Get Ready", "准备", "Приготовиться", "Hazırlan"};
// Has no placeholder, so the number has to be shown beside it.
constexpr Translated kRoomNumber{"Room", "房间", "Комната", "Oda"};
constexpr Translated kNextCharacter{"Next Character", "下一个角色", "Другой персонаж", "Sonraki Karakter"};

// The basic set exists for both games. Going by the summaries below, Devil belongs to the cards
// and Spot On to the dice.
constexpr Translated kRuleSet{"Rule Set", "规则", "Правила", "Kurallar"};
constexpr Translated kBasicRules{"Basic", "基础", "Обычные", "Temel"};
constexpr Translated kDevilRules{"Devil", "恶魔", "Дьявол", "Şeytan"};
constexpr Translated kSpotOnRules{"Spot On", "精准", "В точку", "Tam İsabet"};

// Neighbouring literals without a comma join into one string, so a piece that breaks off
// mid-sentence ends in a space. The comma marks the next language: without it two translations
// would merge and the later ones would move up one place.
constexpr Translated kCardsInBrief{
    "Throw up to three cards face down and swear they are the table card. Or call the last player a liar. "
    "Whoever is wrong pulls the trigger.",
    "扣着打出至多三张牌，咬定它们都是桌面牌；或者指认上家是骗子。错的一方扣动扳机。",
    "Сбросьте до трёх карт и поклянитесь, что это карты стола. Или назовите соседа лжецом. Кто неправ, жмёт "
    "на спуск.",
    "En çok üç kartı kapalı at ve masa kartı olduklarına yemin et. Ya da öncekine yalancı de. Haksız çıkan "
    "tetiği çeker."};
constexpr Translated kDiceInBrief{
    "Bid on how many dice of one face lie under all the cups. Raise, or call the last player a liar. Whoever "
    "is wrong drinks poison.",
    "猜所有骰盅下某个点数共有几颗。继续加叫，或者指认上家是骗子。错的一方喝下毒药。",
    "Ставьте на то, сколько одинаковых граней под всеми стаканами. Повышайте или назовите соседа лжецом. Кто "
    "неправ, пьёт яд.",
    "Kupaların altında bir yüzden kaç zar olduğunu söyle. Artır ya da öncekine yalancı de. Haksız çıkan "
    "zehri içer."};
// Says outright that nothing is added to the basic card rules. It has to change together with the
// rules if this set gets one of its own.
constexpr Translated kDevilInBrief{
    "The Devil does not drink in this tavern. The match is played by the basic card rules, with nothing "
    "added.",
    "恶魔不来这家酒馆。本局仍按基础纸牌规则进行，没有任何额外规则。",
    "Дьявол в эту таверну не заходит. Партия идёт по обычным карточным правилам, без дополнений.",
    "Şeytan bu meyhaneye uğramaz. Maç, hiçbir ek olmadan temel kart kurallarıyla oynanır."};
// The same promise for the dice: no spot-on calls are taken.
constexpr Translated kSpotOnInBrief{
    "This tavern takes no spot-on calls. The match is played by the basic dice rules, with nothing added.",
    "这家酒馆不接受“精准”叫法。本局仍按基础骰子规则进行，没有任何额外规则。",
    "Заявок «в точку» здесь не принимают. Партия идёт по обычным правилам костей, без дополнений.",
    "Bu meyhanede tam isabet denmez. Maç, hiçbir ek olmadan temel zar kurallarıyla oynanır."};

}  // namespace quibbet::scenes::strings
