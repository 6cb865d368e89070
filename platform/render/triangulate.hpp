// Polygon helpers for the canvas: cutting outlines into triangles and wrapping points in a hull.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vec.hpp"

namespace pf {

// True when the outline turns one way only (collinear runs allowed); either winding.
bool is_convex_outline(std::span<const Vec2> outline);

// Triangles covering a simple polygon given by its outline (either winding), three indices
// into the outline each. Convex outlines become a fan; others are cut ear by ear. An outline
// that crosses itself still gets triangles (the best the cutting can do), never a hang.
std::vector<uint32_t> triangulate(std::span<const Vec2> outline);

// The convex hull, counter-clockwise (x right, y up), without collinear points; points that are
// not finite are left out.
std::vector<Vec2> convex_hull(std::vector<Vec2> points);

}  // namespace pf
