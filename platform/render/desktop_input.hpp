// DesktopInput: mouse, fingers and keys of a desktop window as the engine's input. The left
// mouse button is a touch (finger 0 when free) and the primary button; each screen finger is a
// touch of its own; keys of the key table (handed in by the game) hold their named touch target
// by pressing a touch where it shows, so the game sees the same thing a player's thumb would
// make; other keys (the back key) are keys. What it presses can be recorded as an input script.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/math/vec.hpp"

namespace pf {

// Which named touch target each key holds down while it is held.
using KeyTargets = std::map<Key, std::string>;

class DesktopInput {
 public:
  // Fingers held by keys are numbered from here up, clear of mouse and screen fingers.
  static constexpr int k_key_finger_base = 1000;

  explicit DesktopInput(Input& input, KeyTargets keys = {})
      : input_(&input), key_targets_(std::move(keys)) {}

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

  // The touch target a key holds, from the key table; nullopt for other keys.
  std::optional<std::string_view> target_for(Key key) const;
  // Where a named target shows now: the input's resolver, else the camera lookup of
  // named_targets.hpp.
  std::optional<Vec2> target_pixel(std::string_view name) const;

  // From now on, every touch this makes (a key's target by name, the mouse and screen fingers
  // by pixel) and every key without a target is added to `script` as a press and a release,
  // stamped by stamp_recorded.
  void record_into(InputScript* script) { recording_ = script; }
  // Stamps what was pressed and released since the last call with real_us, the real time of the
  // frame that will see it (microseconds since the start).
  void stamp_recorded(int64_t real_us);

 private:
  int free_finger(int from) const;
  void record(ScriptVerb verb, ScriptTarget target);

  Input* input_;
  KeyTargets key_targets_;
  InputScript* recording_ = nullptr;
  std::vector<std::pair<ScriptVerb, ScriptTarget>> unstamped_;
  Vec2 mouse_down_px_{};                // where the left button went down
  std::map<int, Vec2> finger_down_px_;  // touch finger -> where a screen finger went down
  int mouse_finger_ = -1;               // the left button's touch while held
  std::map<int64_t, int> fingers_;      // device finger -> touch finger
  std::map<Key, int> key_fingers_;      // keys holding a control -> their touch finger
  std::map<Key, bool> keys_down_;
};

}  // namespace pf
