// Reads level layout files.
#include "content/levels/level_file.hpp"

#include "content/content_dir.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

namespace content {
namespace {

bool parse_float(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc{} && r.ptr == end;
}

bool parse_point(std::string_view s, pf::Vec2& out) {
  const size_t comma = s.find(',');
  if (comma == std::string_view::npos) return false;
  return parse_float(s.substr(0, comma), out.x) && parse_float(s.substr(comma + 1), out.y);
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Joins continuation lines (starting with `+`) to the statement before them, keeping the line
// number where each statement began.
std::vector<std::pair<int, std::string>> statements(std::string_view text) {
  std::vector<std::pair<int, std::string>> out;
  std::istringstream in{std::string(text)};
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    if (line[first] == '+' && !out.empty()) {
      out.back().second += " " + line.substr(first + 1);
    } else {
      out.emplace_back(n, line);
    }
  }
  return out;
}

}  // namespace

std::optional<LevelLayout> parse_level(std::string_view text, std::string* error) {
  LevelLayout level;
  bool has_start = false, has_finish = false;
  auto fail = [&](int line, const std::string& why) -> std::optional<LevelLayout> {
    if (error) *error = "line " + std::to_string(line) + ": " + why;
    return std::nullopt;
  };
  for (const auto& [line, statement] : statements(text)) {
    const std::vector<std::string> w = words(statement);
    const std::string& verb = w[0];
    if (verb == "start" || verb == "finish") {
      pf::Vec2 p;
      if (w.size() != 3 || !parse_float(w[1], p.x) || !parse_float(w[2], p.y))
        return fail(line, verb + " needs X Y");
      (verb == "start" ? level.start : level.finish) = p;
      (verb == "start" ? has_start : has_finish) = true;
    } else if (verb == "ground") {
      std::vector<pf::Vec2> points;
      for (size_t i = 1; i < w.size(); ++i) {
        pf::Vec2 p;
        if (!parse_point(w[i], p)) return fail(line, "bad point '" + w[i] + "'");
        if (!points.empty() && p.x < points.back().x)
          return fail(line, "ground goes back at '" + w[i] + "' (points run left to right)");
        points.push_back(p);
      }
      if (points.size() < 2) return fail(line, "ground needs at least two points");
      level.ground.push_back(std::move(points));
    } else if (verb == "solid") {
      std::vector<pf::Vec2> points;
      for (size_t i = 1; i < w.size(); ++i) {
        pf::Vec2 p;
        if (!parse_point(w[i], p)) return fail(line, "bad point '" + w[i] + "'");
        points.push_back(p);
      }
      if (points.size() < 3) return fail(line, "solid needs at least three points");
      level.solids.push_back(std::move(points));
    } else if (verb == "box" || verb == "plank" || verb == "water") {
      LevelBox b;
      if ((w.size() != 5 && w.size() != 6) || !parse_float(w[1], b.centre.x) ||
          !parse_float(w[2], b.centre.y) || !parse_float(w[3], b.size.x) ||
          !parse_float(w[4], b.size.y) || (w.size() == 6 && !parse_float(w[5], b.angle_deg)) ||
          b.size.x <= 0 || b.size.y <= 0)
        return fail(line, verb + " needs X Y W H" + (verb == "box" ? " [ANGLE]" : "") +
                              " with a positive size");
      if (verb != "box" && w.size() == 6) return fail(line, verb + " takes no angle");
      (verb == "box" ? level.boxes : verb == "plank" ? level.planks : level.water).push_back(b);
    } else if (verb == "chain") {
      LevelChain c;
      float links = 0;
      if (w.size() != 4 || !parse_float(w[1], c.anchor.x) || !parse_float(w[2], c.anchor.y) ||
          !parse_float(w[3], links) || links < 1 || links > 50 || links != static_cast<int>(links))
        return fail(line, "chain needs X Y and 1 to 50 links");
      c.links = static_cast<int>(links);
      level.chains.push_back(c);
    } else {
      return fail(line, "unknown statement '" + verb + "'");
    }
  }
  if (!has_start) return fail(0, "no start");
  if (!has_finish) return fail(0, "no finish");
  if (level.ground.empty()) return fail(0, "no ground");
  return level;
}

std::filesystem::path level_file(int number) {
  return content_dir() / "levels" / (std::to_string(number) + ".level");
}

std::optional<LevelLayout> load_level(int number, std::string* error) {
  const std::filesystem::path path = level_file(number);
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "no layout file " + path.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<LevelLayout> level = parse_level(text.str(), &why);
  if (!level) {
    if (error) *error = path.string() + ": " + why;
    return std::nullopt;
  }
  level->number = number;
  return level;
}

}  // namespace content
