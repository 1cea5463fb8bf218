/*
 * Turns a Place into a positioned object and hangs pictures, text, stacks and scroll views on it.
 * The Place functions only compute anchors, pivot, offset and size; AddGroup is where these are
 * written to a RectTransform, and the other Add functions for children go through it. Size is
 * counted relative to the anchors, so it is a real length where they coincide and a difference
 * from the parent's where they are apart.
 */
#include "scenes/kit/layout.h"

#include "game/frontend/widgets/fonts.h"

namespace quibbet::scenes {
namespace {

Object& AddStack(Object& object, Stack::Direction direction, float spacing, Vec2 gather) {
  object.Add<Stack>(direction, spacing).alignment = gather;
  return object;
}

// Hides a scroll bar that has nowhere to go.
class ScrollBar : public Widget {
 public:
  explicit ScrollBar(ScrollView& view) : view_(view) {}

 private:
  // Multiplies instead of assigning, so that a fade already in the presentation is kept.
  void Present(Presentation& presentation) override { presentation.alpha *= Hides() ? 0 : 1; }
  bool Hides() const override { return view_->Overflow() <= 0; }

  Handle<ScrollView> view_;
};

// Turns the object's switching on and off into calls. Whatever `tell` captures must last as long
// as the object, since hiding it calls back too.
class ShowWatch : public Component {
 public:
  explicit ShowWatch(std::function<void(bool)> tell) : tell_(std::move(tell)) {}

 private:
  void OnEnable() override { tell_(true); }
  void OnDisable() override { tell_(false); }

  std::function<void(bool)> tell_;
};

}  // namespace

// One point serves as both anchors and as pivot. With the top right corner and an offset of {14,
// 14}, the object's own corner sticks out 14 to the right of its parent's and 14 above it.
Place At(Vec2 point, Vec2 offset, Vec2 size) {
  return {point, point, point, offset, size};
}

Place Sized(float width, float height) {
  return At(anchor::kCenter, {0, 0}, {width, height});
}

// The pivot is the bottom left corner so that the left and bottom margins can serve as the offset,
// even when opposite margins differ. Margins of 18 at the sides and 4 above and below turn a
// parent of 300 by 48 into 264 by 40.
Place Fill(Insets margins) {
  return {.pivot = anchor::kBottomLeft, .offset = {margins.left, margins.bottom}, .size = -margins.total()};
}

// Equal margins need no offset from the centre. A negative one reaches outside the parent: -7
// makes the object 14 wider and higher, as the focus rings do.
Place Fill(float margin) {
  return {.size = Vec2(-2 * margin)};
}

Place Across(Vec2 point, float offset, float height, float inset) {
  return {{0, point.y}, {1, point.y}, {0.5f, point.y}, {0, offset}, {-2 * inset, height}};
}

Object& AddCanvas(World& world, std::string name, int sortOrder) {
  return world.Create(std::move(name)).Add<Canvas>(sortOrder).object();
}

Object& AddGroup(Object& parent, std::string name, const Place& place) {
  RectTransform& rect = CreateRect(parent, std::move(name));
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.offset;
  // kFit is a marker and not a length, so it is compared exactly and must arrive here unaltered.
  // The size it stood for becomes 0.
  rect.fitWidth = place.size.x == kFit;
  rect.fitHeight = place.size.y == kFit;
  rect.size = {rect.fitWidth ? 0 : place.size.x, rect.fitHeight ? 0 : place.size.y};
  return rect.object();
}

Object& AddRow(Object& parent, std::string name, const Place& place, float spacing, Vec2 gather) {
  return AddStack(AddGroup(parent, std::move(name), place), Stack::Direction::Row, spacing, gather);
}

Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing, Vec2 gather) {
  return AddStack(AddGroup(parent, std::move(name), place), Stack::Direction::Column, spacing, gather);
}

Object& AddPanel(Object& parent, std::string name, const Place& place, Sprite sprite, Color tint) {
  return AddGroup(parent, std::move(name), place).Add<Image>(std::move(sprite), tint).object();
}

Image& AddPicture(Object& parent, std::string name, const Place& place, Sprite sprite, Color tint) {
  auto& image = AddGroup(parent, std::move(name), place).Add<Image>(std::move(sprite), tint);
  image.keepAspect = true;
  return image;
}

Text& AddLabel(Object& parent, std::string name, const Place& place, Words text, const TextStyle& style) {
  auto& label = AddGroup(parent, std::move(name), place).Add<Text>(text, style);
  // Looks for "Fonts" at the moment the label is made, so that object has to be in the world
  // before any label that needs a FontChanger.
  if (style.font.name == Title().font.name && parent.engine().world().Find("Fonts") != nullptr) {
    label.object().Add<FontChanger>();
  }
  return label;
}

Text& AddRibbon(Object& parent, std::string name, const Place& place, Words text, std::string_view art) {
  Object& banner = AddPanel(parent, std::move(name), place, Art(art));
  // The band leaves out the banner's tails and lower edge: at 80 high the text gets 19.2 to 73.6
  // from the bottom, and 52 is kept free at both ends.
  const Place band{.anchorMin = {0, 0.24f}, .anchorMax = {1, 0.92f}, .size = {-104, 0}};
  return AddLabel(banner, "Title", band, text, Title(34).Tinted(palette::kIvory).Outlined().OneLine());
}

Object& AddKeyCap(Object& parent, Vec2 point, Vec2 offset, std::string_view key) {
  // "T" gives a cap 33 wide and "Esc" one of 55. The size is in bytes, so a letter outside ASCII
  // counts more than once.
  const float width = 22 + 11 * static_cast<float>(key.size());
  Object& cap = AddPanel(parent, "Key", At(point, offset, {width, 32}), Art("key_cap"));
  AddLabel(cap, "Legend", Fill({0, 0, 0, 4}), key, Strong(19).Tinted(palette::kInk).OneLine());
  return cap;
}

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, float spacing) {
  auto& view = AddGroup(parent, std::move(name), place).Add<ScrollView>();
  Object& content = AddColumn(view.object(), "Content", Across(anchor::kTop, 0, kFit), spacing, anchor::kTop);
  content.Get<Stack>()->stretchAcross = true;
  // Keeps the members clear of the scroll bar, which is 8 wide, with a gap of 8.
  content.Get<Stack>()->padding.right = 16;
  view.content = content.Get<RectTransform>();

  // anchorMax keeps its default of {1, 1}, so the bar spans the view's full height along its right
  // edge.
  const Place rightEdge{.anchorMin = anchor::kBottomRight, .pivot = anchor::kRight, .size = {8, 0}};
  Object& track =
      AddPanel(view.object(), "ScrollBar", rightEdge, Art("pill"), palette::kInk.WithAlpha(0.35f));
  track.Add<ScrollBar>(view);
  view.thumb = AddPanel(track, "Thumb", Fill(), Art("pill"), palette::kBrass).Get<RectTransform>();
  return view;
}

void WhenShown(Object& object, std::function<void(bool shown)> tell) {
  object.Add<ShowWatch>(std::move(tell));
}

Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

}  // namespace quibbet::scenes
