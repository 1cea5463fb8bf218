/*
 * Offers a table of named colours as a selector's options and, on each update, looks the selected
 * name up in the same table to paint the box.
 */
#include "samples/widgets/demo_items.h"

namespace quibbet::samples {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor kColors[] = {
    {"BLUE", {0.184f, 0.686f, 1}},       {"BLACK", {0, 0, 0}},
    {"RED", {1, 0.224f, 0.224f}},        {"ORANGE", {1, 0.639f, 0.149f}},
    {"PURPLE", {0.804f, 0.271f, 1}},     {"WHITE", {1, 1, 1}},
    {"GREEN", {0.153f, 0.788f, 0.173f}}, {"YELLOW", {1, 0.973f, 0.192f}},
};

}  // namespace

std::vector<std::string> DemoItems::ColorNames() {
  std::vector<std::string> names;
  for (const NamedColor& entry : kColors) {
    names.emplace_back(entry.name);
  }
  return names;
}

void DemoItems::OnUpdate() {
  const NamedColor* chosen = std::ranges::find(kColors, colorSelector->value(), &NamedColor::name);
  // A name that is not in the table leaves the box as it was, its opacity included.
  if (chosen != std::end(kColors)) {
    box->color = chosen->color.WithAlpha(slider->value());
  }
}

}  // namespace quibbet::samples
