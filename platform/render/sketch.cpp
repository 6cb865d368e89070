// Sketch: plane shapes cut into triangles, projected and gathered for one canvas call.
#include "platform/render/sketch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/texture.hpp"

namespace pf {
namespace {

// Farther out than this (in pixels) a point cannot be drawn truthfully.
constexpr float k_max_px = 1e6f;

// Sides of a circle of this pixel radius: short enough that it reads round.
int circle_sides(float radius_px) {
  return std::clamp(static_cast<int>(std::ceil(2 * k_pi * radius_px / 5)), 8, 64);
}

Vec2 perp(Vec2 v) {
  return {-v.y, v.x};
}

}  // namespace

Sketch::Sketch(Canvas& canvas, const Camera& camera, float plane_z)
    : canvas_(canvas),
      camera_(true),
      view_(camera.view_matrix()),
      proj_(camera.projection_matrix()),
      plane_z_(plane_z),
      near_(camera.near_clip),
      ortho_(camera.orthographic),
      w_(static_cast<float>(canvas.width())),
      h_(static_cast<float>(canvas.height())) {}

Sketch::Sketch(Canvas& canvas, Vec2 origin_px, float px_per_unit)
    : canvas_(canvas),
      origin_px_(origin_px),
      px_per_unit_(px_per_unit),
      w_(static_cast<float>(canvas.width())),
      h_(static_cast<float>(canvas.height())) {}

Sketch::~Sketch() {
  flush();
}

bool Sketch::project(Vec2 p, Vec2& px) const {
  if (!camera_) {
    px = origin_px_ + p * px_per_unit_;
    return true;
  }
  const Vec3 v = transform_point(view_, {p.x, p.y, plane_z_});
  if (!ortho_ && v.z < near_) return false;
  const Vec3 ndc = transform_point(proj_, v);
  px = {(ndc.x + 1) * 0.5f * w_, (ndc.y + 1) * 0.5f * h_};
  return std::fabs(px.x) <= k_max_px && std::fabs(px.y) <= k_max_px;
}

Vec2 Sketch::to_pixels(Vec2 p) const {
  Vec2 px;
  return project(p, px) ? px : Vec2{-k_max_px, -k_max_px};
}

float Sketch::pixels_per_unit(Vec2 p) const {
  if (!camera_) return px_per_unit_;
  Vec2 a, b;
  if (!project(p, a) || !project(p + Vec2{0, 1}, b)) return 0;
  return length(b - a);
}

bool Sketch::on_canvas(Vec2 lo, Vec2 hi) const {
  return hi.x >= 0 && hi.y >= 0 && lo.x <= w_ && lo.y <= h_;
}

void Sketch::triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  verts_.push_back({a, color});
  verts_.push_back({b, color});
  verts_.push_back({c, color});
}

void Sketch::fan(std::span<const Vec2> px, Color color) {
  if (px.size() < 3) return;
  Vec2 lo = px[0], hi = px[0];
  for (Vec2 p : px) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (!on_canvas(lo, hi)) return;
  for (size_t i = 1; i + 1 < px.size(); ++i) triangle(px[0], px[i], px[i + 1], color);
}

void Sketch::fill(std::span<const Vec2> outline, Color color) {
  px_.clear();
  for (Vec2 p : outline) {
    Vec2 q;
    if (!project(p, q)) return;
    px_.push_back(q);
  }
  fan(px_, color);
}

void Sketch::disc(Vec2 centre, float radius, Color color) {
  Vec2 c;
  if (!project(centre, c)) return;
  const float r = radius * pixels_per_unit(centre);
  if (!(r > 0.25f) || !on_canvas(c - Vec2{r, r}, c + Vec2{r, r})) return;
  const int n = circle_sides(r);
  Vec2 prev = c + Vec2{r, 0};
  for (int i = 1; i <= n; ++i) {
    const float a = 2 * k_pi * static_cast<float>(i) / static_cast<float>(n);
    const Vec2 next = c + Vec2{std::cos(a), std::sin(a)} * r;
    triangle(c, prev, next, color);
    prev = next;
  }
}

void Sketch::ring(Vec2 centre, float radius, float width, Color color) {
  arc(centre, radius, width, 0, 2 * k_pi, color);
}

void Sketch::arc(Vec2 centre, float radius, float width, float from_rad, float to_rad,
                 Color color) {
  Vec2 c;
  if (!project(centre, c)) return;
  const float k = pixels_per_unit(centre);
  const float r = radius * k, inner = std::max(0.0f, radius - width) * k;
  if (!(r > 0.25f) || !on_canvas(c - Vec2{r, r}, c + Vec2{r, r})) return;
  const float span = to_rad - from_rad;
  const int n = std::max(2, static_cast<int>(std::ceil(static_cast<float>(circle_sides(r)) *
                                                       std::fabs(span) / (2 * k_pi))));
  // Round shapes are made round on the canvas at their centre's scale: a side view keeps the
  // plane upright and unmirrored, so an angle in the plane is the same angle on the canvas.
  auto at = [&](float a, float rad) { return c + Vec2{std::cos(a), std::sin(a)} * rad; };
  Vec2 po = at(from_rad, r), pi = at(from_rad, inner);
  for (int i = 1; i <= n; ++i) {
    const float a = from_rad + span * static_cast<float>(i) / static_cast<float>(n);
    const Vec2 no = at(a, r), ni = at(a, inner);
    triangle(po, no, ni, color);
    triangle(po, ni, pi, color);
    po = no;
    pi = ni;
  }
}

void Sketch::bar(Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 d = b - a;
  const float len = length(d);
  if (len < 1e-6f) return;
  const float ppu = pixels_per_unit(a);
  if (!(ppu > 0)) return;
  const Vec2 n = perp(d) * (0.5f * std::max(width, 1 / ppu) / len);
  const std::array<Vec2, 4> quad = {a + n, a - n, b - n, b + n};
  fill(quad, color);
}

void Sketch::stroke(Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 d = b - a;
  const float len = length(d);
  if (len < 1e-6f) {
    disc(a, 0.5f * width, color);
    return;
  }
  const Vec2 along = d / len, across = perp(along);
  const float r = 0.5f * width;
  const int half = std::clamp(circle_sides(r * pixels_per_unit(a)) / 2, 3, 16);
  // Half a circle round b from one side to the other, then half round a back.
  scratch_.clear();
  for (int end = 0; end < 2; ++end) {
    const Vec2 c = end == 0 ? b : a;
    const Vec2 fwd = end == 0 ? along : -along, side = end == 0 ? -across : across;
    for (int i = 0; i <= half; ++i) {
      const float t = k_pi * static_cast<float>(i) / static_cast<float>(half);
      scratch_.push_back(c + (side * std::cos(t) + fwd * std::sin(t)) * r);
    }
  }
  fill(scratch_, color);
}

void Sketch::texture(const Texture& tex, const std::array<Vec2, 4>& corners, Color tint) {
  std::array<Vec2, 4> px;
  for (size_t i = 0; i < 4; ++i)
    if (!project(corners[i], px[i])) return;
  Vec2 lo = px[0], hi = px[0];
  for (Vec2 p : px) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (!on_canvas(lo, hi)) return;
  flush();  // what came before stays under it
  canvas_.draw_texture_quad(tex, px, {0, 0, 1, 1}, tint);
}

void Sketch::flush() {
  if (verts_.empty()) return;
  canvas_.fill_triangles(verts_);
  verts_.clear();
}

}  // namespace pf
