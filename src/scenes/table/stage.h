#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"

// Stagehands for the table's builders: ways to make what is shown follow the state of the match. They only
// ever read that state.
namespace quibbet::scenes {

inline constexpr float kTableTop = 0.78f;

/// Runs `update` whenever the object of a canvas is about to be drawn, or is asked whether a pointer or a key
/// may reach it; false hides the object, and keeps both from it and its descendants. It costs nothing without
/// a display until someone points or presses a key.
void ShowIf(Object& object, std::function<bool()> update);

/// Runs `restyle` whenever the object of a canvas is about to be drawn: for a colour, size or wording that
/// follows the match while the object itself always shows.
void RestyleWhenDrawn(Object& object, std::function<void()> restyle);

/// Greys a control out while `usable` is false. It stays solid, since the scene behind it is busy.
void GreyUnless(Selectable& control, std::function<bool()> usable);

/// Draws something faintly while `usable` is false.
void DimUnless(Object& object, std::function<bool()> usable);

/// Switches `object` on exactly while `shown` holds: for what takes pointers, or has an entrance to play.
void SwitchBy(Object& object, std::function<bool()> shown);

/// Has the object fade out a while after each time it is switched on. Once gone, it takes no pointer.
void FadeAfter(Object& object, float hold, float fade);

/// Draws the object fully while `needed` holds, and fades it out over `fade` seconds once it no longer does.
void CoverWhile(Object& object, std::function<bool()> needed, float fade);

/// Runs `pose` before each drawing of the 3D scene, after the animators.
void PoseWhenDrawn(Object& object, std::function<void(Object&)> pose);

/// An animator whose only state is the boolean "On", which switches `content`.
Animator& AddOnSwitch(Object& holder, Object& content);

/// An animator that turns the child `node` to face the seat in its integer "Slot".
Animator& AddSeatDial(Object& holder, std::string_view node);

/// The turn about y that points +Z at a seat.
Quat TowardsSeat(int seat);

/// The turn about y that points +Z from the table's centre at the camera that shows.
Quat TowardsViewer(Engine& engine);

/// How far `time` has come from `begin` to `end`, eased, from 0 to 1.
float Progress(float time, float begin, float end);

/// A canvas that follows a point of the 3D scene.
Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position);

AudioSource& AddSound(Object& object, std::string_view sound, AudioGroup group = AudioGroup::Effects);

}  // namespace quibbet::scenes
