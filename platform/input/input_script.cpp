// Scripted input: the line format and the player that feeds due events into the Input.
#include "platform/input/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.hpp"
#include "platform/core/text.hpp"
#include "platform/input/input.hpp"

namespace pf {
namespace {

// A script longer than this is surely a typo (about 115 days).
constexpr double k_max_time_s = 1e7;
// A pixel this far from the screen is a typo too, and beyond it a float stops being a position.
constexpr double k_max_pixel = 1e7;
// What a key target starts with.
constexpr std::string_view k_key_prefix = "key:";

// Splits off the first whitespace-separated word.
std::string_view next_word(std::string_view& s) {
  // Both the word and the remainder come back trimmed, so an empty remainder reliably means the
  // line has run out. From "1.5 press Left Pad" it returns "1.5" and leaves "press Left Pad" in s
  // for the next call.
  s = trim(s);
  size_t end = s.find_first_of(" \t");
  if (end == std::string_view::npos) end = s.size();
  std::string_view word = s.substr(0, end);
  s = trim(s.substr(end));
  return word;
}

std::optional<double> parse_number(std::string_view s) {
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word has to be a number: "1.5s" stops at the s and is refused. from_chars also
  // accepts "inf" and "nan", so the finite check keeps those out of the range tests done by
  // callers.
  if (ec != std::errc{} || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string format_number(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

void set_error(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

}  // namespace

// Sorts names first, then pixels by x and y, then keys. An empty optional compares less than a
// filled one, which puts keyless targets ahead. Lookups in held_ pair this order with operator==,
// so both must look at the same fields.
bool ScriptTargetLess::operator()(const ScriptTarget& a, const ScriptTarget& b) const {
  if (a.key != b.key) return a.key < b.key;
  if (a.pixel.has_value() != b.pixel.has_value()) return b.pixel.has_value();
  if (a.pixel && (a.pixel->x != b.pixel->x || a.pixel->y != b.pixel->y)) {
    return a.pixel->x != b.pixel->x ? a.pixel->x < b.pixel->x : a.pixel->y < b.pixel->y;
  }
  return a.name < b.name;
}

std::string ScriptTarget::text() const {
  if (key) return std::string(k_key_prefix) + std::string(key_name(*key));
  if (pixel) return format_number(pixel->x) + "," + format_number(pixel->y);
  return name;
}

std::optional<ScriptTarget> InputScript::parse_target(std::string_view text, std::string* error) {
  text = trim(text);
  if (text.empty()) {
    set_error(error, "missing target");
    return std::nullopt;
  }
  // The prefix is tested before the comma, so "key:a,b" is reported as an unknown key and not as a
  // bad position.
  if (text.starts_with(k_key_prefix)) {
    const std::string_view name = text.substr(k_key_prefix.size());
    if (const std::optional<Key> key = key_named(name)) return ScriptTarget{{}, std::nullopt, key};
    std::string known;
    for (std::string_view n : k_key_names) known += (known.empty() ? "" : ", ") + std::string(n);
    set_error(error, "unknown key '" + std::string(name) + "' (expected one of " + known + ")");
    return std::nullopt;
  }
  const size_t comma = text.find(',');
  // Any comma makes the text a position, so a target whose name holds a comma cannot be written in
  // a script: "a,b" ends as a bad position.
  if (comma == std::string_view::npos) return ScriptTarget{std::string(text), std::nullopt};
  std::optional<double> x = parse_number(trim(text.substr(0, comma)));
  std::optional<double> y = parse_number(trim(text.substr(comma + 1)));
  // The limit is checked while the values are still doubles, before they are narrowed to float
  // below. A part that failed to parse is an empty optional and fails here too.
  const auto sane = [](std::optional<double> v) { return v && std::fabs(*v) <= k_max_pixel; };
  if (!sane(x) || !sane(y)) {
    set_error(error, "bad position '" + std::string(text) + "' (expected x,y in pixels)");
    return std::nullopt;
  }
  return ScriptTarget{{}, Vec2{static_cast<float>(*x), static_cast<float>(*y)}};
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
  InputScript script;
  int line_no = 0;
  while (!text.empty() || line_no == 0) {
    // Blank and comment lines are counted as well, so the number in a message matches the line in
    // the file.
    ++line_no;
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    // The comment sign cuts the line wherever it stands, even inside a word, so a target name
    // cannot contain one.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;

    const std::string where = "line " + std::to_string(line_no) + ": ";
    std::string_view rest = line;
    const std::string_view time_word = next_word(rest);
    const std::string_view verb_word = next_word(rest);
    if (verb_word.empty() || rest.empty()) {
      set_error(error, where + "expected 'TIME press|release|click TARGET', got '" +
                           std::string(line) + "'");
      return std::nullopt;
    }
    std::optional<double> time_s = parse_number(time_word);
    // The upper bound also keeps the conversion to microseconds in range: 1e7 seconds becomes
    // 1e13, far below the int64_t limit.
    if (!time_s || *time_s < 0 || *time_s > k_max_time_s) {
      set_error(error, where + "bad time '" + std::string(time_word) +
                           "' (expected seconds from the start, e.g. 1.5)");
      return std::nullopt;
    }
    ScriptVerb verb;
    if (verb_word == "press") {
      verb = ScriptVerb::Press;
    } else if (verb_word == "release") {
      verb = ScriptVerb::Release;
    } else if (verb_word == "click") {
      verb = ScriptVerb::Click;
    } else if (verb_word == "move") {
      verb = ScriptVerb::Move;
    } else {
      set_error(error, where + "unknown action '" + std::string(verb_word) +
                           "' (expected press, release, click or move)");
      return std::nullopt;
    }
    std::string target_error;
    Vec2 to;
    if (verb == ScriptVerb::Move) {
      // The destination is the last word, so target names may hold blanks.
      const size_t cut = rest.find_last_of(" \t");
      std::optional<ScriptTarget> dest = cut == std::string_view::npos
                                             ? std::nullopt
                                             : parse_target(rest.substr(cut + 1), &target_error);
      // Only a destination with a comma parses to a pixel. "2 move Pad 100,200" gives Pad and
      // 100,200, but "2 move Pad 100, 200" leaves "200" as the last word, which reads as a name
      // and is refused.
      if (!dest || !dest->pixel) {
        set_error(error, where + "a move needs 'TARGET X,Y', got '" + std::string(rest) + "'");
        return std::nullopt;
      }
      to = *dest->pixel;
      rest = trim(rest.substr(0, cut));
    }
    // Everything left on the line is the target, so a name may hold blanks, and "10, 20" works for
    // a press because both halves are trimmed.
    std::optional<ScriptTarget> target = parse_target(rest, &target_error);
    if (!target) {
      set_error(error, where + target_error);
      return std::nullopt;
    }
    if (verb == ScriptVerb::Move && target->key) {
      set_error(error, where + "a key cannot be moved, got '" + std::string(rest) + "'");
      return std::nullopt;
    }
    // Rounds to the nearest microsecond instead of truncating, so a time such as 0.29 cannot lose
    // one to binary fractions. 1.5 is stored as 1500000.
    script.events_.push_back(
        ScriptEvent{std::llround(*time_s * 1e6), verb, std::move(*target), line_no, to});
  }
  // One sort for the whole script (inserting line by line is quadratic for a script written
  // backwards); stable, so events at one time keep their written order.
  std::stable_sort(
      script.events_.begin(), script.events_.end(),
      [](const ScriptEvent& a, const ScriptEvent& b) { return a.time_us < b.time_us; });
  return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& path,
                                             std::string* error) {
  // A folder opens like an empty file on some systems, and would play as an empty script.
  std::error_code ec;
  // With the error code the check does not throw. A missing path simply counts as no folder, and
  // the open below then reports it.
  if (std::filesystem::is_directory(path, ec)) {
    set_error(error, "input script " + path.string() + " is a folder, not a file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    set_error(error, "cannot read input script " + path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file inserts nothing and sets the fail bit on text, but str() still returns an empty
  // string, so it loads as a script without events.
  text << in.rdbuf();
  std::string parse_error;
  std::optional<InputScript> script = parse(text.str(), &parse_error);
  if (!script) set_error(error, path.string() + " " + parse_error);
  return script;
}

std::string InputScript::text() const {
  std::string out;
  for (const ScriptEvent& e : events_) {
    char time[32];
    // Six decimals are exactly one microsecond, so parse rounds the text back to the same time_us:
    // 1500000 is written as 1.500000.
    std::snprintf(time, sizeof time, "%.6f", static_cast<double>(e.time_us) * 1e-6);
    const char* verb = e.verb == ScriptVerb::Press     ? " press "
                       : e.verb == ScriptVerb::Release ? " release "
                       : e.verb == ScriptVerb::Move    ? " move "
                                                       : " click ";
    out += time + std::string(verb) + e.target.text();
    if (e.verb == ScriptVerb::Move)
      out += " " + format_number(e.to.x) + "," + format_number(e.to.y);
    out += "\n";
  }
  return out;
}

void InputScript::add(ScriptEvent event) {
  // upper_bound finds the first strictly later event, which places the new one behind those of
  // equal time. This relies on events_ being sorted already, as parse leaves it.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time_us,
                             [](int64_t t, const ScriptEvent& e) { return t < e.time_us; });
  events_.insert(at, std::move(event));
}

// ---- Player ----------------------------------------------------------------------------------

namespace {

// How many targets get their own warning before the rest are passed over in silence.
constexpr std::size_t k_max_warned_targets = 8;

}  // namespace

void ScriptedInput::play(const InputScript& script) {
  for (const ScriptEvent& e : script.events()) add(e);
}

void ScriptedInput::add(ScriptEvent event) {
  const int64_t time = event.time_us;
  // A multimap inserts behind entries with an equal key, so scripts played one after another merge
  // by time and ties keep the order of the calls.
  pending_.emplace(time, std::move(event));
}

int ScriptedInput::FingerPool::take() {
  while (taken.contains(next)) ++next;
  // With 0 and 2 taken, the first call returns 1 and the next one 3. The cursor moves past each
  // finger handed out, so one frame never gives the same finger twice.
  taken.insert(next);
  return next++;
}

// Runs from the earliest pending event, so a frame with nothing due returns before any finger set
// is built. Several events may be due after a long frame: at 2.0 s, those of 1.2 s and 1.9 s are
// applied together, in time order.
void ScriptedInput::apply_due(int64_t real_now_us, Input& input) {
  if (pending_.empty() || pending_.begin()->first > real_now_us) return;
  FingerPool fingers;
  fingers.taken = input.fingers_in_use();
  // Fingers in held_ stay reserved until their release event, even if the Input no longer lists
  // them. Otherwise a new press could share a finger that an older release is still going to lift.
  for (const auto& [target, finger] : held_) fingers.taken.insert(finger);
  // Events added while these apply (none today) wait for the next frame, as they always have.
  const auto end = pending_.upper_bound(real_now_us);
  std::vector<ScriptEvent> now;
  for (auto it = pending_.begin(); it != end; ++it) now.push_back(std::move(it->second));
  pending_.erase(pending_.begin(), end);
  for (const ScriptEvent& e : now) apply(e, input, fingers);
}

void ScriptedInput::warn_once(const ScriptEvent& e, std::string_view trouble, std::string message) {
  // The kind of trouble is part of the key, so one target can be reported once as missing and once
  // as unpressed.
  const std::string key = std::string(trouble) + '\n' + e.target.text();
  if (warned_.contains(key)) return;
  // The first eight keys get their own message. The ninth logs this notice and is inserted, which
  // raises the size to nine, so every further new key ends at the test below and the set stops
  // growing.
  if (warned_.size() == k_max_warned_targets) {
    warned_.insert(key);
    log::warn(
        "input script: more events of missing or unpressed targets follow; they are "
        "skipped without a message");
    return;
  }
  if (warned_.size() > k_max_warned_targets) return;
  warned_.insert(key);
  if (e.line > 0) message += " (line " + std::to_string(e.line) + ")";
  log::warn("input script: " + message + "; later events like it are skipped without a message");
}

void ScriptedInput::apply(const ScriptEvent& e, Input& input, FingerPool& fingers) {
  // Keys need neither a position nor a finger, so they leave before the resolver and the pool are
  // used.
  if (e.target.key) {
    apply_key(e, input);
    return;
  }
  switch (e.verb) {
    case ScriptVerb::Press:
    case ScriptVerb::Click: {
      std::optional<Vec2> px = e.target.pixel;
      // The name is looked up when the event is applied and the result is used once. Later moves
      // and the release go by the finger, so the target need not resolve again.
      if (!px) px = input.resolve_target(e.target.name);
      const bool click = e.verb == ScriptVerb::Click;
      if (!px) {
        warn_once(
            e, "missing",
            "no touch target named '" + e.target.name + "' to " + (click ? "click" : "press"));
        // Counted per target because the same press may fail several times and each has its own
        // release. A click has no release event to keep quiet, so it is not counted.
        if (!click) ++skipped_[e.target];
        return;
      }
      const int finger = fingers.take();
      input.touch_down(finger, *px);
      if (click) {
        input.touch_up(finger);  // the Input holds the lift back to the next frame
      } else {
        // A second press of the same target adds another entry with its own finger, so two presses
        // need two releases.
        held_.emplace(e.target, finger);
      }
      return;
    }
    case ScriptVerb::Release: {
      // The first of the target's equal range is its oldest press.
      if (auto it = held_.lower_bound(e.target); it != held_.end() && it->first == e.target) {
        input.touch_up(it->second);
        held_.erase(it);
        return;
      }
      // Reached only when no finger is held for the target. If one press was skipped and a later
      // one succeeded, the first release lifts the finger and the second uses up the skipped
      // count.
      if (auto it = skipped_.find(e.target); it != skipped_.end()) {
        // Entries are dropped at zero, so being present in skipped_ means a skipped press still
        // awaits its release. The Move case relies on that.
        if (--it->second == 0) skipped_.erase(it);  // its press was already reported
        return;
      }
      warn_once(e, "unpressed", "release of '" + e.target.text() + "', which is not pressed");
      return;
    }
    case ScriptVerb::Move: {
      // lower_bound may stop at a different, greater target, hence the equality test. The entry
      // keeps the target as pressed, so after a move the finger is still addressed by that target
      // and not by its new position.
      if (auto it = held_.lower_bound(e.target); it != held_.end() && it->first == e.target) {
        input.touch_move(it->second, e.to);
      } else if (!skipped_.contains(e.target)) {
        warn_once(e, "unpressed", "move of '" + e.target.text() + "', which is not pressed");
      }
      return;
    }
  }
}

void ScriptedInput::apply_key(const ScriptEvent& e, Input& input) {
  // The caller has checked that the key is set. Unlike touches, keys leave no entry in held_ or
  // skipped_, so a release goes straight to the Input with no check for an earlier press.
  const Key key = *e.target.key;
  switch (e.verb) {
    case ScriptVerb::Press:
      input.key_down(key);
      return;
    case ScriptVerb::Click:
      input.key_down(key);
      input.key_up(key);  // the Input holds the lift back to the next frame
      return;
    case ScriptVerb::Release:
      input.key_up(key);
      return;
    case ScriptVerb::Move:  // refused when read
      return;
  }
}

}  // namespace pf
