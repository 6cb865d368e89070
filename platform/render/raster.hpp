// Raster: the canvas's own writers of opaque pixels into its picture (4 bytes a pixel, rows from
// the top), with the coverage rules of SDL's software renderer, so that shapes drawn either way
// land on the same pixels and meet without gaps.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pf::raster {

// Where pixels may be written: the picture's memory and the box that may change (rows from the
// top, the ends excluded), already cut to both the picture and the clip.
struct Target {
  uint8_t* pixels = nullptr;
  int pitch = 0;  // bytes from one row to the next
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  uint32_t* row(int y) const {
    return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
  }
};

// A pixel corner, rows from the top.
struct Point {
  int x = 0, y = 0;
};

// Corners farther out than this (in pixels) are pulled in to it, so that the edge sums stay
// exact in 64 bits; no screen comes near it.
constexpr int k_max_corner_px = 1 << 28;

// n pixels set to value (its four bytes in the picture's order).
void fill_pixels(uint32_t* out, int n, uint32_t value);

// The pixels of the w by h rectangle from (x, y) that lie in the target's box.
void fill_rect(const Target& target, int x, int y, int w, int h, uint32_t value);

// A triangle with whole-pixel corners. A pixel is filled when its centre is inside; a centre on
// an edge counts only for a top or left edge, so triangles that share an edge neither overlap
// nor leave a gap along it. A triangle without area fills nothing.
void fill_triangle(const Target& target, Point a, Point b, Point c, uint32_t value);

}  // namespace pf::raster
