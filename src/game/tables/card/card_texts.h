/*
 * Holds the card table's fixed wording as compile-time constants, so nothing here runs or
 * allocates. The order of the entries matters: the table cards follow their type numbers 1 to 3,
 * which puts a type's texts at its number minus one. Tips are told apart by their index alone.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/host/language.h"

namespace quibbet {

struct TableCardTexts {
  std::string_view name;
  // Reads the same as `caption` without its colour tags, so the two must be changed together.
  std::string_view title;
  std::string_view caption;  // rich text
};

/// King, Queen, Ace.
inline constexpr std::array<TableCardTexts, 3> kTableCardTexts = {{
    {"King", "KING'S TABLE", "<color=#ab4638>KING'S</color> TABLE"},
    {"Queen", "QUEEN'S TABLE", "<color=#B50DA1>QUEEN'S</color> TABLE"},
    {"Ace", "ACE'S TABLE", "<color=#ED8824>ACE'S</color> TABLE"},
}};

/// One is shown before each deal; {0} stands for the table card's name. There are none in Chinese.
inline constexpr std::array<engine::Translated, 3> kTips = {{
    {.english = "When playing on a {0}'s Table, every card you play will be declared as a {0}.",
     .russian = "{0} 'За столом, каждая сыгранная вами карта объявляется как {0}.",
     .turkish = "{0}' Masasında oynarken, oynadığınız her kart {0} olarak beyan edilir."},
    {.english = "Remember, the Joker is your wildcard—it can be anything you need it to be.",
     .russian = "Помни, Джокер — это твоя козырная карта, он может быть всем, чем тебе нужно.",
     .turkish = "Unutma, Joker senin gizli silahın, her kartın yerine geçebilir."},
    {.english = "Two players left? When the final card is played, game will automatically call liar.",
     .russian = "Осталось двое игроков? Когда сыграется последняя карта, игра автоматически объявит «блеф»",
     .turkish = "İki oyuncu mu kaldınız? Son kart atıldığında, oyun otomatik olarak blöf der."},
}};
// The index of the third tip, on two remaining players; it must be changed if that tip moves.
inline constexpr int kAutomaticCallTip = 2;

}  // namespace quibbet
