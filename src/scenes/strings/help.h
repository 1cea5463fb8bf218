/*
 * Teaches the rules of the card and dice tables and names the controls. Each game has an array of
 * steps, a title with a short paragraph, in the order in which a round runs. Captions of a word or
 * two for the controls follow, and a closing note on the screen buttons. The texts stand in the
 * order English, Chinese, Russian, Turkish.
 */
#pragma once

#include "scenes/strings/common.h"

namespace quibbet::scenes::strings {

/// One illustrated step of a table's rules.
struct Lesson {
  // A new step needs eight texts: the title and the paragraph, each in four languages.
  Translated title;
  Translated text;
};

// The numbers of the rules (five cards, one to three thrown, six chambers) are written out in all
// four languages, so a changed rule means four edits here. The array takes its length from its
// entries.
constexpr Lesson kCardLessons[] = {
    {{"The table card", "桌面牌", "Карта стола", "Masa kartı"},
     {"Each round names King, Queen or Ace. You get five cards. A Joker counts as any of them.",
      "每轮指定 K、Q 或 A 为桌面牌。每人五张牌，小丑牌是万能牌。",
      "В каждом раунде это король, дама или туз. У вас пять карт. Джокер заменяет любую.",
      "Her el Papaz, Kız ya da As seçilir. Beş kart alırsın. Joker hepsinin yerine geçer."}},
    {{"Claim", "出牌", "Заявите", "İddia et"},
     {"Throw one to three cards face down. You claim they are all the table card, true or not.",
      "扣着打出一到三张牌，并声称它们都是桌面牌，真假由你。",
      "Сбросьте от одной до трёх карт рубашкой вверх и выдайте их за карты стола.",
      "Bir ila üç kartı kapalı at. Doğru olsun olmasın, hepsi masa kartı dersin."}},
    {{"Call", "质疑", "Не верьте", "İtiraz et"},
     {"Doubt the player before you? Call liar, and their cards are turned over.",
      "不信上家？喊出“骗子”，翻开他刚出的牌。",
      "Не верите предыдущему игроку? Назовите его лжецом, и карты вскроют.",
      "Önceki oyuncuya inanmadın mı? Yalancı de, kartları açılsın."}},
    {{"Pull the trigger", "扣动扳机", "Жмите на спуск", "Tetiği çek"},
     {"Whoever was wrong takes the revolver: six chambers, one bullet. The last one alive wins.",
      "错的一方拿起左轮：六个弹巢，一颗子弹。活到最后的人获胜。",
      "Кто неправ, берёт револьвер: шесть камор, один патрон. Побеждает выживший.",
      "Haksız çıkan tabancayı alır: altı yuva, tek kurşun. Sona kalan kazanır."}},
};

// A bid goes up in one of two ways: after three fours, four twos raises the count, and three fives
// keeps the count with a higher face. The third drink kills, so a player survives being wrong
// twice.
constexpr Lesson kDiceLessons[] = {
    {{"Roll", "摇骰", "Бросайте", "Zar at"},
     {"Everyone shakes five dice under a cup. You may look at yours, and only yours.",
      "每人在骰盅里摇五颗骰子，只能看自己的。",
      "Каждый трясёт пять костей в стакане. Смотреть можно только на свои.",
      "Herkes kupanın altında beş zar sallar. Yalnızca kendininkilere bakabilirsin."}},
    {{"Bid", "叫点", "Ставьте", "Artır"},
     {"Say how many dice of one face lie on the whole table. Raise the count, or keep it with a higher face.",
      "叫出全桌某个点数至少有几颗。要么加数量，要么数量不变、点数更大。",
      "Назовите, сколько таких граней на всём столе. Поднимите число или, при том же числе, грань.",
      "Masada bir yüzden kaç zar olduğunu söyle. Sayıyı ya da aynı sayıyla yüzü yükselt."}},
    {{"Call", "质疑", "Не верьте", "İtiraz et"},
     {"Is the bid too high? Call liar, and every cup is lifted. No face is wild.",
      "觉得叫得太高？喊出“骗子”，所有人开盅。没有万能点。",
      "Ставка завышена? Скажите «лжец», и все поднимут стаканы. Грани не заменяют друг друга.",
      "Teklif çok mu yüksek? Yalancı de, bütün kupalar kalksın. Joker yüz yok."}},
    {{"Drink", "喝毒药", "Пейте", "İç"},
     {"Whoever was wrong drinks poison. The third drink is the end. The last one alive wins.",
      "错的一方喝下毒药，第三次便会送命。活到最后的人获胜。",
      "Кто неправ, пьёт яд. Третий глоток смертелен. Побеждает выживший.",
      "Haksız çıkan zehri içer. Üçüncü yudum öldürür. Sona kalan kazanır."}},
};

constexpr Translated kPickACard{"Pick a card", "选牌", "Выбор карты", "Kart seç"};
// Two actions share this caption, and the comma parts them in each language.
constexpr Translated kLookOrMark{"Look, select", "看牌、选中", "Взять, отметить", "Bak, işaretle"};
// The table scene's header has kThrow, kBid and kLook in this same namespace. Reusing those names
// here would stop a source file that includes both headers from compiling.
constexpr Translated kThrowThem{"Throw", "出牌", "Сбросить", "At"};
constexpr Translated kCallThemLiar{"Call liar", "质疑", "Лжец!", "Yalancı!"};
constexpr Translated kSetCount{"Count", "数量", "Число", "Sayı"};
constexpr Translated kSetFace{"Face", "点数", "Грань", "Yüz"};
constexpr Translated kPeek{"Look", "看骰", "Подсмотреть", "Bak"};
constexpr Translated kPlaceTheBid{"Bid", "叫点", "Ставка", "Teklif ver"};
// Promises a screen button for each key, so a new key needs its button too.
constexpr Translated kControlsNote{
    "Every key has a button on the screen. Drag anywhere else to look around.",
    "每个按键在屏幕上都有对应的按钮。拖动空白处可以环顾四周。",
    "У каждой клавиши есть кнопка на экране. Тяните в любом другом месте, чтобы осмотреться.",
    "Her tuşun ekranda bir düğmesi var. Etrafa bakmak için boş bir yeri sürükle."};

}  // namespace quibbet::scenes::strings
