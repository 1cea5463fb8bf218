/*
 * Builds the four pages of the widget demo, each into a body that the caller supplies. Rows are
 * placed by index from the top, and a page's widgets are joined to its components through handles
 * and events that the builder fills in. Anything that must work apart from the page, such as the
 * quality and frame rate workers or the puppets, is placed in the tavern instead. The cabinet and
 * the bone page each share something between several objects: one inspector card, and one skeleton
 * layout whose bones have the same names.
 */
#include "samples/widgets/pages.h"

#include "game/frontend/settings/options.h"
#include "game/frontend/settings/screen_fit.h"
#include "game/frontend/widgets/events.h"
#include "game/frontend/widgets/inspect_manager.h"
#include "game/frontend/widgets/menu_input.h"
#include "game/frontend/widgets/scrolling.h"
#include "game/frontend/widgets/ui_sprite_animation.h"
#include "samples/tools/bone_tool.h"
#include "samples/widgets/demo_items.h"
#include "scenes/puppet/puppet.h"

namespace quibbet::samples {
namespace {

using namespace scenes;
using ItemType = ItemController::itemTypes;

constexpr float kRowHeight = 80;
// Leaves a gap of 12 between rows that are 80 high; row 2, for example, starts 184 below the top.
constexpr float kRowPitch = 92;

Place Row(int index) {
  return Across(anchor::kTop, -kRowPitch * static_cast<float>(index), kRowHeight);
}

const Place kRowControl = At(anchor::kRight, {-12, 0}, {310, kTouchSize});

/// A row that the keys select as a whole, and that hands them on to the control in it.
template <class AddControl>
auto& AddItem(Object& body, int index, Words caption, ItemType type, AddControl addControl) {
  Object& row = AddGroup(body, std::string(caption), Row(index));
  row.Add<ItemController>(type);
  auto& control = addControl(row);  // the input manager expects it as the first child
  // Keys must stop at the row and not at the control inside it. The row's own Selectable is added
  // only after this loop, so it stays navigable.
  for (Selectable* inner : row.GetInTree<Selectable>()) {
    inner->navigable = false;
  }
  Dress(row.Add<Selectable>(), Art("panel_dark"));
  AddLabel(row, "Caption", Fill({20, 0, 0, 0}), caption, Body(26).Aligned(anchor::kLeft));
  return control;
}

Toggle& AddSwitch(Object& row) {
  Object& track = AddPanel(row, "Switch", At(anchor::kRight, {-16, 0}, {104, 48}), Art("input_field"));
  auto& toggle = track.Add<Toggle>();
  auto& handler = track.Add<SwitchHandler>();
  // The knob, left of the centre, and the label's "OFF" show the state in which a switch starts;
  // the handler is given both.
  Image& knob = AddPicture(track, "Handle", At(anchor::kCenter, {-27, 0}, Vec2(44)), Art("knob"));
  handler.HandleImage = knob.object().Get<RectTransform>();
  handler.indicator = AddLabel(track, "State", At(anchor::kLeft, {-64, 0}, {60, 40}), "OFF", Strong(22));
  return toggle;
}

/// A switch that keeps `worker`, which starts switched off, on while it is.
void AddSwitchFor(Object& body, int index, Words caption, Object& worker, std::function<void()> undo) {
  Toggle& toggle = AddItem(body, index, caption, ItemType::Toggle, AddSwitch);
  // The worker also serves as the listener's owner. When the switch goes off, the worker is
  // deactivated before `undo` runs, so the restored value has the last word.
  toggle.onValueChanged.Add(Hidden(worker), [&worker, undo = std::move(undo)](bool on) {
    worker.SetActive(on);
    if (!on) {
      undo();
    }
  });
}

struct Curio {
  std::string_view title;
  std::string_view art;  // empty: it has no picture
  std::string_view description;
};

constexpr Curio kCurios[] = {
    {"King", "card_king", "Six to a pack, and every one of them swears he is the real one."},
    {"Queen", "card_queen", "She has seen your hand, and she is not impressed."},
    {"Ace", "card_ace", "Claimed far more often than it is dealt."},
    {"Joker", "card_joker", "Whatever the table asks for, that is what he has always been."},
    {"Cylinder", "cylinder", "Six chambers. Five of them are good news."},
    {"Die", "die_5", "Honest in itself. The trouble starts with the cup."},
    {"House rule", "", "Puppets are to be back on their hooks by dawn, with the heads they came with."},
};

// It sits to the right of the page, and all the curios share it.
void AddInspector(Object& body, InspectManager& wiring) {
  Object& card =
      Hidden(AddPanel(body, "Inspector", At(anchor::kRight, {480, 0}, {400, 470}), Art("panel_parchment")));
  card.Add<Entrance>(Entrance::kPop);
  Object& column = AddColumn(card, "Column", Fill(36), 10);
  // This manager is the template for the curios: AddCurio copies these four handles from it, so
  // they have to be filled in first.
  wiring.Inspector = card;
  wiring._Title = AddLabel(column, "Title", Sized(320, 50), "", Title(40).Tinted(palette::kInk));
  wiring._image = AddPicture(column, "Picture", Sized(220, 220), {});
  wiring._Description = AddLabel(column, "Description", Sized(320, kFit), "", Body(24).Tinted(palette::kInk));
}

void AddCurio(ScrollView& shelf, const Curio& curio, const InspectManager& wiring) {
  Button& button = AddButton(shelf.content->object(), std::string(curio.title), Sized(0, 76), curio.title);
  button.looks.hover.scale = button.looks.focused.scale = 1;
  button.object().Add<FixScrollRect>().MainScroll = shelf;

  // Each curio has a manager of its own, with its own title, description and picture, but all of
  // them write to the same card.
  auto& inspect = button.object().Add<InspectManager>();
  inspect.Inspector = wiring.Inspector;
  inspect._Title = wiring._Title;
  inspect._image = wiring._image;
  inspect._Description = wiring._Description;
  inspect.Title = curio.title;
  inspect.Description = curio.description;
  // A curio without art, such as the house rule, keeps the manager's default type and gets no
  // image.
  if (!curio.art.empty()) {
    inspect.types = InspectManager::Types::TextAndImage;
    inspect.image = Art(curio.art);
  }
  OnClick(button, inspect, &InspectManager::ActiveInspector);
  auto& pointer = button.object().Add<Events>();
  // Pointing at a curio opens the card just as a click does.
  pointer.onPointerEnter.Add(inspect, [&inspect] { inspect.ActiveInspector(); });
}

void AddTumblingDie(Object& body) {
  Image& die = AddPicture(body, "Die", At(anchor::kBottom, {0, 30}, Vec2(110)), Art("die_1"));
  auto& animation = die.object().Add<UISpriteAnimation>();
  animation.m_Image = die;
  animation.FrameSecond = 0.25f;
  // The frames are in face order and begin with die_1, the picture that the die already shows.
  for (int face = 1; face <= 6; ++face) {
    animation.m_SpriteArray.push_back(Art(fmt::format("die_{}", face)));
  }
}

/// The head's skinned meshes: the face, what it wears and the eyes.
std::vector<Handle<Object>> HeadParts(const Puppet& puppet) {
  return {puppet.headMesh, puppet.headwearMesh, puppet.eyesMesh};
}

/// Binds a puppet's head to the skeleton that `body` is bound to.
void MoveHead(const Puppet& owner, const Puppet& body) {
  // Passing the same puppet as `owner` and `body` gives it its own head back. Each mesh needs the
  // BoneTool that SeatPuppet put on it.
  for (const Handle<Object>& mesh : HeadParts(owner)) {
    BoneTool& tool = *mesh->Get<BoneTool>();
    // The body mesh is never rebound, so its bones are always those of its own puppet, wherever
    // the heads are bound at the moment.
    tool.bones = body.bodyMesh->Get<MeshRenderer>()->bones;
    tool.CopyBone();
  }
}

Puppet SeatPuppet(const Tavern& tavern, std::string_view stool, int skin) {
  const Puppet puppet = BuildPuppet(tavern.Mark(stool), skin, PuppetRole::Display);
  // The tools are added once, at seating, and MoveHead uses them again for each swap.
  for (const Handle<Object>& mesh : HeadParts(puppet)) {
    mesh->Add<BoneTool>().skinnedMeshRenderer = mesh->Get<MeshRenderer>();
  }
  return puppet;
}

}  // namespace

void BuildColourPage(Object& body, const Tavern&) {
  // DemoItems reads the selector, the slider and the box without testing them, so all three
  // handles must be set before its first update.
  auto& demo = body.Add<DemoItems>();
  demo.colorSelector = AddItem(
      body, 0, "Colour", ItemType::HorizontalSelector, [](Object & row) -> auto& {
        return AddSelector(row, "Selector", kRowControl, DemoItems::ColorNames());
      });

  Object& opacity = AddPanel(body, "Opacity", Row(1), Art("panel_dark"));
  AddLabel(opacity, "Caption", Fill({20, 0, 0, 0}), "Opacity", Body(26).Aligned(anchor::kLeft));
  demo.slider = AddSlider(opacity, "Slider", kRowControl);
  // Unlike the rows from AddItem, this one has its ItemController on the slider itself.
  demo.slider->object().Add<ItemController>(ItemType::Slider);
  demo.slider->SetValue(0.8f);

  Object& frame = AddPanel(body, "Frame", Across(anchor::kBottom, 0, 150), Art("panel_dark"));
  // Gives the box something to show through it when its opacity is below 1.
  AddPicture(frame, "Behind", Fill(24), Art("logo"));
  demo.box = AddPanel(frame, "Box", Fill(14), Art("pill")).Get<Image>();
  OnClick(AddButton(body, "ShowOrHide", Row(2), "Show or hide the box", Tone::Secondary, "eye"), demo,
          &DemoItems::ActiveDeactiveObject);
}

void BuildCabinetPage(Object& body, const Tavern&) {
  ScrollView& shelf = AddScrollView(body, "Shelf", Fill());
  shelf.followsKeys = false;  // it glides instead
  shelf.object().Add<UIScrollToSelection>();
  shelf.content->object().Get<Stack>()->padding = {8, 8, 24, 8};

  auto& wiring = body.Add<InspectManager>();
  // Has to come before the loop below, which hands this manager's handles on to each curio.
  AddInspector(body, wiring);
  // A click on the card itself closes it, whichever curio opened it.
  wiring.Inspector->Add<Events>().onClick.Add(wiring, [&wiring] { wiring.DeactiveInspector(); });
  for (const Curio& curio : kCurios) {
    AddCurio(shelf, curio, wiring);
  }
}

void BuildScreenPage(Object& body, const Tavern& tavern) {
  Screen& screen = body.engine().Service<Screen>();

  Object& readout = AddPanel(body, "Level", Row(2), Art("panel_dark"));
  AddLabel(readout, "Caption", Fill({20, 0, 0, 0}), "Quality level", Body(26).Aligned(anchor::kLeft));
  Text& level = AddLabel(readout, "Number", At(anchor::kRight, {-16, 0}, {104, 48}),
                         std::to_string(screen.quality()), Strong(30));
  // A child of the room and not of the page, so that the page's own visibility does not decide
  // whether the quality stays pinned.
  Object& pin = tavern.room.CreateChild("PinnedQuality");
  pin.Add<Qualitytext>().quality = level;
  // `chosen` is read while the page is being built, when the pin is still off, so it holds the
  // player's quality and not the pinned one.
  AddSwitchFor(body, 1, "Pin the top quality", pin, [&screen, &level, chosen = screen.quality()] {
    screen.SetQuality(chosen);
    // The pin, which was given this label, is already off here, so the number has to be written by
    // hand.
    level.SetText(std::to_string(chosen));
  });

  Object& rate = tavern.room.CreateChild("FrameRate");
  rate.Add<FPSTarget>();
  // `usual` is likewise the frame rate from before the worker first ran.
  AddSwitchFor(body, 0, "144 frames a second", rate,
               [&screen, usual = screen.targetFrameRate] { screen.targetFrameRate = usual; });
  AddTumblingDie(body);
}

void BuildBonesPage(Object& body, const Tavern& tavern) {
  const Puppet left = SeatPuppet(tavern, "Lobby2", 0);
  const Puppet right = SeatPuppet(tavern, "Lobby3", 2);
  AddLabel(
      body, "About", Across(anchor::kTop, -20, 220, 16),
      "All the puppets share one skeleton. The bone tool binds a skinned mesh to another puppet's bones by "
      "their names, and it moves with them from then on.",
      Body(27));
  // The puppets are captured by value because the locals are gone by the time of a click. The flag
  // is shared, so that copies of the handler agree on whether the heads are swapped.
  AddButton(body, "SwapHeads", Row(3), "Swap their heads", Tone::Primary, "refresh")
      .onClick.Add([left, right, swapped = std::make_shared<bool>(false)] {
        *swapped = !*swapped;
        // The first click binds the left head to the right puppet's bones and the right head to
        // the left's; the second returns each to its own.
        MoveHead(left, *swapped ? right : left);
        MoveHead(right, *swapped ? left : right);
        left.animator->SetTrigger("Greet");
      });
}

}  // namespace quibbet::samples
