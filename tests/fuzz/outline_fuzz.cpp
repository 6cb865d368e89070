// Fuzzes the outline triangulator and the hull: every number in the input, in pairs, is a point
// of an outline (level files make realistic seeds). Triangles index the outline, a convex
// outline's triangles cover exactly its area, and the hull is made of the input's points.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/render/triangulate.hpp"
#include "tests/fuzz/fuzz_harness.hpp"

namespace {

// Ear cutting is quadratic or worse in the points; outlines the game draws have dozens.
constexpr size_t k_max_points = 256;

std::vector<pf::Vec2> points_in(std::string_view text) {
  std::vector<float> numbers;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && numbers.size() < 2 * k_max_points) {
    float v = 0;
    const auto [next, ec] = std::from_chars(p, end, v);
    if (ec == std::errc{} && next != p) {
      numbers.push_back(v);
      p = next;
    } else {
      ++p;
    }
  }
  std::vector<pf::Vec2> points;
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  return points;
}

double area_of(pf::Vec2 a, pf::Vec2 b, pf::Vec2 c) {
  return 0.5 *
         ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
}

// True when the outline turns through one full turn: a convex polygon, not one that goes round
// twice or a star (which also turn one way only).
bool winds_once(const std::vector<pf::Vec2>& points) {
  std::vector<pf::Vec2> outline;
  for (pf::Vec2 p : points)
    if (outline.empty() || !(p == outline.back())) outline.push_back(p);
  while (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
  double turned = 0;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const pf::Vec2 a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
    const double in = std::atan2(double(b.y) - a.y, double(b.x) - a.x);
    const double out = std::atan2(double(c.y) - b.y, double(c.x) - b.x);
    double turn = out - in;
    while (turn > M_PI) turn -= 2 * M_PI;
    while (turn < -M_PI) turn += 2 * M_PI;
    turned += turn;
  }
  return std::fabs(std::fabs(turned) - 2 * M_PI) < 1e-3;
}

bool run(std::string_view text) {
  const std::vector<pf::Vec2> outline = points_in(text);
  const std::vector<uint32_t> triangles = pf::triangulate(outline);
  fuzz::check(triangles.size() % 3 == 0, "whole triangles");
  fuzz::check(outline.size() < 3 || triangles.size() / 3 <= outline.size() - 2,
              "at most n - 2 triangles");
  for (uint32_t i : triangles) fuzz::check(i < outline.size(), "indices into the outline");

  const bool finite = std::all_of(outline.begin(), outline.end(), [](pf::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1e6f &&
           std::fabs(p.y) < 1e6f;
  });
  if (finite && pf::is_convex_outline(outline) && winds_once(outline)) {
    double covered = 0, outline_area = 0;
    for (size_t t = 0; t < triangles.size(); t += 3)
      covered += std::fabs(
          area_of(outline[triangles[t]], outline[triangles[t + 1]], outline[triangles[t + 2]]));
    for (size_t i = 0; i < outline.size(); ++i)
      outline_area += area_of({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
    fuzz::check(std::fabs(covered - std::fabs(outline_area)) <= 1e-3 * covered + 1e-3,
                "a convex outline's triangles cover its area");
  }

  const std::vector<pf::Vec2> hull = pf::convex_hull(outline);
  fuzz::check(hull.size() <= outline.size(), "no more hull points than points");
  for (pf::Vec2 h : hull) {
    fuzz::check(std::find(outline.begin(), outline.end(), h) != outline.end(),
                "hull points are input points");
  }
  return !triangles.empty();
}

}  // namespace

int main(int argc, char** argv) {
  return fuzz::main(argc, argv,
                    {"outline",
                     run,
                     {"0,0 4,0 4,3 0,3", "0,0 10,0 10,10 5,2 0,10", "0,0 1,1 0,1 1,0"},
                     {" 0,0 ", " 1e-7,1e-7 ", " 5,5 "}});
}
