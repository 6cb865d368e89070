// The trial mode's screen textures by object name: hit tests, the on-screen controls, fitting to
// the screen width, and the anchor moves and fades its screens ask the tween library for.
#pragma once

#include <string_view>

#include "platform/math/vec.hpp"

namespace pf {
class SceneObject;
class ScreenTexture;
}  // namespace pf

namespace trial_screen {

// The screen texture of the active object of that name, or nullptr.
pf::ScreenTexture* texture_of(std::string_view name);
// True when that screen texture is on and its rectangle holds pos (pixels from the bottom left).
bool hit(std::string_view name, pf::Vec2 pos);
// Switches every screen texture and text of `o` and below on or off (a button and its caption).
void set_shown(pf::SceneObject& o, bool on);
// Switches the screen texture of every child of "Controls" on or off, with their captions.
void show_controls(bool on);
// Puts "Controls" at `at` ((10, 0, 0) is off the screen).
void place_controls(pf::Vec3 at);
// Fits the screen texture of each child of `parent` to the screen width (1280 design pixels).
void fit_children(pf::SceneObject* parent);
// Tweens the anchor of that object along one axis ("x" or "y"); times in seconds.
void move_anchor(std::string_view name, const char* axis, double to, double time, double delay,
                 const char* ease);
// Tweens the alpha of that object; times in seconds.
void fade(std::string_view name, double alpha, double time, double delay, const char* ease);
// Tweens `o` to `to` on `key`: its alpha for "alpha", else its anchor on that axis ("x" or "y");
// times in seconds.
void tween_to(pf::SceneObject& o, const char* key, double to, double time, double delay,
              const char* ease);

}  // namespace trial_screen
