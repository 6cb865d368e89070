// Scripted input: timed presses, releases and clicks read from text, played into the Input by real
// time so that scripted runs (and a paused game) can be driven without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"

namespace pf {

class Input;

// What a scripted event does. New actions are added here and in ScriptedInput::apply.
// A click is a press of a new finger followed by its release one frame later.
enum class ScriptVerb { Press, Release, Click };

// Where a scripted event lands: a named touch target (resolved when pressed) or a fixed pixel.
struct ScriptTarget {
  std::string name;           // empty for a pixel target
  std::optional<Vec2> pixel;  // pixels from the bottom left of the screen

  // As written in a script: the name, or "x,y".
  std::string text() const;
  friend bool operator==(const ScriptTarget&, const ScriptTarget&) = default;
};

struct ScriptEvent {
  int64_t time_us = 0;  // real time since the start of the run
  ScriptVerb verb = ScriptVerb::Press;
  ScriptTarget target;
  int line = 0;  // where it was written (0 when made in code)
};

class InputScript {
 public:
  // One event a line: `TIME press TARGET`, `TIME release TARGET` or `TIME click TARGET`, TIME
  // in seconds, TARGET a name or `x,y`; `#` starts a comment. On failure returns nullopt and, when
  // error is given, sets it to a message naming the line.
  static std::optional<InputScript> parse(std::string_view text, std::string* error);
  // Reads and parses a file; errors name the file as well.
  static std::optional<InputScript> load(const std::filesystem::path& path, std::string* error);
  // A target as written in a script: `x,y` (pixels) when it holds a comma, else a name.
  static std::optional<ScriptTarget> parse_target(std::string_view text, std::string* error);

  // Events in time order; events at the same time keep their written order.
  const std::vector<ScriptEvent>& events() const { return events_; }
  void add(ScriptEvent event);

 private:
  std::vector<ScriptEvent> events_;
};

// Plays scripts into an Input: each event is applied in the first frame whose real time reaches
// it. A press puts down a new finger (the smallest free id) that stays down until a release of
// the same target; a click puts down a new finger and lifts it in the next frame. Driven by
// Input::begin_frame.
class ScriptedInput {
 public:
  void play(const InputScript& script);
  void add(ScriptEvent event);
  // Applies every event due at real_now_us (microseconds since the start of the run).
  void apply_due(int64_t real_now_us, Input& input);
  bool idle() const { return pending_.empty(); }

 private:
  void apply(const ScriptEvent& event, Input& input);
  // The smallest finger id neither down in the Input nor held by this script.
  int free_finger(const Input& input) const;

  struct Held {
    ScriptTarget target;
    int finger;
  };
  std::vector<ScriptEvent> pending_;   // time order
  std::vector<Held> held_;             // oldest first
  std::vector<ScriptTarget> skipped_;  // presses that could not be placed; their release is quiet
};

}  // namespace pf
