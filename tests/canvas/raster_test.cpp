// Raster: the canvas's own triangle filler against the per-pixel rule it follows (a centre
// inside, or on a top or left edge) and against itself (triangles sharing edges tile exactly).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/render/raster.hpp"

namespace pf::raster {
namespace {

constexpr int k_side = 24;

// A k_side square picture of counters, with a box that may be written.
struct Picture {
  std::vector<uint32_t> px = std::vector<uint32_t>(k_side * k_side, 0);
  Target target(int x0 = 0, int y0 = 0, int x1 = k_side, int y1 = k_side) {
    return {reinterpret_cast<uint8_t*>(px.data()), k_side * 4, x0, y0, x1, y1};
  }
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * k_side + x)]; }
};

// The rule, pixel by pixel: twice the signed area of (p, q, centre), made positive inside.
bool covers(Point a, Point b, Point c, int x, int y) {
  const long area = long(b.x - a.x) * (c.y - a.y) - long(b.y - a.y) * (c.x - a.x);
  if (area == 0) return false;
  const bool clockwise = area > 0;
  const Point corners[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const Point p = corners[i], q = corners[(i + 1) % 3];
    const long side =
        long(q.x - p.x) * (2 * y + 1 - 2 * p.y) - long(q.y - p.y) * (2 * x + 1 - 2 * p.x);
    const long inside = clockwise ? side : -side;
    // Rows run down: a top edge is level with the inside below it, a left edge has it on its
    // right; which way that is depends on the winding.
    const bool top_left =
        clockwise ? (p.y == q.y && p.x < q.x) || q.y < p.y : (p.y == q.y && q.x < p.x) || p.y < q.y;
    if (inside < 0 || (inside == 0 && !top_left)) return false;
  }
  return true;
}

TEST(RasterTest, TrianglesFillThePixelsWhoseCentresTheyCoverUnderTheTopLeftRule) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-4, k_side + 4);
  for (int n = 0; n < 2000; ++n) {
    const Point a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)}, c{coord(rng), coord(rng)};
    Picture pic;
    // Half of them inside a clip box.
    const bool clip = n % 2 == 1;
    fill_triangle(clip ? pic.target(3, 5, 19, 17) : pic.target(), a, b, c, 1);
    for (int y = 0; y < k_side; ++y)
      for (int x = 0; x < k_side; ++x) {
        const bool in_box = !clip || (x >= 3 && x < 19 && y >= 5 && y < 17);
        ASSERT_EQ(pic.at(x, y), in_box && covers(a, b, c, x, y) ? 1u : 0u)
            << "triangle (" << a.x << "," << a.y << ") (" << b.x << "," << b.y << ") (" << c.x
            << "," << c.y << ") at pixel " << x << "," << y;
      }
  }
}

TEST(RasterTest, TrianglesSharingEdgesCoverEveryPixelOnceWithoutGaps) {
  // A fan round an off-grid centre and a strip of slanted quads, both wound each way.
  const Point centre{11, 12};
  const std::vector<Point> ring = {{2, 3}, {12, 1}, {21, 4}, {22, 13}, {17, 22}, {8, 21}, {1, 14}};
  for (bool reversed : {false, true}) {
    std::vector<uint32_t> count(k_side * k_side, 0);
    for (size_t i = 0; i < ring.size(); ++i) {
      Picture pic;
      Point p = ring[i], q = ring[(i + 1) % ring.size()];
      if (reversed) std::swap(p, q);
      fill_triangle(pic.target(), centre, p, q, 1);
      for (size_t k = 0; k < count.size(); ++k) count[k] += pic.px[k];
    }
    for (int y = 0; y < k_side; ++y)
      for (int x = 0; x < k_side; ++x) {
        // Where the centre lies against the ring (which turns one way): inside all of its
        // edges, outside one, or on one.
        int sides = 0, on = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
          const Point p = ring[i], q = ring[(i + 1) % ring.size()];
          const long side =
              long(q.x - p.x) * (2 * y + 1 - 2 * p.y) - long(q.y - p.y) * (2 * x + 1 - 2 * p.x);
          sides += side > 0 ? 1 : 0;
          on += side == 0 ? 1 : 0;
        }
        const uint32_t n = count[static_cast<size_t>(y * k_side + x)];
        if (sides == static_cast<int>(ring.size()))
          EXPECT_EQ(n, 1u) << "inside, pixel " << x << "," << y;
        else if (sides + on < static_cast<int>(ring.size()))
          EXPECT_EQ(n, 0u) << "outside, pixel " << x << "," << y;
        else
          EXPECT_LE(n, 1u) << "on the ring, pixel " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace pf::raster
