/*
 * Builds the character gallery: a stage in the tavern with its own camera, light and puppets, and
 * over it a panel with portraits, a placard and a drag area. Showing the panel switches the stage
 * on and the covered object off, and hiding it does the reverse. Portrait buttons, puppets and
 * names are stored in StorePanel under the same index, the skin number.
 */
#include "game/controls.h"
#include "game/session/character_names.h"
#include "scenes/cast.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/panels.h"
#include "scenes/puppet/puppet.h"
#include "scenes/strings/menu.h"

namespace quibbet::scenes {
namespace {

// The near side of the model follows the finger, a whole turn for the width of the screen.
constexpr float kTurnGain = -11;

// Keeps to the tale of the character on show.
class Tale : public Widget {
 public:
  Tale(StorePanel& gallery, Text& label) : gallery_(gallery), label_(label) {}

 private:
  void Present(Presentation&) override {
    // Read afresh at each drawing, so the text follows the selection without being told.
    // selectedRoleIndex must be a valid index of kCharacterTales.
    label_->SetText(Words(strings::kCharacterTales[gallery_->selectedRoleIndex]));
  }

  Handle<StorePanel> gallery_;
  Handle<Text> label_;
};

Object& AddStage(const Tavern& tavern) {
  Object& stage = Hidden(tavern.Mark("Gallery").CreateChild("Stage"));
  Camera& camera = tavern.AddCamera("GalleryCamera");
  // The pose is taken before the move to the new parent and restored after it, so the camera keeps
  // its view. As the stage's child it goes on and off with the stage.
  const Pose viewpoint = camera.object().worldPose();
  camera.object().SetParent(&stage);
  camera.object().SetWorldPose(viewpoint);
  camera.priority = 1;
  stage.Add<Lighting>().keyPosition = stage.worldPosition() + Vec3(0.7f, 2.1f, 1.4f);
  return stage;
}

void AddPortraits(Object& root, StorePanel& gallery) {
  constexpr float kPitch = 150;
  Object& grid = AddGroup(root, "Portraits", At(anchor::kCenter, {420, -10}, {2 * kPitch, 3 * kPitch}));
  grid.Add<Entrance>(Entrance::Slide({60, 0}));
  for (int skin = 0; skin < kPuppetSkins; ++skin) {
    // Two columns by three rows, filled from the top left. Halving the skin number drops the
    // remainder: skin 0 lands at (-75, 150), skin 3 at (75, 0) and skin 5 at (75, -150).
    const Vec2 cell(skin % 2 - 0.5f, 1 - skin / 2);
    Object& tile =
        AddGroup(grid, fmt::format("newRoleBtn{}", skin), At(anchor::kCenter, cell * kPitch, {118, 118}));
    Button& button = MakeButton(tile, ButtonArt(Tone::Chosen), Art("button_chosen_hover"));
    AddPicture(tile, "Portrait", Fill({8, 6, 8, 11}), Portrait(skin));
    // Both lists grow together, which keeps a button and its image at one index.
    gallery.newRoleBtns.emplace_back(button);
    gallery.btnImgs.push_back(button.target);
  }
}

void AddPlacard(Object& root, StorePanel& gallery) {
  Object& placard =
      AddPanel(root, "Placard", At(anchor::kCenter, {-420, -10}, {372, 340}), Art("panel_parchment"));
  placard.Add<Entrance>(Entrance::Slide({-60, 0}));
  gallery.nameText = AddLabel(placard, "nameText", Across(anchor::kTop, -36, 56, 36), "",
                              Title(36).Tinted(palette::kRed).OneLine());
  AddPicture(placard, "Divider", At(anchor::kTop, {0, -94}, {260, 14}), Art("divider"));
  Text& tale = AddLabel(placard, "Tale", Fill({40, 112, 40, 38}), "", Body(25).Tinted(palette::kInk));
  placard.Add<Tale>(gallery, tale);
}

}  // namespace

StorePanel& AddGalleryPanel(Object& canvas, const Tavern& tavern, Object& covered) {
  Object& root = Hidden(AddGroup(canvas, "storePanel"));
  Object& stage = AddStage(tavern);
  WhenShown(root, [&stage, &covered](bool shown) {
    stage.SetActive(shown);
    covered.SetActive(!shown);
  });
  auto& gallery = root.Add<StorePanel>();
  for (int skin = 0; skin < kPuppetSkins; ++skin) {
    gallery.newRoles.emplace_back(AddShowPuppet(stage, skin));
    gallery.newRoleNames.emplace_back(Words(kCharacterNames[skin]));
  }

  AddGroup(root, "Turntable").Add<DragArea>(kTurnModelAxis, kTurnGain);
  AddRibbon(root, "Ribbon", At(anchor::kTop, {0, -16}, {480, 80}), strings::kCharacters);
  Object& hint = AddPanel(root, "Hint", At(anchor::kCenter, {-420, -220}, {350, 52}), Art("panel_dark"));
  AddLabel(hint, "Label", Fill(10), strings::kDragToTurn, Body().OneLine());
  AddPlacard(root, gallery);
  AddPortraits(root, gallery);
  gallery.backBtn = AddBackButton(root, "backBtn", strings::kBack);
  CancelWith(root, *gallery.backBtn);
  // Needs AddPortraits to have filled newRoleBtns.
  root.Get<Modal>()->firstSelected = gallery.newRoleBtns[StorePanel::kFirstRoleShown];
  return gallery;
}

}  // namespace quibbet::scenes
