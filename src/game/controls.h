#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "game/prelude.h"

// The virtual buttons and axes that the game reads. On-screen controls and the keyboard feed them alike.
namespace quibbet {

inline constexpr std::string_view kUpButton = "W";
inline constexpr std::string_view kLeftButton = "A";
inline constexpr std::string_view kDownButton = "S";
inline constexpr std::string_view kRightButton = "D";
inline constexpr std::string_view kPlayButton = "E";  // throw the cards, place the bid
inline constexpr std::string_view kLiarButton = "X";
inline constexpr std::string_view kTalkButton = "V";
inline constexpr std::string_view kLookButton = "Space";  // at one's own cards or dice
inline constexpr std::string_view kSelectButton = "SpaceSelect";
inline constexpr std::string_view kPauseButton = "Esc";
inline constexpr std::string_view kPreviousCameraButton = "SwitchA";
inline constexpr std::string_view kNextCameraButton = "SwitchD";

inline constexpr std::string_view kLookXAxis = "Mouse X";
inline constexpr std::string_view kLookYAxis = "Mouse Y";
inline constexpr std::string_view kTurnModelAxis = "RoleHorizontal";

void BindControls(Input& input);

}  // namespace quibbet
