#pragma once

#include "engine/host/language.h"

// The string table: a header for each screen, and this one for what several share.
// The entries are not `inline`: the linker would merge those that two screens happen to name alike.
namespace quibbet::scenes::strings {

using engine::Translated;

constexpr Translated kOk{"OK", "确定", "ОК", "Tamam"};
constexpr Translated kBack{"Back", "返回", "Назад", "Geri"};
constexpr Translated kLeave{"Leave", "离开", "Выйти", "Ayrıl"};
constexpr Translated kSettings{"Settings", "设置", "Настройки", "Ayarlar"};
constexpr Translated kHowToPlay{"How to Play", "玩法说明", "Как играть", "Nasıl Oynanır"};
constexpr Translated kLoading{"Loading…", "加载中…", "Загрузка…", "Yükleniyor…"};
constexpr Translated kCardTable{"Cards", "纸牌", "Карты", "Kartlar"};
constexpr Translated kDiceTable{"Dice", "骰子", "Кости", "Zarlar"};

/// By level.
constexpr Translated kLevelTitles[] = {
    {"Truth Teller", "老实人", "Правдоруб", "Doğrucu"},
    {"Rookie", "新手", "Новичок", "Çaylak"},
    {"Trickster", "捣蛋鬼", "Плут", "Düzenbaz"},
    {"Hustler", "老千", "Шулер", "Üçkâğıtçı"},
    {"Con Artist", "骗术师", "Аферист", "Dolandırıcı"},
    {"Silver-Tongued Devil", "巧舌恶魔", "Сладкоречивый бес", "Tatlı Dilli Şeytan"},
    {"Master of Deception", "欺诈大师", "Мастер обмана", "Aldatma Ustası"},
};

}  // namespace quibbet::scenes::strings
