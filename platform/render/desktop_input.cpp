// DesktopInput: which touch finger each mouse button, screen finger and target key uses, and
// the recording of what they press.
#include "platform/render/desktop_input.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/render/named_targets.hpp"

namespace pf {

// Turns mouse, touch screen and key events into touches on input_, and can record them as script
// steps. A press picks a finger number and remembers it under its source; moves and the release
// look it up there, so one without a matching press moves or lifts no touch. Recorded steps wait
// without a time in unstamped_ until stamp_recorded gives the whole batch one time.
int DesktopInput::free_finger(int from) const {
  auto ours = [&](int f) {
    if (f == mouse_finger_) return true;
    for (const auto& [device, finger] : fingers_)
      if (finger == f) return true;
    return false;
  };
  // Takes the first free number upwards: from 1, with 1 and 2 taken, it gives 3.
  int f = from;
  while (input_->finger_in_use(f) || ours(f)) ++f;
  return f;
}

void DesktopInput::record(ScriptVerb verb, ScriptTarget target) {
  if (recording_) unstamped_.emplace_back(verb, std::move(target));
}

void DesktopInput::stamp_recorded(int64_t real_us) {
  if (recording_)
    for (auto& [verb, target] : unstamped_)
      recording_->add({real_us, verb, std::move(target), 0, {}});
  // Emptied even when nothing is recording, so old steps cannot slip into a later recording.
  unstamped_.clear();
}

void DesktopInput::mouse_down(Vec2 px, int button) {
  if (button == 0 && mouse_finger_ < 0) {
    mouse_finger_ = free_finger(0);
    input_->touch_down(mouse_finger_, px);
    mouse_down_px_ = px;
    record(ScriptVerb::Press, {{}, px});
  }
  input_->mouse_down(px, button);
}

void DesktopInput::mouse_up(Vec2 px, int button) {
  if (button == 0 && mouse_finger_ >= 0) {
    // touch_up takes no position, so the touch is first moved to where the button was let go.
    input_->touch_move(mouse_finger_, px);
    input_->touch_up(mouse_finger_);
    mouse_finger_ = -1;
    record(ScriptVerb::Release, {{}, mouse_down_px_});  // a script's release names its press
  }
  input_->mouse_up(px, button);
}

void DesktopInput::mouse_move(Vec2 px) {
  if (mouse_finger_ >= 0) input_->touch_move(mouse_finger_, px);
  input_->mouse_move(px);
}

void DesktopInput::finger_down(int64_t device_finger, Vec2 px) {
  // A second press of a held finger would overwrite its number, and the first touch would never be
  // lifted.
  if (fingers_.contains(device_finger)) return;
  const int f = free_finger(1);
  fingers_[device_finger] = f;
  input_->touch_down(f, px);
  finger_down_px_[f] = px;
  record(ScriptVerb::Press, {{}, px});
}

void DesktopInput::finger_move(int64_t device_finger, Vec2 px) {
  auto it = fingers_.find(device_finger);
  if (it != fingers_.end()) input_->touch_move(it->second, px);
}

void DesktopInput::finger_up(int64_t device_finger) {
  auto it = fingers_.find(device_finger);
  if (it == fingers_.end()) return;
  input_->touch_up(it->second);
  // Uses the pixel of the press, even after a drag, so it must be read before the entry is erased.
  record(ScriptVerb::Release, {{}, finger_down_px_[it->second]});
  finger_down_px_.erase(it->second);
  fingers_.erase(it);
}

std::optional<std::string_view> DesktopInput::target_for(Key key) const {
  auto it = key_targets_.find(key);
  if (it == key_targets_.end()) return std::nullopt;
  return it->second;
}

std::optional<Vec2> DesktopInput::target_pixel(std::string_view name) const {
  if (auto px = input_->resolve_target(name)) return px;
  return named_target_pixel(name);
}

void DesktopInput::key_down(Key key) {
  if (keys_down_[key]) return;
  keys_down_[key] = true;
  input_->key_down(key);
  const auto target = target_for(key);
  if (!target) {
    record(ScriptVerb::Press, {{}, std::nullopt, key});  // a key of its own, the back key
    return;
  }
  // With the target off screen the key still counts as down but gets no finger, so key_up finds
  // none and records no release.
  const auto px = target_pixel(*target);
  if (!px) {
    log::debug("input: no '" + std::string(*target) + "' on screen to press");
    return;
  }
  // Each key has a fixed number above the base, so no search for a free one is needed.
  const int finger = k_key_finger_base + static_cast<int>(key);
  key_fingers_[key] = finger;
  input_->touch_down(finger, *px);
  record(ScriptVerb::Press, {std::string(*target), std::nullopt});
}

void DesktopInput::key_up(Key key) {
  if (!keys_down_[key]) return;
  keys_down_[key] = false;
  input_->key_up(key);
  if (!target_for(key)) {
    record(ScriptVerb::Release, {{}, std::nullopt, key});
    return;
  }
  auto it = key_fingers_.find(key);
  if (it == key_fingers_.end()) return;
  input_->touch_up(it->second);
  key_fingers_.erase(it);
  record(ScriptVerb::Release, {std::string(*target_for(key)), std::nullopt});
}

void DesktopInput::release_all() {
  // key_up only rewrites an entry that already exists here, so the map does not grow during the
  // loop.
  for (auto& [key, down] : keys_down_)
    if (down) key_up(key);
  while (!fingers_.empty()) finger_up(fingers_.begin()->first);
  if (mouse_finger_ >= 0) mouse_up(input_->pointer(), 0);
  // Button 0 is left out because it also holds a touch, which mouse_up above lifts.
  for (int b = 1; b < k_button_count; ++b)
    if (input_->button_held(b)) input_->mouse_up(input_->pointer(), b);
}

}  // namespace pf
