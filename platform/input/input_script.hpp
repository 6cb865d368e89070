// Scripted input: timed presses, releases and clicks read from text, played into the Input by real
// time so that scripted runs (and a paused game) can be driven without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Input;

// What a scripted event does. New actions are added here and in ScriptedInput::apply.
// A click is a press of a new finger followed by its release one frame later; a move slides the
// finger pressed on a target to a pixel (a drag is a press, moves and a release). On a key, a
// press holds it down, a release lets it go and a click strokes it (down, up a frame later).
enum class ScriptVerb { Press, Release, Click, Move };

// Where a scripted event lands: a named touch target (resolved when pressed), a fixed pixel, or
// a key of the keyboard (written `key:NAME`, e.g. `key:Escape`, the back key).
struct ScriptTarget {
  std::string name;           // empty for a pixel or key target
  std::optional<Vec2> pixel;  // pixels from the bottom left of the screen
  std::optional<Key> key = std::nullopt;

  // As written in a script: the name, "x,y" or "key:NAME".
  std::string text() const;
  friend bool operator==(const ScriptTarget&, const ScriptTarget&) = default;
};

// Any strict order of targets, for keeping them in maps.
struct ScriptTargetLess {
  bool operator()(const ScriptTarget& a, const ScriptTarget& b) const;
};

struct ScriptEvent {
  int64_t time_us = 0;  // real time since the start of the run
  ScriptVerb verb = ScriptVerb::Press;
  ScriptTarget target;
  int line = 0;  // where it was written (0 when made in code)
  Vec2 to;       // a move's destination, pixels from the bottom left
};

class InputScript {
 public:
  // One event a line: `TIME press TARGET`, `TIME release TARGET`, `TIME click TARGET` or
  // `TIME move TARGET X,Y`, TIME in seconds, TARGET a name or `x,y`; `#` starts a comment. On
  // failure returns nullopt and, when error is given, sets it to a message naming the line.
  static std::optional<InputScript> parse(std::string_view text, std::string* error);
  // Reads and parses a file; errors name the file as well.
  static std::optional<InputScript> load(const std::filesystem::path& path, std::string* error);
  // A target as written in a script: `key:NAME` for a key, `x,y` (pixels) when it holds a
  // comma, else a name.
  static std::optional<ScriptTarget> parse_target(std::string_view text, std::string* error);

  // The script as text that parse reads back to the same events (times to the microsecond).
  std::string text() const;

  // Events in time order; events at the same time keep their written order.
  const std::vector<ScriptEvent>& events() const { return events_; }
  // Adds one event in time order (after those at the same time).
  void add(ScriptEvent event);

 private:
  std::vector<ScriptEvent> events_;
};

// Plays scripts into an Input: each event is applied in the first frame whose real time reaches
// it. A press puts down a new finger (the smallest free id) that stays down until a release of
// the same target; a click puts down a new finger and lifts it in the next frame. Driven by
// Input::begin_frame. Every operation is logarithmic in the number of events, so scripts of
// hundreds of thousands of lines (or thousands at one time) play as fast as short ones.
class ScriptedInput {
 public:
  void play(const InputScript& script);
  void add(ScriptEvent event);
  // Applies every event due at real_now_us (microseconds since the start of the run).
  void apply_due(int64_t real_now_us, Input& input);
  bool idle() const { return pending_.empty(); }

 private:
  // Fingers taken while one frame's due events are applied: those the Input has down or queued,
  // and those this script holds. Fingers only get taken within a frame, so the smallest free one
  // never goes down and a cursor finds each in amortised constant time.
  struct FingerPool {
    std::set<int> taken;
    int next = 0;
    int take();
  };

  void apply(const ScriptEvent& event, Input& input, FingerPool& fingers);
  void apply_key(const ScriptEvent& event, Input& input);
  // One warning per target and kind of trouble, and only the first few targets: a script that
  // floods the log with one line per event would bury the message that matters.
  void warn_once(const ScriptEvent& event, std::string_view trouble, std::string message);

  std::multimap<int64_t, ScriptEvent> pending_;  // by time, equal times in the order added
  // Held presses, oldest first within a target: a release lifts the oldest.
  std::multimap<ScriptTarget, int, ScriptTargetLess> held_;
  // Presses that could not be placed, by target; their release is quiet.
  std::map<ScriptTarget, int, ScriptTargetLess> skipped_;
  std::set<std::string> warned_;  // trouble + target already reported
};

}  // namespace pf
