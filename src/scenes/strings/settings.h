/*
 * Labels the settings: three volumes, the look speed and the graphics quality with its levels.
 */
#pragma once

#include "scenes/strings/common.h"

namespace quibbet::scenes::strings {

constexpr Translated kMainVolume{"Volume", "总音量", "Громкость", "Ana ses"};
constexpr Translated kMusicVolume{"Music", "音乐", "Музыка", "Müzik"};
// Covers spoken lines; Turkish therefore says "conversations" here, not "sounds".
constexpr Translated kDialogueVolume{"Voices", "语音", "Голоса", "Konuşmalar"};
constexpr Translated kSensitivity{"Look speed", "视角灵敏度", "Скорость обзора", "Bakış hızı"};
constexpr Translated kQuality{"Graphics", "画质", "Качество", "Grafikler"};
// Runs from the lowest level to the highest, so a new level has to go in at its rank.
constexpr Translated kQualityLevels[] = {
    {"Low", "低", "Низкое", "Düşük"},
    {"Medium", "中", "Среднее", "Orta"},
    {"High", "高", "Высокое", "Yüksek"},
    {"Ultra", "极高", "Ультра", "Ultra"},
};

}  // namespace quibbet::scenes::strings
