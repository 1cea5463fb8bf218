#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "game/table/manager.h"
#include "scenes/strings/table.h"
#include "scenes/table/stage.h"
#include "scenes/tavern.h"

// What the builders of the table scene share.
namespace quibbet::scenes {

// Of the cameras that are on, the one furthest down this list shows.
inline constexpr int kSeatViewPriority = 1;
inline constexpr int kFlyingHeadPriority = 2;
inline constexpr int kSpectatorPriority = 3;
inline constexpr int kWinnerPriority = 4;

/// The table scene while it is being built.
struct Table {
  World& world;
  Tavern tavern;
  Manager& manager;
  /// The canvas for play, and the one above it for menus and announcements.
  Object& hud;
  Object& overlay;
};

/// What a gap does while the screen belongs to the local player's death.
enum class Dying { Hides, Shows };

// From a seat, the three faces leave two gaps high in the picture. These groups lie there, and keep to the
// screen's centre as the faces do at every shape of window. For a spectator they move out to the sides, and
// while the winner cheers, to the left edge.
Object& AddLeftGap(Object& hud, Dying dying = Dying::Hides);
Object& AddRightGap(Object& hud, Dying dying = Dying::Hides);

/// In a gap, `top` canvas units under its upper edge.
inline Place InGap(float top, float height) {
  return Across(anchor::kTop, -top, height);
}

// The round controls, in the bottom corners.
inline const Place kMainControl = At(anchor::kBottomRight, {-36, 48}, Vec2(120));
inline const Place kSecondControl = At(anchor::kBottomRight, {-190, 48}, Vec2(96));
inline const Place kLiarControl = At(anchor::kBottomRight, {-48, 212}, Vec2(96));

/// Whether the human at this screen is seated and alive.
bool LocalPlayerLives(Manager& manager);
bool IsLocalTurn(Manager& manager);
bool IsSpectating();
/// While the camera of the winner's seat shows, at the match's end.
bool IsShowingTheWinner();
/// From the human's death until the spectator view, when the screen belongs to that death.
bool IsDying();

struct TurnPointer {
  Animator& animator;
  SpriteRenderer& glow;
};
TurnPointer AddTurnPointer(Object& props);

/// It is grey outside the own turn, when it does nothing.
TouchButton& AddLiarButton(Object& parent, Manager& manager);

/// The banner of a liar call, switched off, `lift` canvas units above the bottom edge. The result is its line
/// for the caller.
Text& AddLiarBanner(Object& parent, float lift = 30);

struct AdOffer {
  Object& panel;
  Button& yes;
  Button& no;
};
AdOffer AddAdOffer(const Table& table, std::string name, Words title, Words question, Words refusal);

/// The screens and displays that all tables use.
void BuildScreens(const Table& table);
void BuildCardTable(const Table& table);
void BuildDiceTable(const Table& table);
void BuildRouletteTable(const Table& table);

}  // namespace quibbet::scenes
