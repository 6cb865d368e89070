// Ear cutting and hulls for outlines the canvas fills.
#include "platform/render/triangulate.hpp"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// In double: products of far-apart float coordinates overflow a float, and an infinite or NaN
// turn would make the hull keep every point.
double cross(Vec2 o, Vec2 a, Vec2 b) {
  return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

float signed_area(std::span<const Vec2> pts) {
  float a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    const Vec2 p = pts[i], q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return 0.5f * a;
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

bool is_convex_outline(std::span<const Vec2> outline) {
  // Repeated points are left out first: a zero-length side would hide the turn across it.
  std::vector<Vec2> pts;
  pts.reserve(outline.size());
  for (Vec2 p : outline)
    if (pts.empty() || !(p == pts.back())) pts.push_back(p);
  while (pts.size() > 1 && pts.back() == pts.front()) pts.pop_back();
  const size_t n = pts.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n], d = pts[(i + 2) % n];
    const double c = cross(a, b, d);
    if (std::fabs(c) < 1e-9f) {
      // Straight on is fine; straight back (a spike) is not convex: a fan would paint the
      // triangle the spike spans.
      if ((double(b.x) - a.x) * (double(d.x) - b.x) + (double(b.y) - a.y) * (double(d.y) - b.y) < 0)
        return false;
      continue;
    }
    const int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<uint32_t> triangulate(std::span<const Vec2> outline) {
  std::vector<uint32_t> out;
  const size_t n = outline.size();
  if (n < 3) return out;
  if (is_convex_outline(outline)) {
    for (uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0u, i, i + 1});
    return out;
  }

  // Work counter-clockwise so "convex corner" is a positive cross product.
  std::vector<uint32_t> ring(n);
  for (uint32_t i = 0; i < n; ++i) ring[i] = i;
  if (signed_area(outline) < 0) std::reverse(ring.begin(), ring.end());
  // Lengths are in pixels or metres; this treats slivers below it as straight.
  const float eps = 1e-7f;

  size_t i = 0;
  size_t misses = 0;  // corners tried since the last cut
  while (ring.size() > 3) {
    const size_t m = ring.size();
    const size_t ip = (i + m - 1) % m, in = (i + 1) % m;
    const Vec2 a = outline[ring[ip]], b = outline[ring[i]], c = outline[ring[in]];
    const double turn = cross(a, b, c);
    bool ear = false;
    bool drop_only = false;
    if (std::fabs(turn) <= eps) {
      drop_only = true;  // a straight corner adds nothing: remove it without a triangle
    } else if (turn > 0) {
      ear = true;
      for (size_t k = 0; k < m && ear; ++k) {
        if (k == ip || k == i || k == in) continue;
        const Vec2 p = outline[ring[k]];
        if (p == a || p == b || p == c) continue;
        if (in_triangle(p, a, b, c)) ear = false;
      }
    }
    // After a full lap with no ear the outline crosses itself: cut anyway to make progress.
    if (!ear && !drop_only && misses >= m) ear = true;
    if (ear || drop_only) {
      if (ear) out.insert(out.end(), {ring[ip], ring[i], ring[in]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      if (i >= ring.size()) i = 0;
      misses = 0;
      continue;
    }
    ++misses;
    i = in;
  }
  if (std::fabs(cross(outline[ring[0]], outline[ring[1]], outline[ring[2]])) > eps)
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

std::vector<Vec2> convex_hull(std::vector<Vec2> pts) {
  // A point that is nowhere has no place on a hull, and NaN breaks the sort's ordering (which
  // lets the sort run off the ends of the array).
  std::erase_if(pts, [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  std::sort(pts.begin(), pts.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  // Andrew's monotone chain: lower hull then upper hull.
  std::vector<Vec2> hull(2 * pts.size());
  size_t k = 0;
  for (const Vec2& p : pts) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k - 1);
  return hull;
}

}  // namespace pf
