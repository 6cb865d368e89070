// Sketch: plane shapes as convex outlines in pixels, gathered for one canvas call. The plane is
// mapped by one homography (a camera's view and projection folded together at its z), so a point
// costs a few multiplies.
#include "platform/render/sketch.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/mat4.hpp"
#include "platform/math/scalar.hpp"
#include "platform/render/camera.hpp"

namespace pf {
namespace {

// Farther out than this (in pixels) a point cannot be drawn truthfully.
constexpr float k_max_px = 1e6f;

// Sides of a circle of this pixel radius: short enough that it reads round.
int circle_sides(float radius_px) {
  return std::clamp(static_cast<int>(std::ceil(2 * k_pi * radius_px / 8)), 8, 48);
}

Vec2 perp(Vec2 v) {
  return {-v.y, v.x};
}

}  // namespace

Sketch::Sketch(Canvas& canvas, const Camera& camera, float plane_z)
    : canvas_(canvas),
      perspective_(!camera.orthographic),
      near_(camera.near_clip),
      width_px_(static_cast<float>(canvas.width())),
      height_px_(static_cast<float>(canvas.height())) {
  const Mat4 view = camera.view_matrix();
  const Mat4 clip = camera.projection_matrix() * view;
  // Clip coordinates of (x, y, plane_z, 1) by rows; pixels are (ndc + 1) / 2 of the size.
  auto row = [&](const Mat4& m, int r) {
    return Row{m.at(r, 0), m.at(r, 1), m.at(r, 2) * plane_z + m.at(r, 3)};
  };
  const Row cx = row(clip, 0), cy = row(clip, 1), cw = row(clip, 3);
  const float hw = 0.5f * width_px_, hh = 0.5f * height_px_;
  x_ = {(cx.a + cw.a) * hw, (cx.b + cw.b) * hw, (cx.c + cw.c) * hw};
  y_ = {(cy.a + cw.a) * hh, (cy.b + cw.b) * hh, (cy.c + cw.c) * hh};
  w_ = cw;
  depth_ = row(view, 2);
}

Sketch::Sketch(Canvas& canvas, Vec2 origin_px, float px_per_unit)
    : canvas_(canvas),
      x_{px_per_unit, 0, origin_px.x},
      y_{0, px_per_unit, origin_px.y},
      w_{0, 0, 1},
      width_px_(static_cast<float>(canvas.width())),
      height_px_(static_cast<float>(canvas.height())) {}

Sketch::~Sketch() {
  flush();
}

bool Sketch::project(Vec2 p, Vec2& px) const {
  if (perspective_ && depth_.at(p) < near_) return false;
  const float w = w_.at(p);
  if (w == 0) return false;
  px = {x_.at(p) / w, y_.at(p) / w};
  return std::fabs(px.x) <= k_max_px && std::fabs(px.y) <= k_max_px;
}

Vec2 Sketch::to_pixels(Vec2 p) const {
  Vec2 px;
  return project(p, px) ? px : Vec2{-k_max_px, -k_max_px};
}

float Sketch::pixels_per_unit(Vec2 p) const {
  Vec2 a, b;
  if (!project(p, a) || !project(p + Vec2{0, 1}, b)) return 0;
  return length(b - a);
}

void Sketch::polygon(std::span<const Vec2> px, Color color) {
  if (px.size() < 3) return;
  Vec2 lo = px[0], hi = px[0];
  for (Vec2 p : px) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (hi.x < 0 || hi.y < 0 || lo.x > width_px_ || lo.y > height_px_) return;
  points_.insert(points_.end(), px.begin(), px.end());
  counts_.push_back(static_cast<uint32_t>(px.size()));
  colors_.push_back(color);
}

void Sketch::fill(std::span<const Vec2> outline, Color color) {
  px_.clear();
  for (Vec2 p : outline) {
    Vec2 q;
    if (!project(p, q)) return;
    px_.push_back(q);
  }
  polygon(px_, color);
}

bool Sketch::round_shape(Vec2 centre, float radius, Vec2& c_px, float& r_px) const {
  Vec2 edge;
  if (!(radius > 0) || !project(centre, c_px) || !project(centre + Vec2{0, radius}, edge))
    return false;
  r_px = length(edge - c_px);
  return r_px > 0.25f;
}

void Sketch::disc(Vec2 centre, float radius, Color color) {
  Vec2 c;
  float r = 0;
  if (!round_shape(centre, radius, c, r)) return;
  const int n = circle_sides(r);
  px_.clear();
  for (int i = 0; i < n; ++i) {
    const float a = 2 * k_pi * static_cast<float>(i) / static_cast<float>(n);
    px_.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  polygon(px_, color);
}

void Sketch::ring(Vec2 centre, float radius, float width, Color color) {
  arc(centre, radius, width, 0, 2 * k_pi, color);
}

void Sketch::arc(Vec2 centre, float radius, float width, float from_rad, float to_rad,
                 Color color) {
  Vec2 c;
  float r = 0;
  if (!round_shape(centre, radius, c, r)) return;
  const float inner = r * std::max(0.0f, radius - width) / radius;
  const float span = to_rad - from_rad;
  const int n = std::max(2, static_cast<int>(std::ceil(static_cast<float>(circle_sides(r)) *
                                                       std::fabs(span) / (2 * k_pi))));
  // Round shapes are made round on the canvas at their centre's scale: a side view keeps the
  // plane upright and unmirrored, so an angle in the plane is the same angle on the canvas.
  Vec2 prev_out, prev_in;
  for (int i = 0; i <= n; ++i) {
    const float a = from_rad + span * static_cast<float>(i) / static_cast<float>(n);
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 out = c + dir * r, in = c + dir * inner;
    if (i > 0) {
      const std::array<Vec2, 4> piece = {prev_out, out, in, prev_in};
      polygon(piece, color);
    }
    prev_out = out;
    prev_in = in;
  }
}

void Sketch::band(Vec2 a, Vec2 b, float width_px, bool round, Color color) {
  const Vec2 d = b - a;
  const float len = length(d);
  const float r = 0.5f * width_px;
  if (len < 1e-3f) {
    if (round) {
      const std::array<Vec2, 4> dot = {a + Vec2{r, 0}, a + Vec2{0, r}, a - Vec2{r, 0},
                                       a - Vec2{0, r}};
      polygon(dot, color);
    }
    return;
  }
  const Vec2 along = d / len, across = perp(along) * r;
  if (!round) {
    const std::array<Vec2, 4> quad = {a + across, a - across, b - across, b + across};
    polygon(quad, color);
    return;
  }
  // Half a circle round b from one side to the other, then half round a back.
  const int half = std::clamp(circle_sides(r) / 2, 2, 16);
  px_.clear();
  for (int end = 0; end < 2; ++end) {
    const Vec2 c = end == 0 ? b : a;
    const Vec2 fwd = end == 0 ? along * r : along * -r, side = end == 0 ? -across : across;
    for (int i = 0; i <= half; ++i) {
      const float t = k_pi * static_cast<float>(i) / static_cast<float>(half);
      px_.push_back(c + side * std::cos(t) + fwd * std::sin(t));
    }
  }
  polygon(px_, color);
}

void Sketch::bar(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 pa, pb;
  const float len = length(b - a);
  if (len < 1e-6f || !project(a, pa) || !project(b, pb)) return;
  // Widths take the scale along the band: the side view's scale is nearly the same either way.
  band(pa, pb, std::max(1.0f, width * length(pb - pa) / len), false, color);
}

void Sketch::stroke(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 pa, pb;
  const float len = length(b - a);
  if (len < 1e-6f) {
    disc(a, 0.5f * width, color);
    return;
  }
  if (!project(a, pa) || !project(b, pb)) return;
  band(pa, pb, std::max(1.0f, width * length(pb - pa) / len), true, color);
}

void Sketch::flush() {
  if (!counts_.empty()) canvas_.fill_convex_many(points_, counts_, colors_);
  points_.clear();
  counts_.clear();
  colors_.clear();
}

}  // namespace pf
