// Fuzzes the level reader with mutations of the real level files: it must never crash or hang,
// and whatever it accepts must be finite and valid (the start, the finish, ground running left to
// right, blocks of positive size, outlines of three points or more, chains of 1 to 50 links).
// CTest runs a fixed number of inputs; for a longer run:
//   ./build/tests/fuzz/fuzz_level_parser --iterations 10000000 --seed 7
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_dir.hpp"
#include "content/levels/level_file.hpp"

namespace {

constexpr float k_max_coordinate_m = 10'000, k_max_size_m = 1'000, k_max_angle_deg = 360;

// Tokens that have broken readers before, or border on the rules.
constexpr std::string_view k_tokens[] = {"nan",   "-nan",     "inf",
                                         "-inf",  "infinity", "1e38",
                                         "-1e38", "1e-45",    "10000",
                                         "10001", "1000",     "1000.1",
                                         "0",     "-0",       "50",
                                         "51",    "2.5",      ",",
                                         "+",     "#",        "\v",
                                         "\f",    "\r",       "\t",
                                         "\n",    " ",        "\n+ ",
                                         "\0",    "0x1p3",    "1,1",
                                         "box",   "plank",    "water",
                                         "chain", "ground",   "solid",
                                         "start", "finish",   "99999999999999999999"};

struct Failure {
  std::string what;
};

bool in_range(float v, float limit) {
  return std::isfinite(v) && std::fabs(v) <= limit;
}

bool point_ok(pf::Vec2 p) {
  return in_range(p.x, k_max_coordinate_m) && in_range(p.y, k_max_coordinate_m);
}

bool box_ok(const content::LevelBox& b) {
  return point_ok(b.centre) && in_range(b.size.x, k_max_size_m) &&
         in_range(b.size.y, k_max_size_m) && b.size.x > 0 && b.size.y > 0 &&
         in_range(b.angle_deg, k_max_angle_deg);
}

// Empty when the accepted layout keeps every rule; else what it breaks.
std::string check(const content::LevelLayout& l) {
  if (!l.has_start || !point_ok(l.start)) return "start";
  if (!l.has_finish || !point_ok(l.finish)) return "finish";
  if (l.ground.empty()) return "no ground";
  for (const auto& line : l.ground) {
    if (line.size() < 2) return "short ground";
    for (size_t i = 0; i < line.size(); ++i)
      if (!point_ok(line[i]) || (i > 0 && line[i].x < line[i - 1].x)) return "ground point";
  }
  for (const auto& outline : l.solids) {
    if (outline.size() < 3) return "short solid";
    for (pf::Vec2 p : outline)
      if (!point_ok(p)) return "solid point";
  }
  for (const auto* list : {&l.boxes, &l.planks, &l.water})
    for (const content::LevelBox& b : *list)
      if (!box_ok(b)) return "block";
  for (const content::LevelChain& c : l.chains)
    if (!point_ok(c.anchor) || c.links < 1 || c.links > 50) return "chain";
  return {};
}

std::string mutate(const std::vector<std::string>& seeds, std::mt19937_64& rng) {
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  std::string text = seeds[pick(seeds.size())];
  const int edits = 1 + static_cast<int>(pick(8));
  for (int e = 0; e < edits; ++e) {
    const size_t at = text.empty() ? 0 : pick(text.size() + 1);
    switch (pick(6)) {
      case 0:  // a token in
        text.insert(at, k_tokens[pick(std::size(k_tokens))]);
        break;
      case 1:  // a word out, replaced by a token
      {
        const size_t end = std::min(text.size(), text.find_first_of(" \n", at));
        text.replace(at, end - at, k_tokens[pick(std::size(k_tokens))]);
        break;
      }
      case 2:  // a byte changed
        if (!text.empty()) text[std::min(at, text.size() - 1)] = static_cast<char>(rng());
        break;
      case 3:  // a stretch cut out
        text.erase(at, pick(64));
        break;
      case 4:  // a line of another level spliced in
      {
        const std::string& other = seeds[pick(seeds.size())];
        const size_t from = pick(other.size());
        const size_t eol = other.find('\n', from);
        text.insert(at, other.substr(from, eol == std::string::npos ? eol : eol - from + 1));
        break;
      }
      default:  // a digit run made long
        text.insert(at, std::string(pick(400), static_cast<char>('0' + pick(10))));
        break;
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  long iterations = 20000;
  unsigned long long seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--iterations")
      iterations = std::atol(argv[i + 1]);
    else if (flag == "--seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (flag == "--content-dir")
      content::set_content_dir(argv[i + 1]);
  }
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(content::content_dir() / "levels"))
    if (entry.path().extension() == ".level") {
      std::ifstream in(entry.path(), std::ios::binary);
      seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  if (seeds.empty()) {
    std::fprintf(stderr, "no level files in %s\n", content::content_dir().c_str());
    return 2;
  }
  std::mt19937_64 rng(seed);
  long accepted = 0;
  for (long i = 0; i < iterations; ++i) {
    const std::string text = mutate(seeds, rng);
    std::string error;
    const auto level = content::parse_level(text, "fuzz.level", &error);
    if (!level) {
      if (error.rfind("fuzz.level:", 0) != 0) {
        std::fprintf(stderr, "input %ld: refused without the file named: %s\n", i, error.c_str());
        return 1;
      }
      continue;
    }
    ++accepted;
    if (const std::string broken = check(*level); !broken.empty()) {
      std::fprintf(stderr, "input %ld (seed %llu) accepted with a bad %s:\n%s\n", i, seed,
                   broken.c_str(), text.c_str());
      return 1;
    }
  }
  std::printf("%ld inputs, %ld accepted, all valid\n", iterations, accepted);
  return 0;
}
