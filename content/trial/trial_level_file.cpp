// Reads trial level files.
#include "content/trial/trial_level_file.hpp"

#include "content/content_dir.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace content {
namespace {

// Lengths and times beyond this are typing errors, not tracks.
constexpr float k_sane = 1.0e5f;

// The whole word has to be a number: "1.5m" stops at the m, so r.ptr falls short of end and it is
// refused, as is an empty word. from_chars also reads "inf" and "nan", which isfinite turns away.
// out may already be written when this returns false, so callers must not use it then.
bool parse_float(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc{} && r.ptr == end && std::isfinite(out) && std::fabs(out) < k_sane;
}

// Zero passes and negatives do not. "12.5" fails because reading stops at the point. The limit is
// exclusive: 99999 is taken, 100000 is refused.
bool parse_int(std::string_view s, int& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc{} && r.ptr == end && out >= 0 && out < k_sane;
}

// Splits at the first comma, so "1,2,3" leaves "2,3" for y, which parse_float refuses. A point
// must hold no spaces, since words() would already have cut it in two.
bool parse_point(std::string_view s, pf::Vec2& out) {
  const size_t comma = s.find(',');
  if (comma == std::string_view::npos) return false;
  return parse_float(s.substr(0, comma), out.x) && parse_float(s.substr(comma + 1), out.y);
}

// A # cuts the line even inside a word: "finish 10 0#end" gives three words. Splitting on
// whitespace also drops the carriage return of a CRLF file.
std::vector<std::string> words(std::string line) {
  if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::optional<TrialMark::Kind> mark_kind(std::string_view verb) {
  using K = TrialMark::Kind;
  for (auto [name, kind] : {std::pair{"booster", K::Booster}, std::pair{"dynamite", K::Dynamite},
                            std::pair{"timescale", K::TimeScale}, std::pair{"boost", K::BoostCard},
                            std::pair{"helpfinish", K::HelpFinish}})
    if (verb == name) return kind;
  // No match lets parse_trial_level go on to its remaining verbs.
  return std::nullopt;
}

}  // namespace

// The first bad statement ends the parse and the half-filled level is dropped. A repeated start,
// finish or single setting replaces the earlier one, while points, marks, blocks and ground lines
// add up.
std::optional<TrialLevel> parse_trial_level(std::string_view text, std::string* error) {
  TrialLevel level;
  bool has_start = false, has_finish = false;
  int line = 0;
  // Captures line by reference, so the message carries the number of the statement being read at
  // the time of the call.
  auto fail = [&](const std::string& why) -> std::optional<TrialLevel> {
    if (error) *error = "line " + std::to_string(line) + ": " + why;
    return std::nullopt;
  };
  std::istringstream in{std::string(text)};
  for (std::string raw; std::getline(in, raw);) {
    // Counted before empty lines are skipped, so the number matches the one an editor shows.
    ++line;
    const std::vector<std::string> w = words(raw);
    if (w.empty()) continue;
    const std::string& verb = w[0];
    auto point = [&](pf::Vec2& p) {
      return w.size() == 3 && parse_float(w[1], p.x) && parse_float(w[2], p.y);
    };
    if (verb == "start" || verb == "finish" || verb == "save" || verb == "tyre") {
      pf::Vec2 p;
      if (!point(p)) return fail(verb + " needs X Y");
      // The comma keeps both assignments under the if. The flag is needed because 0,0 is a valid
      // start.
      if (verb == "start") level.start = p, has_start = true;
      if (verb == "finish") level.finish = p, has_finish = true;
      if (verb == "save") level.saves.push_back(p);
      if (verb == "tyre") level.tyres.push_back(p);
    } else if (const std::optional<TrialMark::Kind> kind = mark_kind(verb)) {
      pf::Vec2 p;
      if (!point(p)) return fail(verb + " needs X Y");
      level.marks.push_back({*kind, p});
    } else if (verb == "intro") {
      for (size_t i = 1; i < w.size(); ++i) {
        pf::Vec2 p;
        if (!parse_point(w[i], p)) return fail("bad point '" + w[i] + "'");
        level.intro.push_back(p);
      }
      if (level.intro.empty()) return fail("intro needs at least one point");
    } else if (verb == "ground") {
      std::vector<pf::Vec2> points;
      for (size_t i = 1; i < w.size(); ++i) {
        pf::Vec2 p;
        if (!parse_point(w[i], p)) return fail("bad point '" + w[i] + "'");
        // Equal x is refused too: "0,0 5,1 5,2" fails at 5,2. build_ground makes a prism of each
        // segment, and a vertical one would have no width.
        if (!points.empty() && p.x <= points.back().x)
          return fail("ground goes back at '" + w[i] + "' (points run left to right)");
        points.push_back(p);
      }
      if (points.size() < 2) return fail("ground needs at least two points");
      level.ground.push_back(std::move(points));
    } else if (verb == "block") {
      TrialBlock b;
      // The word count is tested first, which keeps the w[1] to w[5] reads in range. With five
      // words the angle stays 0.
      if ((w.size() != 5 && w.size() != 6) || !parse_float(w[1], b.centre.x) ||
          !parse_float(w[2], b.centre.y) || !parse_float(w[3], b.size.x) ||
          !parse_float(w[4], b.size.y) || (w.size() == 6 && !parse_float(w[5], b.angle_deg)))
        return fail("block needs X Y W H [ANGLE]");
      // parse_float lets negatives through. One negative side would turn build_block's outline
      // clockwise, and prism expects it counter-clockwise.
      if (b.size.x <= 0 || b.size.y <= 0) return fail("block needs a positive size");
      level.blocks.push_back(b);
    } else if (verb == "score" || verb == "targettime") {
      int n = 0;
      if (w.size() != 2 || !parse_int(w[1], n)) return fail(verb + " needs a whole number");
      (verb == "score" ? level.score : level.targettime) = n;
    } else if (verb == "countdown") {
      if (w.size() != 2 || !parse_float(w[1], level.countdown) || level.countdown < 0)
        return fail("countdown needs seconds");
    } else if (verb == "bike") {
      // Checked here because build_trial_level creates the bike by this very name and picks the
      // controls by it.
      if (w.size() != 2 || (w[1] != "TrialBike" && w[1] != "ProBike"))
        return fail("bike needs TrialBike or ProBike");
      level.bike = w[1];
    } else if (verb == "music") {
      if (w.size() != 2) return fail("music needs a clip name");
      level.music = w[1];
    } else {
      return fail("unknown statement '" + verb + "'");
    }
  }
  const char* missing = !has_start ? "no start" : !has_finish ? "no finish" : nullptr;
  if (!missing && level.ground.empty()) missing = "no ground";
  if (missing) {
    // Something absent belongs to no line, so this message goes without a line number.
    if (error) *error = missing;
    return std::nullopt;
  }
  return level;
}

std::filesystem::path trial_level_file(std::string_view scene) {
  return content_dir() / "trial" / (std::string(scene) + ".track");
}

std::optional<TrialLevel> load_trial_level(std::string_view scene, std::string* error) {
  const std::filesystem::path path = trial_level_file(scene);
  std::ifstream in(path);
  if (!in) {
    if (error) *error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<TrialLevel> level = parse_trial_level(text.str(), &why);
  if (!level && error) *error = path.string() + ": " + why;
  return level;
}

}  // namespace content
