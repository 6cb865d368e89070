// Input: the event queue and how it turns into one frame's touches, buttons and keys.
#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace pf {
namespace {

// Turns queued input events into one frame's view of touches, buttons and keys. The device calls
// only append to queue_; begin_frame() passes the events in order to apply(), which updates the
// live state. An event that would hide an earlier change of the same frame is refused and stays
// queued with everything later on its channel, so a key's down and up arriving together show in
// two successive frames. Button and key edges come from comparing held state with the previous
// frame's copy. collect_step_edges() also gathers edges and touches until before_step() clears
// them.
bool ending(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Cancelled;
}

bool valid_button(int b) {
  return b >= 0 && b < k_button_count;
}

size_t key_index(Key k) {
  return static_cast<size_t>(k);
}

}  // namespace

Input::Input(Engine& engine) : engine_(&engine) {}

void Input::begin_frame() {
  // Copied before any event is applied, since the pressed and released tests compare against this
  // state.
  button_was_held_ = button_held_;
  key_was_held_ = key_held_;
  mouse_changed_.fill(false);
  key_changed_.fill(false);
  virtual_changed_.clear();

  // A touch is reported as ended for exactly one frame.
  std::erase_if(touches_, [](const LiveTouch& t) { return ending(t.touch.phase); });
  // Erasing shifted the remaining touches, so the stored indices must be remade before the queue
  // is applied.
  index_touches();
  for (LiveTouch& t : touches_) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.delta = {};
    // Deltas are measured from here, so several moves in one frame add up: from x 10 to 14 to 19
    // gives 9, not 5.
    t.frame_start = t.touch.position;
  }

  // Holds become script events here, ahead of apply_due(), so it can already see them in this
  // frame.
  press_pending_holds();
  script_.apply_due(engine_->real_now_us(), *this);

  std::vector<Queued> queue;
  // Leaves queue_ empty to collect the refused events in their old order, ahead of whatever
  // arrives before the next frame.
  queue.swap(queue_);
  std::set<Channel> blocked;
  // Down, up, down of one finger in a single batch takes three frames. The first down is applied
  // and the up is refused, which blocks the channel, so the second down is not even tried. Next
  // frame the up ends the touch and the down is refused; in the third the ended touch is gone and
  // the down begins a new one.
  for (Queued& e : queue) {
    Channel c = channel_of(e);
    const bool was_blocked = blocked.contains(c);
    if (!was_blocked && apply(e)) continue;
    if (!was_blocked) blocked.insert(std::move(c));
    queue_.push_back(std::move(e));
  }

  reported_.clear();
  for (const LiveTouch& t : touches_)
    if (t.reported) reported_.push_back(t.touch);
  const LiveTouch* p = primary_touch();
  // An ended touch stays listed for this frame but no longer holds button 0, so the release shows
  // together with the Ended phase.
  const bool touch_held = p && !ending(p->touch.phase);
  for (int b = 0; b < k_button_count; ++b) button_held_[b] = mouse_held_[b];
  // Mouse and primary touch share button 0: letting go of one while the other still holds gives no
  // release edge.
  button_held_[0] = button_held_[0] || touch_held;
  collect_step_edges();
}

void Input::collect_step_edges() {
  for (int b = 0; b < k_button_count; ++b) {
    // Accumulated, not assigned, so a press survives frames in which before_step() does not run.
    // Pressed and released can therefore both be true for one button.
    step_pressed_[b] = step_pressed_[b] || button_pressed(b);
    step_released_[b] = step_released_[b] || button_released(b);
  }
  for (const LiveTouch& live : touches_) {
    if (!live.reported) continue;
    const Touch& t = live.touch;
    // Finds the finger's entry or registers the index that the push_back below is about to fill.
    auto [at, fresh] = step_at_.try_emplace(t.finger, step_touches_.size());
    // A touch reported late (multi-touch switched on) counts as beginning now.
    if (fresh) step_touches_.push_back(StepTouch{t.finger, t.position, true, false, false});
    StepTouch& s = step_touches_[at->second];
    s.position = t.position;
    s.primary = live.primary;
    s.ended = t.phase == TouchPhase::Ended;
    s.cancelled = t.phase == TouchPhase::Cancelled;
    // A finger that ended is free again: its next touch is a new entry.
    if (s.ended || s.cancelled) step_at_.erase(at);
  }
}

// Drops the gathered edges and the finished touches. A finger still down keeps its entry but no
// longer counts as beginning.
void Input::before_step(float /*dt*/) {
  step_pressed_.fill(false);
  step_released_.fill(false);
  std::erase_if(step_touches_, [](const StepTouch& t) { return t.ended || t.cancelled; });
  step_at_.clear();
  for (size_t i = 0; i < step_touches_.size(); ++i) {
    step_touches_[i].began = false;
    step_at_[step_touches_[i].finger] = i;
  }
}

bool Input::step_button_pressed(int b) const {
  return valid_button(b) && step_pressed_[static_cast<size_t>(b)];
}

bool Input::step_button_released(int b) const {
  return valid_button(b) && step_released_[static_cast<size_t>(b)];
}

// Names the stream within which order must hold. A refused event delays only its own stream: an up
// waiting for key 7 does not hold back key 8, while a waiting mouse button also holds back later
// mouse moves.
Input::Channel Input::channel_of(const Queued& e) {
  switch (e.kind) {
    case EventKind::TouchDown:
    case EventKind::TouchMove:
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
      return {EventKind::TouchDown, e.id, {}};
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove:
      // One channel for the whole mouse, so the pointer moves in the order things happened.
      return {EventKind::MouseDown, 0, {}};
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      return {EventKind::KeyDown, e.id, {}};
    case EventKind::Virtual:
      break;
  }
  return {EventKind::Virtual, 0, e.name};
}

// Returns false only when the event has to wait for a later frame. Events without effect return
// true, so they are dropped and do not block their channel.
bool Input::apply(const Queued& e) {
  switch (e.kind) {
    case EventKind::TouchDown:
    case EventKind::TouchMove:
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
      return apply_touch(e);
    case EventKind::MouseDown:
    case EventKind::MouseUp: {
      // Used as an index unchecked; mouse_down() and mouse_up() let only valid buttons into the
      // queue.
      const size_t b = static_cast<size_t>(e.id);
      const bool down = e.kind == EventKind::MouseDown;
      if (mouse_held_[b] == down) return true;
      // One change per button and frame: a down and an up applied together would leave the held
      // state as it was, and no edge would be seen.
      if (mouse_changed_[b]) return false;
      mouse_held_[b] = down;
      mouse_changed_[b] = true;
      pointer_ = e.position;
      return true;
    }
    case EventKind::MouseMove:
      pointer_ = e.position;
      return true;
    case EventKind::KeyDown:
    case EventKind::KeyUp: {
      const size_t k = static_cast<size_t>(e.id);
      const bool down = e.kind == EventKind::KeyDown;
      if (key_held_[k] == down) return true;  // key repeat, or an up without a down
      if (key_changed_[k]) return false;
      key_held_[k] = down;
      key_changed_[k] = true;
      return true;
    }
    case EventKind::Virtual: {
      auto it = virtual_.find(e.name);
      // A name not set before counts as released, so releasing it changes nothing and adds no
      // entry.
      const bool held = it != virtual_.end() && it->second;
      if (held == e.on) return true;
      if (std::find(virtual_changed_.begin(), virtual_changed_.end(), e.name) !=
          virtual_changed_.end())
        return false;
      virtual_[e.name] = e.on;
      virtual_changed_.push_back(e.name);
      return true;
    }
  }
  return true;
}

bool Input::apply_touch(const Queued& e) {
  LiveTouch* t = find_touch(e.id);
  switch (e.kind) {
    case EventKind::TouchDown: {
      // A repeated down of a finger that is still touching is dropped.
      if (t) return !ending(t->touch.phase);  // a finger reused in its ending frame waits
      const LiveTouch* p = primary_touch();
      // A finger going down while the first one lifts waits a frame: otherwise the button
      // would be released and pressed in the same frame and neither would be seen.
      if (p && ending(p->touch.phase)) return false;
      LiveTouch n;
      n.touch = Touch{e.id, e.position, {}, TouchPhase::Began};
      n.frame_start = e.position;
      // The primary role is given only here. When the primary finger lifts, others still down are
      // not promoted; the next finger to go down takes the role.
      n.primary = p == nullptr;
      // An unreported touch is still tracked, so its later moves and its up find their entry.
      n.reported = multi_touch_ || n.primary;
      if (n.primary) pointer_ = e.position;
      // Taken before the push_back, when the size equals the new touch's index.
      touch_at_[e.id] = touches_.size();
      if (n.primary) primary_at_ = static_cast<std::ptrdiff_t>(touches_.size());
      touches_.push_back(n);
      return true;
    }
    case EventKind::TouchMove:
      if (!t || ending(t->touch.phase)) return true;
      t->touch.position = e.position;
      // A touch in its first frame follows the finger but stays Began with a zero delta, so its
      // beginning is not hidden by a move.
      if (t->touch.phase != TouchPhase::Began) {
        t->touch.delta = e.position - t->frame_start;
        t->touch.phase = t->touch.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
      }
      if (t->primary) pointer_ = e.position;
      return true;
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
      if (!t || ending(t->touch.phase)) return true;
      // Up and cancel wait a frame here so that Began is seen first.
      if (t->touch.phase == TouchPhase::Began) return false;
      t->touch.phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
      return true;
    default:
      return true;
  }
}

// The pointer leads into touches_, so it must not be kept across a push_back or erase there.
Input::LiveTouch* Input::find_touch(int finger) {
  const auto it = touch_at_.find(finger);
  return it == touch_at_.end() ? nullptr : &touches_[it->second];
}

const Input::LiveTouch* Input::primary_touch() const {
  return primary_at_ < 0 ? nullptr : &touches_[static_cast<size_t>(primary_at_)];
}

// Has to run after anything that removes touches; additions are indexed by apply_touch() itself.
// An index of -1 means no primary touch.
void Input::index_touches() {
  touch_at_.clear();
  primary_at_ = -1;
  for (size_t i = 0; i < touches_.size(); ++i) {
    touch_at_[touches_[i].touch.finger] = i;
    if (touches_[i].primary) primary_at_ = static_cast<std::ptrdiff_t>(i);
  }
}

// An index out of range yields a default Touch.
Touch Input::touch(int i) const {
  if (i < 0 || i >= touch_count()) return Touch{};
  return reported_[static_cast<size_t>(i)];
}

bool Input::button_pressed(int b) const {
  if (!valid_button(b)) return false;
  const size_t i = static_cast<size_t>(b);
  return button_held_[i] && !button_was_held_[i];
}

bool Input::button_held(int b) const {
  return valid_button(b) && button_held_[static_cast<size_t>(b)];
}

bool Input::button_released(int b) const {
  if (!valid_button(b)) return false;
  const size_t i = static_cast<size_t>(b);
  return !button_held_[i] && button_was_held_[i];
}

bool Input::key_pressed(Key k) const {
  return key_held_[key_index(k)] && !key_was_held_[key_index(k)];
}

bool Input::key_held(Key k) const {
  return key_held_[key_index(k)];
}

bool Input::key_released(Key k) const {
  return !key_held_[key_index(k)] && key_was_held_[key_index(k)];
}

bool Input::virtual_held(std::string_view name) const {
  auto it = virtual_.find(name);
  return it != virtual_.end() && it->second;
}

void Input::set_screen_size(int width_px, int height_px) {
  // Zero or negative sizes are stored as 1, so callers can divide by the size.
  width_ = std::max(1, width_px);
  height_ = std::max(1, height_px);
}

void Input::touch_down(int finger, Vec2 px) {
  queue_.push_back({EventKind::TouchDown, finger, px, false, {}});
}
void Input::touch_move(int finger, Vec2 px) {
  queue_.push_back({EventKind::TouchMove, finger, px, false, {}});
}
// Carries no position: the touch ends where its last applied move left it.
void Input::touch_up(int finger) {
  queue_.push_back({EventKind::TouchUp, finger, {}, false, {}});
}
void Input::touch_cancel(int finger) {
  queue_.push_back({EventKind::TouchCancel, finger, {}, false, {}});
}

void Input::mouse_down(Vec2 px, int button) {
  if (valid_button(button)) queue_.push_back({EventKind::MouseDown, button, px, false, {}});
}
void Input::mouse_up(Vec2 px, int button) {
  if (valid_button(button)) queue_.push_back({EventKind::MouseUp, button, px, false, {}});
}
void Input::mouse_move(Vec2 px) {
  queue_.push_back({EventKind::MouseMove, 0, px, false, {}});
}

void Input::key_down(Key k) {
  queue_.push_back({EventKind::KeyDown, static_cast<int>(k), {}, false, {}});
}
void Input::key_up(Key k) {
  queue_.push_back({EventKind::KeyUp, static_cast<int>(k), {}, false, {}});
}

void Input::set_virtual(std::string name, bool held) {
  queue_.push_back({EventKind::Virtual, 0, {}, held, std::move(name)});
}

// Queued downs count too, so a finger number picked now does not clash with a touch that has yet
// to begin. A touch that has ended counts until the next begin_frame() removes it.
std::set<int> Input::fingers_in_use() const {
  std::set<int> fingers;
  for (const LiveTouch& t : touches_) fingers.insert(t.touch.finger);
  for (const Queued& e : queue_)
    if (e.kind == EventKind::TouchDown) fingers.insert(e.id);
  return fingers;
}

// Gives the same answer as looking in fingers_in_use(), without building the set.
bool Input::finger_in_use(int finger) const {
  for (const LiveTouch& t : touches_)
    if (t.touch.finger == finger) return true;
  for (const Queued& e : queue_)
    if (e.kind == EventKind::TouchDown && e.id == finger) return true;
  return false;
}

// A target that cannot be parsed is logged and dropped; one that parses waits for
// press_pending_holds(), which tries it each frame.
void Input::hold(std::string_view target) {
  std::string error;
  std::optional<ScriptTarget> t = InputScript::parse_target(target, &error);
  if (!t) {
    log::warn("input: cannot hold '" + std::string(target) + "': " + error);
    return;
  }
  pending_holds_.push_back(std::move(*t));
}

std::vector<std::string> Input::waiting_holds() const {
  std::vector<std::string> names;
  for (const ScriptTarget& t : pending_holds_) names.push_back(t.text());
  return names;
}

void Input::press_pending_holds() {
  // The predicate also adds the press; it runs once per entry, so each hold is pressed once and
  // then removed. Pixel targets need no lookup and go through at the first try.
  std::erase_if(pending_holds_, [&](const ScriptTarget& t) {
    if (!t.pixel && !resolve_target(t.name)) return false;  // not there yet: try next frame
    script_.add(ScriptEvent{engine_->real_now_us(), ScriptVerb::Press, t, 0, {}});
    return true;
  });
}

std::optional<Vec2> Input::resolve_target(std::string_view name) const {
  // Without a resolver no name is found, so named holds keep waiting.
  if (!resolver_) return std::nullopt;
  return resolver_(name);
}

namespace input {
// Looked up on every call, so the functions below follow a change of the current engine.
Input& system() {
  return Engine::current().system<Input>();
}
int touch_count() {
  return system().touch_count();
}
Touch touch(int i) {
  return system().touch(i);
}
bool button_pressed(int b) {
  return system().button_pressed(b);
}
bool button_held(int b) {
  return system().button_held(b);
}
bool button_released(int b) {
  return system().button_released(b);
}
// Unlike button_pressed(), this stays true over several frames until before_step() clears it.
bool step_button_pressed(int b) {
  return system().step_button_pressed(b);
}
bool step_button_released(int b) {
  return system().step_button_released(b);
}
const std::vector<StepTouch>& step_touches() {
  return system().step_touches();
}
Vec2 pointer() {
  return system().pointer();
}
bool key_pressed(Key k) {
  return system().key_pressed(k);
}
bool key_held(Key k) {
  return system().key_held(k);
}
bool key_released(Key k) {
  return system().key_released(k);
}
bool virtual_held(std::string_view name) {
  return system().virtual_held(name);
}
int screen_width() {
  return system().screen_width();
}
int screen_height() {
  return system().screen_height();
}
void set_multi_touch(bool on) {
  system().set_multi_touch(on);
}
}  // namespace input

}  // namespace pf
