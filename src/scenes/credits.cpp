/*
 * Seats four winning puppets in the tavern and, on a board at the right, rolls a column of headed
 * name lists through a clipped window. BuildCreditsScene makes the set and the board; AddRoll
 * fills the column and hands its measurements to a Credits component. The window, the roll and
 * that component share the constants below, so a change to one of these reaches all that use it.
 */
#include "scenes/credits.h"

#include "game/frontend/widgets/credits.h"
#include "game/session/character_names.h"
#include "game/session/scene_names.h"
#include "scenes/kit/kit.h"
#include "scenes/loading.h"
#include "scenes/puppet/puppet.h"
#include "scenes/strings/menu.h"
#include "scenes/tavern.h"

namespace quibbet::scenes {
namespace {

constexpr float kRollSpeed = 55;
constexpr float kWindowHeight = 580;
// The column does not grow with its sections, and the same figure tells Credits where the text
// ends.
constexpr float kRollHeight = 1500;
constexpr float kRollWidth = 350;

void AddSection(Object& roll, Words heading, Words names) {
  AddLabel(roll, "Heading", Sized(kRollWidth, kFit), heading, Title(29));
  AddLabel(roll, "Names", Sized(kRollWidth, kFit), names, Body(23));
  AddGroup(roll, "Gap", Sized(0, 24));
}

std::string CastList() {
  std::string list;
  for (const Translated& name : kCharacterNames) {
    // The line break goes before a name, and not before the first, so none is left over at the
    // end.
    list.append(list.empty() ? "" : "\n").append(Words(name));
  }
  return list;
}

void AddRoll(Object& window) {
  Object& roll =
      AddColumn(window, "Roll", At(anchor::kTop, {0, 0}, {kRollWidth, kRollHeight}), 4, anchor::kTop);
  AddPicture(roll, "Logo", Sized(320, 170), Art("logo"));
  AddSection(roll, strings::kMadeBy, strings::kMakers);
  AddSection(roll, strings::kStarring, CastList());
  AddSection(roll, strings::kTypefaces,
             "Vollkorn, Friedrich Althausen\nRoboto, Christian Robertson\nWenQuanYi Micro Hei");
  AddSection(roll, strings::kVoices, "Flite\nCarnegie Mellon University");
  AddSection(roll, strings::kInstruments, "FluidR3, Frank Wen\nFluidSynth");
  AddSection(roll, strings::kBuiltWith,
             "SDL, Pango, Cairo, OpenAL Soft, libvorbis, Bullet, Box2D, ENet, curl, GLM, Blender, SoX");
  AddSection(roll, strings::kThanks, "");

  auto& credits = roll.Add<Credits>();
  credits.speed = kRollSpeed;
  credits.creditsPosBegin = -kWindowHeight;
  credits.boundaryTextEnd = kRollHeight;
  credits.isLooping = true;
  // The roll hangs by its top and the window's origin is its centre, so 580 / 2 = 290 below that
  // is the window's lower edge: the roll starts just out of sight.
  roll.SetLocalPosition({0, -kWindowHeight / 2, 0});
}

}  // namespace

void BuildCreditsScene(World& world) {
  const Tavern tavern = BuildTavern(world);
  tavern.FaceTheBar();
  // Skin 3 goes to the mark Lobby0, 5 to Lobby1, 4 to Lobby2 and 2 to Lobby3.
  for (int stool = 0; const int skin : {3, 5, 4, 2}) {
    BuildPuppet(tavern.Mark(fmt::format("Lobby{}", stool++)), skin, PuppetRole::Display)
        .animator->SetBool("Winner", true);
  }
  AddMusic(world, "menu");
  AddFonts(world);

  Object& canvas = AddCanvas(world, "Canvas");
  Object& board =
      AddPanel(canvas, "Board", At(anchor::kRight, {-16, 0}, {420, kWindowHeight + 64}), Art("panel_wood"));
  Object& window = AddGroup(board, "Window", Fill(32));
  window.Add<Clip>();
  AddRoll(window);
  Button& back = AddBackButton(canvas, "backBtn", strings::kBack);
  CancelWith(canvas,
             OnClick(back, AddSceneLoader(world), &LoadNewScene::LoadANewScene, std::string(kMenuScene)));
}

}  // namespace quibbet::scenes
