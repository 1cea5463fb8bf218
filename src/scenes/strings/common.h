#pragma once

#include "engine/host/language.h"

// The string table: a header for each screen, and this one for what several share.
namespace quibbet::scenes::strings {

using engine::Translated;

inline constexpr Translated kOk{"OK", "确定", "ОК", "Tamam"};
inline constexpr Translated kBack{"Back", "返回", "Назад", "Geri"};
inline constexpr Translated kLeave{"Leave", "离开", "Выйти", "Ayrıl"};
inline constexpr Translated kSettings{"Settings", "设置", "Настройки", "Ayarlar"};
inline constexpr Translated kHowToPlay{"How to Play", "玩法说明", "Как играть", "Nasıl Oynanır"};
inline constexpr Translated kLoading{"Loading…", "加载中…", "Загрузка…", "Yükleniyor…"};
inline constexpr Translated kCardTable{"Cards", "纸牌", "Карты", "Kartlar"};
inline constexpr Translated kDiceTable{"Dice", "骰子", "Кости", "Zarlar"};

/// By level.
inline constexpr Translated kLevelTitles[] = {
    {"Truth Teller", "老实人", "Правдоруб", "Doğrucu"},
    {"Rookie", "新手", "Новичок", "Çaylak"},
    {"Trickster", "捣蛋鬼", "Плут", "Düzenbaz"},
    {"Hustler", "老千", "Шулер", "Üçkâğıtçı"},
    {"Con Artist", "骗术师", "Аферист", "Dolandırıcı"},
    {"Silver-Tongued Devil", "巧舌恶魔", "Сладкоречивый бес", "Tatlı Dilli Şeytan"},
    {"Master of Deception", "欺诈大师", "Мастер обмана", "Aldatma Ustası"},
};

}  // namespace quibbet::scenes::strings
