// Axis-aligned 2D rectangles (origin corner plus extent) for layout, culling and pick tests.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/vec.hpp"

namespace pf {

// A negative w or h extends left/down from (x, y); every query works on the normalised extents.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float xmin() const { return std::min(x, x + w); }
  float xmax() const { return std::max(x, x + w); }
  float ymin() const { return std::min(y, y + h); }
  float ymax() const { return std::max(y, y + h); }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Always non-negative, whichever way the rect was written.
  Vec2 size() const { return {std::fabs(w), std::fabs(h)}; }

  // Half-open, so rects that share an edge never both claim a point on it; empty rects hold
  // nothing.
  bool contains(Vec2 p) const {
    return xmin() <= p.x && p.x < xmax() && ymin() <= p.y && p.y < ymax();
  }

  // True when the interiors intersect; touching edges or an empty rect do not count.
  bool overlaps(const Rect& o) const {
    return xmin() < o.xmax() && o.xmin() < xmax() && ymin() < o.ymax() && o.ymin() < ymax() &&
           w != 0 && h != 0 && o.w != 0 && o.h != 0;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace pf
