// Reads level layout files: one reader per statement, looked up by the statement's first word.
#include "content/levels/level_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include "content/content_dir.hpp"

namespace content {
namespace {

// Every character std::isspace counts (in the C locale), so a line of only a vertical tab or
// form feed is blank.
constexpr bool is_space(char c) {
  // '\r' matters because load_level reads in binary: with "\r\n" line ends it would otherwise
  // stick to the last word of a line and spoil its number.
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Coordinates stay within this many metres of the origin and sizes within this many metres:
// far beyond any level, well inside what the physics handles.
constexpr float k_max_coordinate_m = 10'000;
// Applies to the W and H of a box; its centre may lie as far out as any other coordinate.
constexpr float k_max_size_m = 1'000;
constexpr float k_max_angle_deg = 360;
// An int because a chain has whole links, though it also goes to read_number as its limit.
constexpr int k_max_links = 50;

using Words = std::span<const std::string_view>;

// Why a statement was refused; empty while it reads well.
struct Refusal {
  // Completes a sentence that parse_level begins with the verb, so texts read like "needs X Y".
  std::string why;
  // Keeps the first reason given: a helper that names the bad word is not overruled by the general
  // usage text its caller adds afterwards. Returns false so that a reader can write `condition ||
  // r.fail(...)`.
  bool fail(std::string text) {
    if (why.empty()) why = std::move(text);
    return false;
  }
};

// The whole word must be the number: "1.5m" stops before the end and is refused, as are an empty
// word and "+3", since from_chars takes no leading plus. It does accept "inf" and "nan", hence the
// isfinite test.
bool parse_float(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc{} && r.ptr == end && std::isfinite(out);
}

// A number within ±limit (a finite one: nan and inf are refused with the word named).
bool read_number(std::string_view word, float limit, float& out, Refusal& r) {
  if (!parse_float(word, out)) return r.fail("bad number '" + std::string(word) + "'");
  // The limit itself is allowed: with 360, both 360 and -360 pass.
  if (std::fabs(out) > limit)
    return r.fail("'" + std::string(word) + "' is out of range (-" + std::to_string(int(limit)) +
                  " to " + std::to_string(int(limit)) + ")");
  return true;
}

// Splits at the first comma. "1,2,3" is refused because "2,3" is not a number, and "4," because
// nothing follows the comma; blanks around the comma would already have made two words of it.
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

// Appends one point per word, so with an empty `out` point i comes from word i, which read_ground
// uses to name the faulty word. The count is checked last, so a malformed point is reported before
// a shortage.
bool read_points(Words w, size_t at_least, std::vector<pf::Vec2>& out, Refusal& r) {
  for (std::string_view word : w) {
    pf::Vec2 p;
    if (!read_point(word, p, r)) return false;
    out.push_back(p);
  }
  return out.size() >= at_least || r.fail("needs at least " + std::to_string(at_least) + " points");
}

// Also reads the opponent and, through read_spot, the stars, pickups, bombs and savepoints. The
// size test comes first in the chain, so w[0] and w[1] are touched only when both exist.
bool read_start_or_finish(Words w, pf::Vec2& out, Refusal& r) {
  return (w.size() == 2 || r.fail("needs X Y")) &&
         read_number(w[0], k_max_coordinate_m, out.x, r) &&
         read_number(w[1], k_max_coordinate_m, out.y, r);
}

// A fifth word gets past the first test only when `angled`; without one, angle_deg keeps the value
// it came with.
bool read_box(Words w, bool angled, LevelBox& b, Refusal& r) {
  if (w.size() != 4 && !(angled && w.size() == 5))
    return r.fail(angled ? "needs X Y W H [ANGLE]" : "needs X Y W H (and takes no angle)");
  if (!read_number(w[0], k_max_coordinate_m, b.centre.x, r) ||
      !read_number(w[1], k_max_coordinate_m, b.centre.y, r) ||
      !read_number(w[2], k_max_size_m, b.size.x, r) ||
      !read_number(w[3], k_max_size_m, b.size.y, r) ||
      (w.size() == 5 && !read_number(w[4], k_max_angle_deg, b.angle_deg, r)))
    return false;
  // read_number lets zero and negative values through, as coordinates need them, so sizes are
  // tested again here.
  return (b.size.x > 0 && b.size.y > 0) || r.fail("needs a positive size");
}

// ---- The statement readers: each reads the words after its verb into the layout.

bool read_start(Words w, LevelLayout& level, Refusal& r) {
  // The single `=` is meant: it sets the flag and yields true, but is reached only once both
  // coordinates have been read. A second start statement replaces the first.
  return read_start_or_finish(w, level.start, r) && (level.has_start = true);
}

bool read_finish(Words w, LevelLayout& level, Refusal& r) {
  return read_start_or_finish(w, level.finish, r) && (level.has_finish = true);
}

// Each ground statement adds a line of its own, so a level may have several, with gaps between
// them.
bool read_ground(Words w, LevelLayout& level, Refusal& r) {
  std::vector<pf::Vec2> points;
  if (!read_points(w, 2, points, r)) return false;
  // Equal x values pass, so a vertical step such as "5,0 5,2" is allowed; only a move to the left
  // is refused.
  for (size_t i = 1; i < points.size(); ++i)
    if (points[i].x < points[i - 1].x)
      return r.fail("goes back at '" + std::string(w[i]) + "' (points run left to right)");
  level.ground.push_back(std::move(points));
  return true;
}

// Takes an outline of three or more points, in any direction, unlike the ground.
bool read_solid(Words w, LevelLayout& level, Refusal& r) {
  std::vector<pf::Vec2> points;
  if (!read_points(w, 3, points, r)) return false;
  level.solids.push_back(std::move(points));
  return true;
}

bool read_block(Words w, LevelLayout& level, Refusal& r) {
  LevelBox b;
  // The comma operator appends the box and then yields true; when read_box fails nothing is
  // appended.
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

// The count is read as a float to share read_number, then checked to be whole. "51" already fails
// the range there, while "0", "-3" and "2.5" are refused by the test for 1 to 50 whole links.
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

// Lets the four statements that differ only in their target list share one reader.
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
  // Only the first four words go to the box, as the fifth is the mode. The mode must match one of
  // the three words exactly, capitals included.
  if (!read_box(w.first(4), false, v.box, r)) return false;
  if (w[4] != "Longview2" && w[4] != "Longview3" && w[4] != "Normalview")
    return r.fail("mode '" + std::string(w[4]) + "' is none of Longview2, Longview3, Normalview");
  v.tag = std::string(w[4]);
  level.views.push_back(std::move(v));
  return true;
}

// Unlike start and finish, this one is optional: parse_level does not ask for has_opponent.
bool read_opponent(Words w, LevelLayout& level, Refusal& r) {
  return read_start_or_finish(w, level.opponent, r) && (level.has_opponent = true);
}

bool read_steer(Words w, LevelLayout& level, Refusal& r) {
  LevelSteer s;
  if (w.size() < 4) return r.fail("needs X Y W H and flags");
  if (!read_box(w.first(4), false, s.box, r)) return false;
  // Pairs each word with the member it sets, so a new flag needs one more row here and its bool in
  // LevelSteer.
  const std::pair<std::string_view, bool LevelSteer::*> k_flags[] = {
      {"forward", &LevelSteer::forward},     {"back", &LevelSteer::back},
      {"leanright", &LevelSteer::leanright}, {"leanleft", &LevelSteer::leanleft},
      {"upright", &LevelSteer::upright},     {"push", &LevelSteer::push},
      {"speed", &LevelSteer::speed}};
  // Flags may come in any order, and repeating one changes nothing. The inner assignment sets the
  // member and marks the word as known in one go.
  for (std::string_view word : w.subspan(4)) {
    bool known = false;
    for (const auto& [name, flag] : k_flags)
      if (word == name) known = (s.*flag = true);
    if (!known) return r.fail("has an unknown flag '" + std::string(word) + "'");
  }
  level.steering.push_back(s);
  return true;
}

// What a piece statement takes after X Y W H: a kind word first (dynamic, slide), then numbers
// and points in any order, the word "loop" (lift) and "at TX,TY" (a start trigger).
struct PieceForm {
  std::string_view verb;
  // Exactly this many plain numbers, not counting X Y W H.
  size_t numbers;
  // A minimum, not an exact count: a lift or a path may have as many points as it likes.
  size_t points_at_least;
  bool kind_first;
  bool trigger;  // needs one (lift takes one optionally)
  // Shown after "needs " when the words do not fit the form.
  std::string_view usage;
};

// One row per piece verb; the order is free, as form_of looks rows up by verb. For example "hop 0
// 0 2 1 5,3 4 at -6,0" fits its row: the box, one point (5,3), one number (4) and the trigger. A
// new verb needs a row here and one in k_readers.
constexpr PieceForm k_piece_forms[] = {
    {"booster", 0, 0, false, false, "X Y W H"},
    {"flame", 0, 0, false, false, "X Y W H"},
    {"dynamic", 0, 0, true, false, "KIND X Y W H"},
    {"drop", 1, 0, false, true, "X Y W H N at TX,TY"},
    {"pushblock", 0, 0, false, true, "X Y W H at TX,TY"},
    {"hop", 1, 1, false, true, "X Y W H TO_X,TO_Y HOPS at TX,TY"},
    {"rotator", 2, 0, false, true, "X Y W H ANGLE TIME at TX,TY"},
    {"slide", 2, 0, true, true, "X Y W H AXIS VALUE TIME at TX,TY"},
    {"bounce", 0, 0, false, true, "X Y W H at TX,TY"},
    {"lift", 1, 2, false, false, "X Y W H SPEED X,Y X,Y .. [loop] [at TX,TY]"},
    {"fallingcube", 0, 0, false, false, "X Y W H"},
    {"bridge", 0, 0, false, false, "X Y W H"},
    {"wall", 0, 0, false, false, "X Y W H"},
    {"sparks", 0, 0, false, false, "X Y W H"},
    {"path", 1, 2, false, true, "X Y W H TIME X,Y X,Y .. at TX,TY"},
    {"animate", 0, 0, false, false, "X Y W H"},
    {"release", 1, 0, false, true, "X Y W H N at TX,TY"},
    {"reset", 0, 0, false, false, "X Y W H"},
    {"fallingobject", 1, 0, false, false, "X Y W H N"},
    {"pendulum", 2, 0, false, false, "X Y W H ANGLE SPEED"},
    {"pingpong", 1, 1, false, false, "X Y W H DX,DY SPEED"},
    {"rocker", 2, 0, false, false, "X Y W H ANGLE SPEED"},
    {"sway", 2, 0, true, false, "turn|move X Y W H VALUE TIME"},
    {"ropejar", 1, 0, false, false, "X Y W H TIME"},
    {"weight", 3, 0, false, false, "X Y W H FROM_X TO_X TIME"},
    {"spinner", 2, 0, false, false, "X Y W H TURNS TIME"},
    {"swingarm", 2, 0, false, false, "X Y W H ANGLE TIME"},
    {"bob", 2, 0, false, false, "X Y W H HEIGHT TIME"},
    {"turner", 1, 0, false, false, "X Y W H DEGREES"},
    {"tumbler", 3, 0, false, false, "X Y W H DX DY DZ"},
    {"fan", 1, 0, false, false, "X Y W H DEGREES"},
    {"gear", 1, 0, false, false, "X Y W H DEGREES"},
    {"boat", 0, 0, false, false, "X Y W H"},
    {"train", 2, 0, false, false, "X Y W H CARS SPEED"},
    {"scroll", 0, 1, false, false, "X Y W H U,V"},
    {"sign", 1, 0, false, false, "X Y W H SPEED"},
    {"swingbridge", 2, 0, false, true, "X Y W H ANGLE DELAY at TX,TY"},
    {"glider", 1, 1, false, true, "X Y W H DX,DY DELAY at TX,TY"},
    {"turngate", 1, 0, false, true, "X Y W H ANGLE at TX,TY"},
    {"filler", 2, 0, true, true, "x|y X Y W H VALUE TIME at TX,TY"},
    {"fillers", 4, 0, true, true, "x|y X Y W H N DX VALUE TIME at TX,TY"},
    {"step", 1, 0, false, false, "X Y W H DX"},
    {"truck", 1, 0, false, false, "X Y W H TO_X"},
};

// The kinds accepted after "dynamic"; read_piece refuses any other.
constexpr std::string_view k_dynamic_kinds[] = {"sphere",   "pathbreak", "jump",   "heavyjump",
                                                "sidefall", "fallaside", "enable", "blast",
                                                "circle",   "circleend"};

// Reads any piece by its form: kind word, box, then the rest sorted by shape, then the checks.
// "lift 0 0 4 1 2 0,0 0,5 loop" gives the box, numbers {2}, two points and the loop flag. The
// piece joins the layout only after all checks have passed.
bool read_piece(const PieceForm& form, Words w, LevelLayout& level, Refusal& r) {
  LevelPiece p;
  p.verb = form.verb;
  const std::string usage = "needs " + std::string(form.usage);
  if (form.kind_first) {
    if (w.empty()) return r.fail(usage);
    p.kind = w[0];
    // Dropping the kind word puts X Y W H in the first four places for every form.
    w = w.subspan(1);
  }
  // The usage text shows only when there are too few words; if read_box has refused one, its own
  // reason came first and stays.
  if (w.size() < 4 || !read_box(w.first(4), false, p.box, r)) return r.fail(usage);
  // A comma marks a point and anything else must be a number, so the two may be mixed freely while
  // each list keeps its own order.
  for (size_t i = 4; i < w.size(); ++i) {
    const std::string_view word = w[i];
    if (word == "loop") {
      p.loop = true;
    } else if (word == "at") {
      if (i + 1 >= w.size() || !read_point(w[i + 1], p.trigger, r)) return r.fail(usage);
      p.has_trigger = true;
      // Skips the trigger's point, which would otherwise be read again as one of the piece's
      // points.
      ++i;
    } else if (word.find(',') != std::string_view::npos) {
      pf::Vec2 point;
      if (!read_point(word, point, r)) return false;
      p.points.push_back(point);
    } else {
      float n = 0;
      if (!read_number(word, k_max_coordinate_m, n, r)) return false;
      p.numbers.push_back(n);
    }
  }
  // Must stay ahead of the checks below, which read numbers[0] without asking whether it is there.
  if (p.numbers.size() != form.numbers || p.points.size() < form.points_at_least ||
      (form.trigger && !p.has_trigger) || (p.loop && p.verb != "lift"))
    return r.fail(usage);
  if (p.verb == "slide" && p.kind != "x" && p.kind != "y") return r.fail("slides along x or y");
  if (p.verb == "sway" && p.kind != "turn" && p.kind != "move") return r.fail("is turn or move");
  if ((p.verb == "filler" || p.verb == "fillers") && p.kind != "x" && p.kind != "y")
    return r.fail("slides along x or y");
  if (p.verb == "fillers" &&
      (p.numbers[0] < 1 || p.numbers[0] > 20 || p.numbers[0] != std::floor(p.numbers[0])))
    return r.fail("needs 1 to 20 blocks");
  if (p.verb == "train" &&
      (p.numbers[0] < 1 || p.numbers[0] > 20 || p.numbers[0] != std::floor(p.numbers[0])))
    return r.fail("needs 1 to 20 cars");
  if (p.verb == "dynamic" && std::find(std::begin(k_dynamic_kinds), std::end(k_dynamic_kinds),
                                       p.kind) == std::end(k_dynamic_kinds))
    return r.fail("has an unknown kind '" + p.kind + "'");
  const bool stack = p.verb == "drop" || p.verb == "release" || p.verb == "fallingobject";
  // Compares with its own floor to refuse fractions: 3 passes, 2.5 does not, nor do 0 and 21.
  if (stack && (p.numbers[0] < 1 || p.numbers[0] > 20 || p.numbers[0] != std::floor(p.numbers[0])))
    return r.fail("needs 1 to 20 boxes");
  if (p.verb == "path" && p.numbers[0] <= 0) return r.fail("needs a positive time");
  // No upper bound of its own; the general limit in read_number still holds.
  if (p.verb == "hop" && (p.numbers[0] < 1 || p.numbers[0] != std::floor(p.numbers[0])))
    return r.fail("needs a whole number of hops, at least 1");
  level.pieces.push_back(std::move(p));
  return true;
}

// Gives the row's index rather than the row, because the index is then used as a template
// argument, which also forces the search to happen while compiling.
constexpr size_t form_of(std::string_view verb) {
  for (size_t i = 0; i < std::size(k_piece_forms); ++i)
    if (k_piece_forms[i].verb == verb) return i;
  throw "no such piece";  // a compile-time error where the table names a verb it lacks
}

// Makes a separate function for each form. The reader table holds plain function pointers, which
// have no room for a form, so the form is fixed by the template argument instead.
template <size_t I>
bool read_piece_form(Words w, LevelLayout& level, Refusal& r) {
  return read_piece(k_piece_forms[I], w, level, r);
}

struct StatementReader {
  std::string_view verb;
  // Gets the words after the verb. On false, `refusal` holds the reason and the layout may be
  // partly filled, so the caller must drop it.
  bool (*read)(Words words, LevelLayout& level, Refusal& refusal);
};

// Every verb a level file may use. The piece verbs go through read_piece_form, the rest have
// readers of their own; "box" is read by read_block and "ai" by read_steer.
constexpr StatementReader k_readers[] = {
    {"start", read_start},
    {"finish", read_finish},
    {"ground", read_ground},
    {"solid", read_solid},
    {"box", read_block},
    {"plank", read_plank},
    {"water", read_water},
    {"chain", read_chain},
    {"opponent", read_opponent},
    {"ai", read_steer},
    {"booster", read_piece_form<form_of("booster")>},
    {"flame", read_piece_form<form_of("flame")>},
    {"dynamic", read_piece_form<form_of("dynamic")>},
    {"drop", read_piece_form<form_of("drop")>},
    {"pushblock", read_piece_form<form_of("pushblock")>},
    {"hop", read_piece_form<form_of("hop")>},
    {"rotator", read_piece_form<form_of("rotator")>},
    {"slide", read_piece_form<form_of("slide")>},
    {"bounce", read_piece_form<form_of("bounce")>},
    {"lift", read_piece_form<form_of("lift")>},
    {"fallingcube", read_piece_form<form_of("fallingcube")>},
    {"bridge", read_piece_form<form_of("bridge")>},
    {"wall", read_piece_form<form_of("wall")>},
    {"sparks", read_piece_form<form_of("sparks")>},
    {"path", read_piece_form<form_of("path")>},
    {"animate", read_piece_form<form_of("animate")>},
    {"release", read_piece_form<form_of("release")>},
    {"reset", read_piece_form<form_of("reset")>},
    {"fallingobject", read_piece_form<form_of("fallingobject")>},
    {"pendulum", read_piece_form<form_of("pendulum")>},
    {"pingpong", read_piece_form<form_of("pingpong")>},
    {"rocker", read_piece_form<form_of("rocker")>},
    {"sway", read_piece_form<form_of("sway")>},
    {"ropejar", read_piece_form<form_of("ropejar")>},
    {"weight", read_piece_form<form_of("weight")>},
    {"spinner", read_piece_form<form_of("spinner")>},
    {"swingarm", read_piece_form<form_of("swingarm")>},
    {"bob", read_piece_form<form_of("bob")>},
    {"turner", read_piece_form<form_of("turner")>},
    {"tumbler", read_piece_form<form_of("tumbler")>},
    {"fan", read_piece_form<form_of("fan")>},
    {"gear", read_piece_form<form_of("gear")>},
    {"boat", read_piece_form<form_of("boat")>},
    {"train", read_piece_form<form_of("train")>},
    {"scroll", read_piece_form<form_of("scroll")>},
    {"sign", read_piece_form<form_of("sign")>},
    {"swingbridge", read_piece_form<form_of("swingbridge")>},
    {"glider", read_piece_form<form_of("glider")>},
    {"turngate", read_piece_form<form_of("turngate")>},
    {"filler", read_piece_form<form_of("filler")>},
    {"fillers", read_piece_form<form_of("fillers")>},
    {"step", read_piece_form<form_of("step")>},
    {"truck", read_piece_form<form_of("truck")>},
    {"star", read_star},
    {"pickup", read_pickup},
    {"bomb", read_bomb},
    {"savepoint", read_savepoint},
    {"view", read_view},
};

// No two readers share a verb, so the first reader found for a word is the only one.
constexpr bool verbs_unique() {
  // Compares each pair once; it runs only while compiling, so the double loop costs nothing when
  // levels are read.
  for (size_t i = 0; i < std::size(k_readers); ++i)
    for (size_t j = i + 1; j < std::size(k_readers); ++j)
      if (k_readers[i].verb == k_readers[j].verb) return false;
  return true;
}
static_assert(verbs_unique(), "two statement readers share a verb");

// Matches the exact word, capitals included. Null means an unknown verb, which parse_level
// reports.
const StatementReader* reader_of(std::string_view verb) {
  for (const StatementReader& r : k_readers)
    if (r.verb == verb) return &r;
  return nullptr;
}

// Gives npos when only white space is left, which ends the loop in words().
size_t first_non_space(std::string_view s, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i)
    if (!is_space(s[i])) return i;
  return std::string_view::npos;
}

// Gives npos when the word runs to the end of the text; words() turns that into the text's size.
size_t first_space(std::string_view s, size_t from) {
  for (size_t i = from; i < s.size(); ++i)
    if (is_space(s[i])) return i;
  return std::string_view::npos;
}

// Owns its text, since a statement may be joined from several lines and so need not exist in one
// piece in the source.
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
    // Counts every line, blank and comment lines included, so the numbers match what an editor
    // shows.
    ++n;
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // Without a newline this is the last line: the rest becomes empty and the loop ends.
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    // Cut before the blank test, so a line with only a comment counts as blank. A `#` starts a
    // comment anywhere, even within a word.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const size_t first = first_non_space(line);
    // Skipped lines do not end a statement: a `+` line after a comment still continues the one
    // before it.
    if (first == std::string_view::npos) continue;
    // A `+` line with no statement before it becomes a statement itself, and is then refused as
    // unknown because no verb starts with `+`.
    if (line[first] == '+' && !out.empty()) {
      // The added blank keeps words apart when nothing follows the plus: "ground 0,0" and "+5,1"
      // join to "ground 0,0 5,1", not "0,05,1".
      out.back().text += " ";
      out.back().text += line.substr(first + 1);
    } else {
      out.push_back({n, std::string(line)});
    }
  }
  return out;
}

// Splits `s` at white space into `out` (emptied first; its room is kept for the next statement).
void words(std::string_view s, std::vector<std::string_view>& out) {
  // The words are views into `s`, so they hold only as long as its text stays alive and unchanged.
  out.clear();
  for (size_t at = first_non_space(s); at != std::string_view::npos;
       at = first_non_space(s, at)) {
    // At the last word first_space gives npos, the largest size_t, and the minimum brings it back
    // to the end of the text.
    const size_t end = std::min(s.size(), first_space(s, at));
    out.push_back(s.substr(at, end - at));
    at = end;
  }
}

}  // namespace

// Stops at the first statement refused and returns nothing, so a half-read layout never gets out.
// A message reads like "7.level:3: box needs a positive size", with `source` in front.
std::optional<LevelLayout> parse_level(std::string_view text, std::string_view source,
                                       std::string* error) {
  LevelLayout level;
  const std::string where(source);
  // `error` may be null when the caller does not want the reason.
  auto fail = [&](std::string why) -> std::optional<LevelLayout> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::vector<std::string_view> w;
  for (const Statement& s : statements(text)) {
    // At least one word always results, because statements() drops blank lines, so w[0] below
    // exists. The views point into s.text and are replaced on the next turn.
    words(s.text, w);
    // Where the statement began, named only when it is refused.
    const auto at = [&] { return where + ":" + std::to_string(s.line) + ": "; };
    const StatementReader* reader = reader_of(w[0]);
    if (!reader) return fail(at() + "unknown statement '" + std::string(w[0]) + "'");
    Refusal refusal;
    if (!reader->read(Words(w).subspan(1), level, refusal))
      return fail(at() + std::string(w[0]) + " " + refusal.why);
  }
  // Checked after the loop, so statements may come in any order; these messages have no line
  // number because what they report is an absence.
  if (!level.has_start) return fail(where + ": no start");
  if (!level.has_finish) return fail(where + ": no finish");
  if (level.ground.empty()) return fail(where + ": no ground");
  return level;
}

// Level 7 is "levels/7.level" in the content directory.
std::filesystem::path level_file(int number) {
  return content_dir() / "levels" / (std::to_string(number) + ".level");
}

std::optional<LevelLayout> load_level(int number, std::string* error) {
  const std::filesystem::path path = level_file(number);
  // Binary keeps the bytes as they are in the file; the parser treats '\r' as white space.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "no layout file " + path.string();
    return std::nullopt;
  }
  std::ostringstream read;
  read << in.rdbuf();
  // Moving from the stream lets the string take over its buffer instead of copying it.
  std::string text = std::move(read).str();
  // A run reads its level twice (the check before the run, then its theme's ten) and a solver
  // rides one theme many times: a file read before with the same text is not parsed again.
  struct Parsed {
    std::string text;
    std::optional<LevelLayout> level;
    std::string error;
  };
  // Lives until the program ends, with one entry per path. The file itself is still read on each
  // call and only the parsing is saved, so an edited file is noticed at the next load.
  static std::map<std::string, Parsed> parsed;
  Parsed& known = parsed[path.string()];
  // The second half is for a new entry whose file is empty: its text already equals "", yet
  // nothing has been parsed. A failed parse always leaves an error, so failures are remembered too
  // and not parsed again.
  if (known.text != text || (!known.level && known.error.empty())) {
    known.error.clear();
    known.level = parse_level(text, path.string(), &known.error);
    // Must come after the parse, which reads `text` through a view; moving it earlier would leave
    // nothing to parse.
    known.text = std::move(text);
  }
  if (!known.level) {
    if (error) *error = known.error;
    return std::nullopt;
  }
  // A copy, so neither the number set next nor anything the caller changes reaches the stored
  // layout.
  std::optional<LevelLayout> level = known.level;
  // The number comes from the caller, as no statement in the file gives it.
  level->number = number;
  return level;
}

}  // namespace content
