// Raster: opaque spans, rectangles and triangles written straight into the picture.
#include "platform/render/raster.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pf::raster {
namespace {

// Four pixels at a time in the compiler's portable vectors, stored through memcpy so nothing
// needs to be aligned.
using Pixels4 = uint32_t __attribute__((vector_size(16)));

void store4(uint32_t* p, Pixels4 v) {
  std::memcpy(p, &v, sizeof v);
}

// n / d rounded down, for d > 0.
int64_t floor_div(int64_t n, int64_t d) {
  return n >= 0 ? n / d : -((d - 1 - n) / d);
}

Point pulled_in(Point p) {
  return {std::clamp(p.x, -k_max_corner_px, k_max_corner_px),
          std::clamp(p.y, -k_max_corner_px, k_max_corner_px)};
}

// floor(n / d) for a fixed d > 0 while n grows by a fixed step: one division at the start and
// none per step.
class SteppedQuotient {
 public:
  SteppedQuotient(int64_t n, int64_t step, int64_t d) : d_(d) {
    split(n, q_, r_);
    split(step, dq_, dr_);
  }
  int64_t value() const { return q_; }
  void next() {
    q_ += dq_;
    r_ += dr_;
    // Without a branch: which way it goes changes from row to row and would be guessed wrong.
    const int64_t carry = r_ >= d_ ? 1 : 0;
    q_ += carry;
    r_ -= carry * d_;
  }

 private:
  void split(int64_t n, int64_t& q, int64_t& r) const {
    q = floor_div(n, d_);
    r = n - q * d_;
  }
  int64_t d_;
  int64_t q_ = 0, r_ = 0;    // n = q * d + r, 0 <= r < d
  int64_t dq_ = 0, dr_ = 0;  // the step, split the same way
};

// One edge of a triangle as a test along a row: pixel x of the row is on the inner side when
// step * x + m >= 0, where m is the edge's sum at x = 0 less the tie rule's margin. Doubled
// coordinates put pixel centres on whole numbers. So x >= -floor(m / step) for a rising step,
// x <= floor(m / -step) for a falling one, and every x or none for a level one.
class EdgeTest {
 public:
  // The edge from p to q, with `sign` making the inside positive, starting at row y. A centre
  // on the edge counts only for a top or left edge (a margin of 0, else 1).
  EdgeTest(Point p, Point q, int64_t sign, bool top_left, int y)
      : step_(-2 * sign * (static_cast<int64_t>(q.y) - p.y)),
        m_(sign * ((static_cast<int64_t>(q.x) - p.x) * (2 * static_cast<int64_t>(y) + 1 - 2 * p.y) -
                   (static_cast<int64_t>(q.y) - p.y) * (1 - 2 * static_cast<int64_t>(p.x))) -
           (top_left ? 0 : 1)),
        row_step_(2 * sign * (static_cast<int64_t>(q.x) - p.x)),
        bound_(m_, row_step_, step_ == 0 ? 1 : std::abs(step_)) {}

  // Narrows [lo, hi) to the pixels of this row on the inner side.
  void narrow(int64_t& lo, int64_t& hi) const {
    if (step_ > 0) {
      lo = std::max(lo, -bound_.value());
    } else if (step_ < 0) {
      hi = std::min(hi, bound_.value() + 1);
    } else if (m_ < 0) {
      hi = lo;
    }
  }

  void next_row() {
    m_ += row_step_;
    bound_.next();
  }

 private:
  int64_t step_;      // change per pixel to the right
  int64_t m_;         // at x = 0 on the current row
  int64_t row_step_;  // change per row down
  SteppedQuotient bound_;
};

// Whether the edge from p to q is a top edge (level, with the inside below it) or a left one,
// for a triangle turning clockwise on the screen or not.
bool is_top_left(Point p, Point q, bool clockwise) {
  if (clockwise) return (p.y == q.y && p.x < q.x) || q.y < p.y;
  return (p.y == q.y && q.x < p.x) || p.y < q.y;
}

}  // namespace

// Eight pixels a store where the machine has AVX2 (chosen at start-up), else two of four.
__attribute__((target_clones("avx2", "default"))) void fill_pixels(uint32_t* out, int n,
                                                                   uint32_t value) {
  using Pixels8 = uint32_t __attribute__((vector_size(32)));
  const Pixels8 v8 = {value, value, value, value, value, value, value, value};
  int i = 0;
  for (; i + 8 <= n; i += 8) std::memcpy(out + i, &v8, sizeof v8);
  if (i + 4 <= n) {
    store4(out + i, Pixels4{value, value, value, value});
    i += 4;
  }
  for (; i < n; ++i) out[i] = value;
}

void fill_rect(const Target& target, int x, int y, int w, int h, uint32_t value) {
  const int left = std::max(target.x0, x), top = std::max(target.y0, y);
  const int right = static_cast<int>(std::min<int64_t>(target.x1, static_cast<int64_t>(x) + w));
  const int bottom = static_cast<int>(std::min<int64_t>(target.y1, static_cast<int64_t>(y) + h));
  if (right <= left) return;
  for (int row = top; row < bottom; ++row) fill_pixels(target.row(row) + left, right - left, value);
}

void fill_triangle(const Target& target, Point a, Point b, Point c, uint32_t value) {
  a = pulled_in(a);
  b = pulled_in(b);
  c = pulled_in(c);
  const int64_t area =
      static_cast<int64_t>(b.x - a.x) * (c.y - a.y) - static_cast<int64_t>(b.y - a.y) * (c.x - a.x);
  if (area == 0) return;
  const int top = std::max(target.y0, std::min({a.y, b.y, c.y}));
  const int bottom = std::min(target.y1, std::max({a.y, b.y, c.y}));
  const int64_t left = std::max(target.x0, std::min({a.x, b.x, c.x}));
  const int64_t right = std::min(target.x1, std::max({a.x, b.x, c.x}));
  if (top >= bottom || left >= right) return;
  const bool clockwise = area > 0;
  const int64_t sign = clockwise ? 1 : -1;
  EdgeTest edges[3] = {EdgeTest(b, c, sign, is_top_left(b, c, clockwise), top),
                       EdgeTest(c, a, sign, is_top_left(c, a, clockwise), top),
                       EdgeTest(a, b, sign, is_top_left(a, b, clockwise), top)};
  for (int y = top; y < bottom; ++y) {
    int64_t lo = left, hi = right;
    for (EdgeTest& e : edges) {
      e.narrow(lo, hi);
      e.next_row();
    }
    if (lo < hi) fill_pixels(target.row(y) + lo, static_cast<int>(hi - lo), value);
  }
}

}  // namespace pf::raster
