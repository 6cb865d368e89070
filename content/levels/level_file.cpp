// Reads level layout files: one reader per statement, looked up by the statement's first word.
#include "content/levels/level_file.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>

#include "content/content_dir.hpp"

namespace content {
namespace {

// Every character std::isspace counts, so a line of only a vertical tab or form feed is blank.
constexpr std::string_view k_space = " \t\n\v\f\r";

// Coordinates stay within this many metres of the origin and sizes within this many metres:
// far beyond any level, well inside what the physics handles.
constexpr float k_max_coordinate_m = 10'000;
constexpr float k_max_size_m = 1'000;
constexpr float k_max_angle_deg = 360;
constexpr int k_max_links = 50;

using Words = std::span<const std::string_view>;

// Why a statement was refused; empty while it reads well.
struct Refusal {
  std::string why;
  bool fail(std::string text) {
    if (why.empty()) why = std::move(text);
    return false;
  }
};

bool parse_float(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc{} && r.ptr == end && std::isfinite(out);
}

// A number within ±limit (a finite one: nan and inf are refused with the word named).
bool read_number(std::string_view word, float limit, float& out, Refusal& r) {
  if (!parse_float(word, out)) return r.fail("bad number '" + std::string(word) + "'");
  if (std::fabs(out) > limit)
    return r.fail("'" + std::string(word) + "' is out of range (-" + std::to_string(int(limit)) +
                  " to " + std::to_string(int(limit)) + ")");
  return true;
}

bool read_point(std::string_view word, pf::Vec2& out, Refusal& r) {
  const size_t comma = word.find(',');
  if (comma == std::string_view::npos || !parse_float(word.substr(0, comma), out.x) ||
      !parse_float(word.substr(comma + 1), out.y))
    return r.fail("bad point '" + std::string(word) + "'");
  if (std::fabs(out.x) > k_max_coordinate_m || std::fabs(out.y) > k_max_coordinate_m)
    return r.fail("point '" + std::string(word) + "' is out of range (-" +
                  std::to_string(int(k_max_coordinate_m)) + " to " +
                  std::to_string(int(k_max_coordinate_m)) + ")");
  return true;
}

bool read_points(Words w, size_t at_least, std::vector<pf::Vec2>& out, Refusal& r) {
  for (std::string_view word : w) {
    pf::Vec2 p;
    if (!read_point(word, p, r)) return false;
    out.push_back(p);
  }
  return out.size() >= at_least || r.fail("needs at least " + std::to_string(at_least) + " points");
}

bool read_start_or_finish(Words w, pf::Vec2& out, Refusal& r) {
  return (w.size() == 2 || r.fail("needs X Y")) &&
         read_number(w[0], k_max_coordinate_m, out.x, r) &&
         read_number(w[1], k_max_coordinate_m, out.y, r);
}

bool read_box(Words w, bool angled, LevelBox& b, Refusal& r) {
  if (w.size() != 4 && !(angled && w.size() == 5))
    return r.fail(angled ? "needs X Y W H [ANGLE]" : "needs X Y W H (and takes no angle)");
  if (!read_number(w[0], k_max_coordinate_m, b.centre.x, r) ||
      !read_number(w[1], k_max_coordinate_m, b.centre.y, r) ||
      !read_number(w[2], k_max_size_m, b.size.x, r) ||
      !read_number(w[3], k_max_size_m, b.size.y, r) ||
      (w.size() == 5 && !read_number(w[4], k_max_angle_deg, b.angle_deg, r)))
    return false;
  return (b.size.x > 0 && b.size.y > 0) || r.fail("needs a positive size");
}

// ---- The statement readers: each reads the words after its verb into the layout.

bool read_start(Words w, LevelLayout& level, Refusal& r) {
  return read_start_or_finish(w, level.start, r) && (level.has_start = true);
}

bool read_finish(Words w, LevelLayout& level, Refusal& r) {
  return read_start_or_finish(w, level.finish, r) && (level.has_finish = true);
}

bool read_ground(Words w, LevelLayout& level, Refusal& r) {
  std::vector<pf::Vec2> points;
  if (!read_points(w, 2, points, r)) return false;
  for (size_t i = 1; i < points.size(); ++i)
    if (points[i].x < points[i - 1].x)
      return r.fail("goes back at '" + std::string(w[i]) + "' (points run left to right)");
  level.ground.push_back(std::move(points));
  return true;
}

bool read_solid(Words w, LevelLayout& level, Refusal& r) {
  std::vector<pf::Vec2> points;
  if (!read_points(w, 3, points, r)) return false;
  level.solids.push_back(std::move(points));
  return true;
}

bool read_block(Words w, LevelLayout& level, Refusal& r) {
  LevelBox b;
  return read_box(w, true, b, r) && (level.boxes.push_back(b), true);
}

bool read_plank(Words w, LevelLayout& level, Refusal& r) {
  LevelBox b;
  return read_box(w, false, b, r) && (level.planks.push_back(b), true);
}

bool read_water(Words w, LevelLayout& level, Refusal& r) {
  LevelBox b;
  return read_box(w, false, b, r) && (level.water.push_back(b), true);
}

bool read_chain(Words w, LevelLayout& level, Refusal& r) {
  LevelChain c;
  float links = 0;
  if (w.size() != 3) return r.fail("needs X Y LINKS");
  if (!read_number(w[0], k_max_coordinate_m, c.anchor.x, r) ||
      !read_number(w[1], k_max_coordinate_m, c.anchor.y, r) ||
      !read_number(w[2], k_max_links, links, r))
    return false;
  if (links < 1 || links != std::floor(links))
    return r.fail("needs 1 to " + std::to_string(k_max_links) + " links");
  c.links = static_cast<int>(links);
  level.chains.push_back(c);
  return true;
}

bool read_spot(Words w, std::vector<pf::Vec2>& out, Refusal& r) {
  pf::Vec2 p;
  return read_start_or_finish(w, p, r) && (out.push_back(p), true);
}

bool read_star(Words w, LevelLayout& level, Refusal& r) {
  return read_spot(w, level.stars, r);
}

bool read_pickup(Words w, LevelLayout& level, Refusal& r) {
  return read_spot(w, level.pickups, r);
}

bool read_bomb(Words w, LevelLayout& level, Refusal& r) {
  return read_spot(w, level.bombs, r);
}

bool read_savepoint(Words w, LevelLayout& level, Refusal& r) {
  return read_spot(w, level.savepoints, r);
}

bool read_view(Words w, LevelLayout& level, Refusal& r) {
  if (w.size() != 5) return r.fail("needs X Y W H MODE");
  LevelView v;
  if (!read_box(w.first(4), false, v.box, r)) return false;
  if (w[4] != "Longview2" && w[4] != "Longview3" && w[4] != "Normalview")
    return r.fail("mode '" + std::string(w[4]) + "' is none of Longview2, Longview3, Normalview");
  v.tag = std::string(w[4]);
  level.views.push_back(std::move(v));
  return true;
}

struct StatementReader {
  std::string_view verb;
  bool (*read)(Words words, LevelLayout& level, Refusal& refusal);
};

constexpr StatementReader k_readers[] = {
    {"start", read_start},   {"finish", read_finish}, {"ground", read_ground},
    {"solid", read_solid},   {"box", read_block},     {"plank", read_plank},
    {"water", read_water},   {"chain", read_chain},   {"star", read_star},
    {"pickup", read_pickup}, {"bomb", read_bomb},     {"savepoint", read_savepoint},
    {"view", read_view},
};

struct Statement {
  int line = 0;  // where it began
  std::string text;
};

// Joins continuation lines (starting with `+`) to the statement before them, keeping the line
// number where each statement began. Comments and blank lines are dropped.
std::vector<Statement> statements(std::string_view text) {
  std::vector<Statement> out;
  int n = 0;
  while (!text.empty()) {
    ++n;
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const size_t first = line.find_first_not_of(k_space);
    if (first == std::string_view::npos) continue;
    if (line[first] == '+' && !out.empty()) {
      out.back().text += " ";
      out.back().text += line.substr(first + 1);
    } else {
      out.push_back({n, std::string(line)});
    }
  }
  return out;
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  for (size_t at = s.find_first_not_of(k_space); at != std::string_view::npos;
       at = s.find_first_not_of(k_space, at)) {
    const size_t end = std::min(s.size(), s.find_first_of(k_space, at));
    out.push_back(s.substr(at, end - at));
    at = end;
  }
  return out;
}

}  // namespace

std::optional<LevelLayout> parse_level(std::string_view text, std::string_view source,
                                       std::string* error) {
  LevelLayout level;
  const std::string where(source);
  auto fail = [&](std::string why) -> std::optional<LevelLayout> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  for (const Statement& s : statements(text)) {
    const std::vector<std::string_view> w = words(s.text);
    const std::string at = where + ":" + std::to_string(s.line) + ": ";
    const StatementReader* reader = nullptr;
    for (const StatementReader& r : k_readers)
      if (r.verb == w[0]) reader = &r;
    if (!reader) return fail(at + "unknown statement '" + std::string(w[0]) + "'");
    Refusal refusal;
    if (!reader->read(Words(w).subspan(1), level, refusal))
      return fail(at + std::string(w[0]) + " " + refusal.why);
  }
  if (!level.has_start) return fail(where + ": no start");
  if (!level.has_finish) return fail(where + ": no finish");
  if (level.ground.empty()) return fail(where + ": no ground");
  return level;
}

std::filesystem::path level_file(int number) {
  return content_dir() / "levels" / (std::to_string(number) + ".level");
}

std::optional<LevelLayout> load_level(int number, std::string* error) {
  const std::filesystem::path path = level_file(number);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "no layout file " + path.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<LevelLayout> level = parse_level(text.str(), path.string(), error);
  if (level) level->number = number;
  return level;
}

}  // namespace content
