// Scripted input: the line format and the player that feeds due events into the Input.
#include "platform/input/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"

namespace pf {
namespace {

// A script longer than this is surely a typo (about 115 days).
constexpr double k_max_time_s = 1e7;

std::string_view trim(std::string_view s) {
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first whitespace-separated word.
std::string_view next_word(std::string_view& s) {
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

std::string ScriptTarget::text() const {
  if (pixel) return format_number(pixel->x) + "," + format_number(pixel->y);
  return name;
}

std::optional<ScriptTarget> InputScript::parse_target(std::string_view text, std::string* error) {
  text = trim(text);
  if (text.empty()) {
    set_error(error, "missing target");
    return std::nullopt;
  }
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return ScriptTarget{std::string(text), std::nullopt};
  std::optional<double> x = parse_number(trim(text.substr(0, comma)));
  std::optional<double> y = parse_number(trim(text.substr(comma + 1)));
  if (!x || !y) {
    set_error(error, "bad position '" + std::string(text) + "' (expected x,y in pixels)");
    return std::nullopt;
  }
  return ScriptTarget{{}, Vec2{static_cast<float>(*x), static_cast<float>(*y)}};
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
  InputScript script;
  int line_no = 0;
  while (!text.empty() || line_no == 0) {
    ++line_no;
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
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
    } else {
      set_error(error, where + "unknown action '" + std::string(verb_word) +
                           "' (expected press, release or click)");
      return std::nullopt;
    }
    std::string target_error;
    std::optional<ScriptTarget> target = parse_target(rest, &target_error);
    if (!target) {
      set_error(error, where + target_error);
      return std::nullopt;
    }
    script.add(ScriptEvent{std::llround(*time_s * 1e6), verb, std::move(*target), line_no});
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& path,
                                             std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    set_error(error, "cannot read input script " + path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string parse_error;
  std::optional<InputScript> script = parse(text.str(), &parse_error);
  if (!script) set_error(error, path.string() + " " + parse_error);
  return script;
}

void InputScript::add(ScriptEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time_us,
                             [](int64_t t, const ScriptEvent& e) { return t < e.time_us; });
  events_.insert(at, std::move(event));
}

// ---- Player ----------------------------------------------------------------------------------

void ScriptedInput::play(const InputScript& script) {
  for (const ScriptEvent& e : script.events()) add(e);
}

void ScriptedInput::add(ScriptEvent event) {
  auto at = std::upper_bound(pending_.begin(), pending_.end(), event.time_us,
                             [](int64_t t, const ScriptEvent& e) { return t < e.time_us; });
  pending_.insert(at, std::move(event));
}

void ScriptedInput::apply_due(int64_t real_now_us, Input& input) {
  size_t due = 0;
  while (due < pending_.size() && pending_[due].time_us <= real_now_us) ++due;
  if (due == 0) return;
  std::vector<ScriptEvent> now(pending_.begin(), pending_.begin() + static_cast<long>(due));
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(due));
  for (const ScriptEvent& e : now) apply(e, input);
}

int ScriptedInput::free_finger(const Input& input) const {
  int finger = 0;
  const auto taken = [&](int f) {
    if (input.finger_in_use(f)) return true;
    return std::any_of(held_.begin(), held_.end(), [f](const Held& h) { return h.finger == f; });
  };
  while (taken(finger)) ++finger;
  return finger;
}

void ScriptedInput::apply(const ScriptEvent& e, Input& input) {
  const auto where = [&] {
    return e.line > 0 ? " (line " + std::to_string(e.line) + ")" : std::string{};
  };
  switch (e.verb) {
    case ScriptVerb::Press:
    case ScriptVerb::Click: {
      std::optional<Vec2> px = e.target.pixel;
      if (!px) px = input.resolve_target(e.target.name);
      const bool click = e.verb == ScriptVerb::Click;
      if (!px) {
        log::warn("input script: no touch target named '" + e.target.name + "' to " +
                  (click ? "click" : "press") + where());
        if (!click) skipped_.push_back(e.target);
        return;
      }
      const int finger = free_finger(input);
      input.touch_down(finger, *px);
      if (click) {
        input.touch_up(finger);  // the Input holds the lift back to the next frame
      } else {
        held_.push_back({e.target, finger});
      }
      return;
    }
    case ScriptVerb::Release: {
      auto it = std::find_if(held_.begin(), held_.end(),
                             [&](const Held& h) { return h.target == e.target; });
      if (it != held_.end()) {
        input.touch_up(it->finger);
        held_.erase(it);
        return;
      }
      auto skipped = std::find(skipped_.begin(), skipped_.end(), e.target);
      if (skipped != skipped_.end()) {
        skipped_.erase(skipped);  // its press was already reported
        return;
      }
      log::warn("input script: release of '" + e.target.text() + "', which is not pressed" +
                where());
      return;
    }
  }
}

}  // namespace pf
