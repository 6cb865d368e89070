// Input: touches, the primary button, pointer, keys and virtual buttons as one frame sees them.
// Events are injected (by the window, tests or a script) and take effect at the next frame.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/key.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int finger = -1;
  Vec2 position;  // pixels from the bottom left of the screen
  Vec2 delta;     // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// A touch as physics steps see it (Input::step_touches): the edges of every frame since the
// previous step, so a touch may have begun and ended since then.
struct StepTouch {
  int finger = -1;
  Vec2 position;  // pixels from the bottom left, as of this frame
  bool began = false;
  bool ended = false;      // lifted
  bool cancelled = false;  // taken away by the system
  bool primary = false;    // it drives the primary button and the pointer
};

// Button 0 is the primary button (left mouse or the first touch); 1 and 2 are the right and
// middle mouse buttons.
inline constexpr int k_button_count = 3;

// Turns a named touch target (an object's name) into a pixel, or nullopt when it cannot.
using TargetResolver = std::function<std::optional<Vec2>(std::string_view name)>;

class Input : public EngineSystem {
 public:
  explicit Input(Engine& engine);
  int order() const override { return 0; }
  // Plays due script events, then applies the queued events: this frame's state is fixed here.
  void begin_frame() override;

  // ---- This frame's state.
  // Touches in the order they began. With multi-touch off only the first finger is reported.
  int touch_count() const { return static_cast<int>(reported_.size()); }
  // The i-th touch; a touch with finger -1 when i is out of range.
  Touch touch(int i) const;
  const std::vector<Touch>& touches() const { return reported_; }
  bool button_pressed(int b = 0) const;
  bool button_held(int b = 0) const;
  bool button_released(int b = 0) const;
  // Last position of the mouse or the first touch, pixels from the bottom left.
  Vec2 pointer() const { return pointer_; }
  bool key_pressed(Key k) const;
  bool key_held(Key k) const;
  bool key_released(Key k) const;
  // ---- As physics steps see it. A frame runs no physics step or several; presses, releases
  // and touch beginnings and ends of the frames since the previous step are seen by the next
  // step, exactly once: a frame without a step hands them on, and later steps of a frame with
  // several see none. Held state and positions are the frame's (button_held, pointer).
  bool step_button_pressed(int b = 0) const;
  bool step_button_released(int b = 0) const;
  // The reported touches plus those that ended since the previous step, in the order they
  // began.
  const std::vector<StepTouch>& step_touches() const { return step_touches_; }
  // Marks the edges as seen; the engine calls it after each step's physics-step callbacks.
  void before_step(float dt) override;

  // Held state of a named on-screen button; false for a name never set.
  bool virtual_held(std::string_view name) const;

  // Screen size in pixels (1280x720 until the window says otherwise); applies at once.
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  void set_screen_size(int width_px, int height_px);

  // Applies to touches that begin after the change.
  bool multi_touch() const { return multi_touch_; }
  void set_multi_touch(bool on) { multi_touch_ = on; }

  // ---- Injection: queued, applied at the next begin_frame. A change that would undo one made
  // in the same frame (a finger lifted in the frame it went down) waits a frame, so every tap,
  // click and key stroke is seen as a press in one frame and a release in a later one.
  void touch_down(int finger, Vec2 px);
  void touch_move(int finger, Vec2 px);
  void touch_up(int finger);
  void touch_cancel(int finger);
  void mouse_down(Vec2 px, int button = 0);
  void mouse_up(Vec2 px, int button = 0);
  void mouse_move(Vec2 px);
  void key_down(Key k);
  void key_up(Key k);
  void set_virtual(std::string name, bool held);

  // True while a touch with this finger is down, ending this frame, or queued to go down.
  bool finger_in_use(int finger) const;
  // Every finger finger_in_use would answer true for.
  std::set<int> fingers_in_use() const;

  // ---- Scripted input (times are real time since the start of the run).
  void play(const InputScript& script) { script_.play(script); }
  // True once every scripted event has been applied.
  bool script_idle() const { return script_.idle(); }
  // Presses the target as soon as it can be found (at once for a pixel) and never releases it:
  // on-screen controls may appear only some seconds into a level.
  void hold(std::string_view target);
  // Targets of hold() that have not appeared yet, as written.
  std::vector<std::string> waiting_holds() const;
  void set_target_resolver(TargetResolver resolver) { resolver_ = std::move(resolver); }
  // Pixel of a named target, or nullopt (no resolver, or the resolver has no answer).
  std::optional<Vec2> resolve_target(std::string_view name) const;

 private:
  enum class EventKind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp,
    Virtual
  };
  struct Queued {
    EventKind kind;
    int id = 0;  // finger, mouse button or key
    Vec2 position;
    bool on = false;
    std::string name;
  };
  struct LiveTouch {
    Touch touch;
    Vec2 frame_start;      // position at the start of this frame, for the delta
    bool primary = false;  // began while no other touch drove the primary button
    bool reported = false;
  };
  // Events of one channel (a finger, the mouse, a key, a virtual button) stay in order.
  struct Channel {
    EventKind family;
    int id;
    std::string name;
    friend auto operator<=>(const Channel&, const Channel&) = default;
  };
  static Channel channel_of(const Queued& e);
  // False when the event has to wait for the next frame.
  bool apply(const Queued& e);
  void press_pending_holds();
  bool apply_touch(const Queued& e);
  LiveTouch* find_touch(int finger);
  const LiveTouch* primary_touch() const;
  void collect_step_edges();
  // Rebuilds the finger index after touches_ lost entries.
  void index_touches();

  std::vector<Queued> queue_;
  std::vector<LiveTouch> touches_;
  // Where each finger's touch is in touches_, and the primary one's (-1: none), so that thousands
  // of simultaneous touches cost no scans.
  std::unordered_map<int, size_t> touch_at_;
  std::ptrdiff_t primary_at_ = -1;
  std::vector<Touch> reported_;
  Vec2 pointer_;
  std::array<bool, k_button_count> mouse_held_{};
  std::array<bool, k_button_count> mouse_changed_{};  // this frame
  std::array<bool, k_button_count> button_held_{};
  std::array<bool, k_button_count> button_was_held_{};
  std::array<bool, k_key_count> key_held_{};
  std::array<bool, k_key_count> key_was_held_{};
  std::array<bool, k_key_count> key_changed_{};
  std::array<bool, k_button_count> step_pressed_{};
  std::array<bool, k_button_count> step_released_{};
  std::vector<StepTouch> step_touches_;
  std::unordered_map<int, size_t> step_at_;  // finger -> its open entry in step_touches_
  std::map<std::string, bool, std::less<>> virtual_;
  std::vector<std::string> virtual_changed_;
  int width_ = 1280;
  int height_ = 720;
  bool multi_touch_ = true;

  Engine* engine_;
  ScriptedInput script_;
  std::vector<ScriptTarget> pending_holds_;
  TargetResolver resolver_;
};

// The current engine's input (made on first use).
namespace input {
Input& system();
int touch_count();
Touch touch(int i);
bool button_pressed(int b = 0);
bool button_held(int b = 0);
bool button_released(int b = 0);
bool step_button_pressed(int b = 0);
bool step_button_released(int b = 0);
const std::vector<StepTouch>& step_touches();
Vec2 pointer();
bool key_pressed(Key k);
bool key_held(Key k);
bool key_released(Key k);
bool virtual_held(std::string_view name);
int screen_width();
int screen_height();
void set_multi_touch(bool on);
}  // namespace input

}  // namespace pf
