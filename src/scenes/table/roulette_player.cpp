/*
 * Builds one roulette player on the given root. The seat and its puppet come first, as the weapon,
 * voice lines, badges, captions and lives are all attached to them and handed to the
 * RouletteGamePlay component; the breakable body comes last.
 */
#include "engine/net/network_animator.h"
#include "game/tables/roulette/roulette_game_play.h"
#include "scenes/table/roulette_body.h"
#include "scenes/table/roulette_table.h"

namespace quibbet::scenes {
namespace {

// On the name plate's left end.
Object& AddBadge(const Seat& seat, std::string name, std::string_view art, std::string_view icon, Color ink) {
  Object& badge =
      Hidden(AddPanel(seat.plate, std::move(name), At(anchor::kLeft, {-40, 0}, Vec2(54)), Art(art)));
  badge.Add<Entrance>(Entrance::kPop);
  AddPicture(badge, "Icon", Fill(11), Icon(icon), ink);
  return badge;
}

// Before the chest, where it covers neither face nor plate.
Text& AddCaption(const Seat& seat, std::string name, Color color) {
  Object& chest = AddWorldCanvas(seat.root, name + "Place", {0, 1, 0.2f});
  // The player at this screen does not see the captions over their own chest, only those of the
  // others.
  ShowIf(chest, [&stats = seat.stats] { return !stats.IsLocalHuman(); });
  return AddLabel(chest, std::move(name), Sized(220, 50), "", Title(36).Tinted(color).Outlined().OneLine());
}

}  // namespace

void BuildRoulettePlayer(Object& root, int skin) {
  const Seat seat = BuildSeat(root, skin, PuppetRole::Roulette);
  auto& player = root.Add<RouletteGamePlay>();
  WireCharacter(seat, player);
  player.revolver = AddRevolver(seat);
  player.gunanimator = seat.puppet.gunAnimator;
  // Reads the handle set on the line before, so the two must stay in this order.
  root.Add<NetworkAnimator>(*player.gunanimator);

  player.voiceSource = seat.speech;
  player.VoiceClips = {seat.voice.Line("ask"), seat.voice.Line("empty"), seat.voice.Line("loaded")};

  player.GunIcon = AddBadge(seat, "GunIcon", "round_primary", "revolver", palette::kInk);
  player.EyeIcon = AddBadge(seat, "EyeIcon", "round_chosen", "eye", palette::kIvory);
  player.Claim = AddCaption(seat, "Claim", palette::kIvory);
  // Only the label is hidden here. Its place is switched by AddCaption's own test, so the text
  // shows when both are on.
  player.RevolverText = Hidden(AddCaption(seat, "RevolverText", palette::kGold).object());
  AddLives(AddPlateTag(seat, "Lives"), 20, [&stats = seat.stats] { return stats.Health.value(); });
  AddBreakableBody(seat);
}

}  // namespace quibbet::scenes
