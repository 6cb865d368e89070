// DesktopInput: mouse, fingers and keys of a desktop window as the engine's input. The left
// mouse button is a touch (finger 0 when free) and the primary button; each screen finger is a
// touch of its own; the arrow keys and Space hold the on-screen ride controls by pressing a
// touch where they show, so the game sees the same thing a player's thumb would make.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "platform/input/input.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class DesktopInput {
 public:
  // Fingers held by keys are numbered from here up, clear of mouse and screen fingers.
  static constexpr int k_key_finger_base = 1000;

  explicit DesktopInput(Input& input) : input_(&input) {}

  // Positions are pixels from the bottom left. Button 0 is the left button.
  void mouse_down(Vec2 px, int button);
  void mouse_up(Vec2 px, int button);
  void mouse_move(Vec2 px);
  // device_finger is the platform's id of a finger on a touch screen.
  void finger_down(int64_t device_finger, Vec2 px);
  void finger_move(int64_t device_finger, Vec2 px);
  void finger_up(int64_t device_finger);
  // Repeats of a held key are ignored.
  void key_down(Key key);
  void key_up(Key key);
  // Lets go of everything held (the window lost focus, so no release will come).
  void release_all();

  // The on-screen control a key holds: Up "ForwardInput", Down "BackwardInput", Left
  // "LeftLean", Right "RightLean", Space "ForwardInput"; nullopt for other keys.
  static std::optional<std::string_view> control_for(Key key);
  // Where a named control shows now: the input's resolver, else the camera lookup of
  // named_targets.hpp.
  std::optional<Vec2> control_pixel(std::string_view name) const;

 private:
  int free_finger(int from) const;

  Input* input_;
  int mouse_finger_ = -1;           // the left button's touch while held
  std::map<int64_t, int> fingers_;  // device finger -> touch finger
  std::map<Key, int> key_fingers_;  // keys holding a control -> their touch finger
  std::map<Key, bool> keys_down_;
};

}  // namespace pf
