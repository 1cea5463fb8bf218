#pragma once

#include <array>

#include "engine/host/language.h"
#include "game/prelude.h"

namespace quibbet {

/// The six characters, by skin.
inline constexpr std::array<Translated, 6> kCharacterNames = {{
    {"Captain Brine", "咸风船长", "Капитан Брайн", "Kaptan Brine"},
    {"Duchess Velour", "丝绒公爵夫人", "Герцогиня Велюр", "Düşes Velour"},
    {"Pip the Jester", "小丑皮普", "Шут Пип", "Soytarı Pip"},
    {"Judge Gavel", "木槌法官", "Судья Гэвел", "Yargıç Gavel"},
    {"Cook Tallow", "油脂厨师", "Кок Тэллоу", "Aşçı Tallow"},
    {"Madame Omen", "预兆夫人", "Мадам Омен", "Madam Omen"},
}};

}  // namespace quibbet
