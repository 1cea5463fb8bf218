/*
 * Holds scene names as compile-time constants, inline so that all including files share one
 * definition.
 */
#pragma once

#include <string_view>

namespace quibbet {

inline constexpr std::string_view kIntroScene = "Intro";
inline constexpr std::string_view kMenuScene = "SteamTest";
inline constexpr std::string_view kLobbyScene = "SteamLobby";
inline constexpr std::string_view kTableScene = "Game";

}  // namespace quibbet
