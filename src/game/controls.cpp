#include "game/controls.h"

namespace quibbet {
namespace {

// At the default sensitivity the head turns by 16.5 degrees a second for each unit of a look axis, so this
// makes a drag across the whole screen a turn of 100 degrees.
constexpr float kLookGain = 100 / 16.5f;

constexpr std::pair<Key, std::string_view> kBindings[] = {
    {Key::W, kUpButton},
    {Key::Up, kUpButton},
    {Key::A, kLeftButton},
    {Key::Left, kLeftButton},
    {Key::S, kDownButton},
    {Key::Down, kDownButton},
    {Key::D, kRightButton},
    {Key::Right, kRightButton},
    {Key::E, kPlayButton},
    {Key::Enter, kPlayButton},
    {Key::X, kLiarButton},
    {Key::V, kTalkButton},
    {Key::Space, kLookButton},
    {Key::Space, kSelectButton},
    {Key::Escape, kPauseButton},
    {Key::A, kPreviousCameraButton},
    {Key::Left, kPreviousCameraButton},
    {Key::D, kNextCameraButton},
    {Key::Right, kNextCameraButton},
};

}  // namespace

void BindControls(Input& input) {
  for (const auto& [key, button] : kBindings) {
    input.Bind(key, std::string(button));
  }
  input.BindDrag(std::string(kLookXAxis), std::string(kLookYAxis), kLookGain);
}

}  // namespace quibbet
