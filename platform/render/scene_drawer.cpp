// SceneDrawer: collects what each camera sees, sorts it and draws it as flat shapes.
#include "platform/render/scene_drawer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/core/engine.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/mat4.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/backdrop.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sketch.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/triangulate.hpp"

namespace pf {
namespace {

// Translucent things (triggers, particles) draw after opaque ones unless a material says.
constexpr int k_translucent_queue = 3000;
// Farther from the screen than this (in pixels) is nowhere a shape can be drawn from.
constexpr float k_max_canvas_px = 1e7f;
// Line widths are set for a 720 pixel high picture and scale with it.
constexpr float k_reference_height_px = 720;

Color shade(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The edge of a shape: darker than its fill, and nearly opaque even when the fill is
// translucent, so triggers read as outlines.
Color edge_of(Color fill) {
  Color c = shade(fill, 0.55f);
  c.a = std::max(c.a, 0.8f);
  return c;
}

// A spoke that shows on its disc: lighter on dark fills (tyres), darker on light ones.
Color spoke_on(Color fill) {
  const float luma = 0.3f * fill.r + 0.59f * fill.g + 0.11f * fill.b;
  if (luma >= 0.4f) return shade(fill, 0.45f);
  return {fill.r + (1 - fill.r) * 0.7f, fill.g + (1 - fill.g) * 0.7f, fill.b + (1 - fill.b) * 0.7f,
          fill.a};
}

Color multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The average colour of a texture's pixels, for shapes drawn in one colour.
Color mean_colour(const Texture& t) {
  const std::vector<uint8_t>& px = t.pixels();
  float sum[4] = {0, 0, 0, 0};
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    for (size_t k = 0; k < 4; ++k) sum[k] += px[i + k];
  const float n = std::max(1.0f, static_cast<float>(px.size() / 4)) * 255;
  return {sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n};
}

// A material's main texture, when it names one that has pixels.
const Texture* main_texture_of(const Material& m) {
  if (m.main_texture.empty() || !res::exists(m.main_texture)) return nullptr;
  const Texture* t = res::load<Texture>(m.main_texture).get();
  return t && t->has_pixels() ? t : nullptr;
}

uint32_t name_hash(std::string_view s) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  return h;
}

// A well-mixed number for a whole number (a cell of the world), the same in every frame.
uint32_t cell_hash(int cell) {
  uint32_t h = static_cast<uint32_t>(cell) * 0x9e3779b1u;
  h ^= h >> 15;
  h *= 0x85ebca77u;
  h ^= h >> 13;
  return h;
}

// One camera's projection to canvas pixels.
struct View {
  const Camera* camera;
  Mat4 view;
  Mat4 proj;
  float w = 0, h = 0;
  bool ortho = true;
  float near_clip = 0;
  Vec3 eye, forward, up, right;
  float line_scale = 1;

  explicit View(const Camera& cam, const Canvas& canvas)
      : camera(&cam),
        view(cam.view_matrix()),
        proj(cam.projection_matrix()),
        w(static_cast<float>(canvas.width())),
        h(static_cast<float>(canvas.height())),
        ortho(cam.orthographic),
        near_clip(cam.near_clip),
        eye(cam.transform().position()),
        forward(cam.transform().forward()),
        up(cam.transform().up()),
        right(cam.transform().right()),
        line_scale(std::max(0.05f, h / k_reference_height_px)) {}

  // x, y in canvas pixels from the bottom left; z the distance along the view.
  Vec3 project(Vec3 world) const {
    const Vec3 v = transform_point(view, world);
    const Vec3 ndc = transform_point(proj, v);
    return {(ndc.x + 1) * 0.5f * w, (ndc.y + 1) * 0.5f * h, v.z};
  }
  // Distance into the picture for ordering whole shapes. Seen from the side (the game's view)
  // it is the world z, so a tilted or turned camera does not reorder things in one plane.
  float depth(Vec3 world) const {
    if (side_on()) return forward.z > 0 ? world.z : -world.z;
    return dot(world - eye, forward);
  }
  // Whether the camera looks along z nearly enough for shapes to be ordered by world z.
  bool side_on() const { return std::fabs(forward.z) >= 0.5f; }
  bool visible_depth(float z) const { return ortho || z >= near_clip; }
  // From the eye towards a point.
  Vec3 look_dir(Vec3 world) const { return ortho ? forward : normalized(world - eye); }
  // How far a world length at this point reaches on screen, in pixels.
  float pixels_for(Vec3 world, float length_m) const {
    const Vec3 a = project(world), b = project(world + up * length_m);
    return length(Vec2{b.x - a.x, b.y - a.y});
  }
  float outline() const { return std::max(1.0f, 2.0f * line_scale); }
  // Whether a box of screen points touches the canvas.
  bool on_canvas(Vec2 lo, Vec2 hi) const {
    return hi.x >= 0 && hi.y >= 0 && lo.x <= w && lo.y <= h;
  }
};

// An object's pose as physics reads it: shapes scale with the lossy scale, then turn and move.
struct Pose {
  Vec3 pos;
  Quat rot;
  Vec3 scale;
  explicit Pose(const Transform& t)
      : pos(t.position()), rot(t.rotation()), scale(t.lossy_scale()) {}
  Vec3 to_world(Vec2 local) const {
    return pos + rot * Vec3{local.x * scale.x, local.y * scale.y, 0};
  }
  Vec3 to_world(Vec3 local) const { return pos + rot * pf::scale(local, scale); }
  float max_scale() const {
    return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  }
};

enum class Kind { Collider2D, Collider3D, Mesh, Sprite, Particles, Sketch };

// What a shape is, in the order shapes of one depth draw.
enum class Rank : uint8_t { Ground, Static, Kinematic, Dynamic, Effect, Trigger };

// Static, kinematic or dynamic, from the body an object moves with.
Rank body_rank(bool moving, bool kinematic) {
  return !moving ? Rank::Static : kinematic ? Rank::Kinematic : Rank::Dynamic;
}

struct Item {
  int queue = k_default_render_queue;
  int order = 0;
  float depth = 0;
  Rank rank = Rank::Ground;
  // A solid piece of ground seen side-on, placed among its neighbours by SolidPlacer.
  bool solid = false;
  uint64_t seq = 0;
  Kind kind = Kind::Collider2D;
  const Component* component = nullptr;
  const Mesh* mesh = nullptr;  // for Kind::Mesh
  Color color;
  bool material = false;  // the colour came from a material
  bool outline_only = false;
  const Texture* texture = nullptr;  // the material's main texture: boxes wear it, others its mean
  Vec2 texture_offset;               // where that texture starts, in texture sizes (it repeats)
  Color top{0, 0, 0, 0};             // upward faces and ground tops, when not clear
};

bool draws_before(const Item& a, const Item& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.rank != b.rank) return a.rank < b.rank;
  return a.seq < b.seq;
}

std::array<Vec2, 2> bounds_of(std::span<const Vec2> pts) {
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

// A face plane of a solid: its outward normal, and `d` = dot(n, x) on the plane.
struct FacePlane {
  Vec3 n;
  float d = 0;
  float outside(Vec3 p) const { return dot(n, p) - d; }
};

// One solid of a run of items, while SolidPlacer orders it.
struct SolidInfo {
  uint32_t item = 0;                  // index within the run
  uint32_t plane0 = 0, plane1 = 0;    // its face planes in SolidScratch::planes
  uint32_t corner0 = 0, corner1 = 0;  // its corners in SolidScratch::corners
  Vec2 lo, hi;                        // its screen bounds
  bool shown = false;
};

struct SolidScratch {
  std::vector<FacePlane> planes;
  std::vector<Vec3> corners;
  std::vector<SolidInfo> solids;
  std::vector<uint8_t> before;     // solids x solids: the first must draw before the second
  std::vector<uint32_t> waiting;   // per solid: how many not yet placed must draw before it
  std::vector<uint32_t> order;     // the solids in drawing order
  std::vector<std::pair<uint32_t, uint32_t>> keyed;  // (place, index in the run)
  std::vector<Item> run;
};

}  // namespace

struct SceneDrawer::Cache {
  SolidScratch solid;
  // Triangles of closed ground loops, kept while their points stay the same.
  struct Loop {
    std::weak_ptr<const char> alive;
    std::vector<Vec2> points;
    std::vector<uint32_t> triangles;
  };
  std::unordered_map<const Component*, Loop> loops;
  // Scratch, reused from frame to frame.
  std::vector<Item> items;
  std::vector<Vec2> pts;
  std::vector<Vec2> pts2;
  std::vector<uint32_t> idx;
  std::vector<Rect> rects;
  std::vector<CanvasVertex> verts;
  std::unordered_map<const SceneObject*, Camera*> camera_of_root;
  // Mean colours of textures, for the faces that do not wear them.
  struct Mean {
    std::weak_ptr<const char> alive;
    Color colour;
  };
  std::unordered_map<const Texture*, Mean> means;

  Color mean_of(const Texture& t) {
    Mean& m = means[&t];
    if (m.alive.expired()) m = {t.token(), mean_colour(t)};
    return m.colour;
  }

  const std::vector<uint32_t>& loop_triangles(const Component& c, const std::vector<Vec2>& local) {
    Loop& l = loops[&c];
    if (l.alive.expired() || l.points != local) {
      l.alive = c.token();
      l.points = local;
      l.triangles = triangulate(local);
    }
    return l.triangles;
  }
};

namespace {

class Painter {
 public:
  Painter(Canvas& canvas, const View& view, const ScenePalette& palette, SceneDrawer::Cache& cache)
      : canvas_(canvas), v_(view), pal_(palette), cache_(cache) {}

  int drawn = 0;

  void draw(const Item& it) {
    switch (it.kind) {
      case Kind::Collider2D:
        draw_collider_2d(static_cast<const Collider2D&>(*it.component), it);
        break;
      case Kind::Collider3D:
        draw_collider_3d(static_cast<const Collider3D&>(*it.component), it);
        break;
      case Kind::Mesh:
        draw_mesh(Pose(it.component->transform()), it.mesh->vertices(), it.mesh->indices(), it);
        break;
      case Kind::Sprite:
        draw_sprite(static_cast<const SpriteRenderer&>(*it.component), it);
        break;
      case Kind::Particles:
        draw_particles(static_cast<const ParticleSystem&>(*it.component), it);
        break;
      case Kind::Sketch: {
        Sketch sketch(canvas_, *v_.camera, it.component->transform().position().z);
        static_cast<const SketchRenderer&>(*it.component).sketch(sketch);
        ++drawn;
      } break;
    }
  }

 private:
  // Projects world points into pts; false when one is behind a perspective camera.
  bool project_all(std::span<const Vec3> world, std::vector<Vec2>& out) const {
    out.clear();
    for (const Vec3& w : world) {
      const Vec3 p = v_.project(w);
      if (!v_.visible_depth(p.z)) return false;
      // A shape with a point nowhere (NaN, or far beyond any screen) is not drawn: its pixel
      // maths would overflow, and no part of it could be placed on the screen truthfully.
      if (!(std::fabs(p.x) <= k_max_canvas_px && std::fabs(p.y) <= k_max_canvas_px)) return false;
      out.push_back({p.x, p.y});
    }
    return true;
  }

  // Projects the run of the open line `world` that lies in front of the near plane, starting
  // at or after point `from`, into `out`, cut where it crosses the plane; returns where the
  // next run may start (world.size() when none is left).
  size_t project_front_run(std::span<const Vec3> world, size_t from, std::vector<Vec2>& out) const {
    out.clear();
    const float near = v_.ortho ? -1e30f : v_.near_clip + 1e-3f;
    auto depth_of = [&](const Vec3& w) { return v_.project(w).z; };
    auto cut = [&](const Vec3& a, const Vec3& b) {
      const float da = depth_of(a), db = depth_of(b);
      const Vec3 c = a + (b - a) * ((near - da) / (db - da));
      const Vec3 q = v_.project(c);
      out.push_back({q.x, q.y});
    };
    size_t i = from;
    while (i < world.size() && depth_of(world[i]) < near) {
      if (i + 1 < world.size() && depth_of(world[i + 1]) >= near) cut(world[i], world[i + 1]);
      ++i;
    }
    for (; i < world.size(); ++i) {
      const Vec3 q = v_.project(world[i]);
      if (q.z < near) {
        cut(world[i - 1], world[i]);
        return i;
      }
      out.push_back({q.x, q.y});
    }
    return world.size();
  }

  void filled_outline(std::span<const Vec2> pts, const Item& it) {
    const auto [lo, hi] = bounds_of(pts);
    if (!v_.on_canvas(lo, hi)) return;
    if (!it.outline_only) canvas_.fill_polygon(pts, it.color);
    canvas_.draw_polyline(pts, v_.outline(), edge_of(it.color), true);
    ++drawn;
  }

  // A disc with a spoke along the object's right axis, so turning shows.
  void disc(Vec3 centre, float radius_m, Vec3 spoke_dir, Color fill, Color spoke,
            bool outline_only) {
    const Vec3 c = v_.project(centre);
    if (!v_.visible_depth(c.z)) return;
    const float r = v_.pixels_for(centre, radius_m);
    const Vec2 cp{c.x, c.y};
    if (!v_.on_canvas(cp - Vec2{r, r}, cp + Vec2{r, r})) return;
    if (!outline_only) canvas_.fill_circle(cp, r, fill);
    const Vec3 e = v_.project(centre + spoke_dir * radius_m);
    const float width = std::max(v_.outline(), 0.12f * r);
    canvas_.draw_line(cp, {e.x, e.y}, width, spoke);
    canvas_.draw_circle(cp, r, v_.outline(), edge_of(fill));
    ++drawn;
  }

  void draw_collider_2d(const Collider2D& c, const Item& it) {
    const Pose pose(c.transform());
    const Vec2 off = c.offset();
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
      const float r = circle->radius() * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
      const bool wheel = !it.material && it.rank == Rank::Dynamic;
      disc(pose.to_world(off), r, pose.rot * k_right, it.color,
           wheel ? pal_.spoke : spoke_on(it.color), it.outline_only);
      return;
    }
    std::vector<Vec3> world;
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
      const float a = deg_to_rad(box->angle());
      const float cs = std::cos(a), sn = std::sin(a);
      const Vec2 half = box->size() * 0.5f;
      for (Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec2 p{k.x * half.x, k.y * half.y};
        world.push_back(pose.to_world(off + Vec2{cs * p.x - sn * p.y, sn * p.x + cs * p.y}));
      }
    } else if (const auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) {
      for (Vec2 p : poly->points()) world.push_back(pose.to_world(p + off));
    } else if (const auto* chain = dynamic_cast<const EdgeChainCollider2D*>(&c)) {
      for (Vec2 p : chain->points()) world.push_back(pose.to_world(p + off));
      if (chain->loop()) {
        if (project_all(world, cache_.pts)) draw_loop(*chain, it);
        return;
      }
      // A long ground line seen by a turned perspective camera may run behind it at one end:
      // the part in front is drawn, cut at the near plane.
      for (size_t from = 0; from + 1 < world.size();) {
        from = project_front_run(world, from, cache_.pts);
        draw_ground_line(it);
      }
      if (!it.outline_only) draw_ground_detail(world, it);
      return;
    }
    if (world.size() < 3 || !project_all(world, cache_.pts)) return;
    if (it.texture && !it.outline_only && cache_.pts.size() == 4) {
      // A box that wears a texture shows the picture itself, edges and all.
      const auto [lo, hi] = bounds_of(cache_.pts);
      if (!v_.on_canvas(lo, hi)) return;
      canvas_.draw_texture_quad(*it.texture,
                                {cache_.pts[0], cache_.pts[1], cache_.pts[2], cache_.pts[3]},
                                worn_uv(it), it.color);
      ++drawn;
      return;
    }
    filled_outline(cache_.pts, it);
  }

  // An open chain: filled down to below the bottom of the view, with a band along its top.
  // Ground is much of the picture and SDL fills upright rectangles many times faster than
  // triangles (fastest on 32 pixel aligned columns), so the fill is one rectangle per 32 pixel
  // column of the screen, up to the lowest point of the line over that column, with thin
  // trapezoids from there up to the line.
  void draw_ground_line(const Item& it) {
    constexpr float k_column_px = 32;
    constexpr int k_max_columns = 1 << 12;  // a 131,072 pixel wide view
    const std::vector<Vec2>& p = cache_.pts;
    if (p.size() < 2) return;
    float bottom = -1;
    for (Vec2 q : p) bottom = std::min(bottom, std::floor(q.y) - 1);
    const int columns = clamp_to_int(std::ceil(v_.w / k_column_px), 0, k_max_columns);
    struct Column {
      float floor = 1e30f;
      float x0 = 1e30f, x1 = -1e30f;  // the part the line covers
    };
    std::vector<Column> cols(static_cast<size_t>(columns));
    struct Piece {
      int column;
      Vec2 a, b;  // a left of b
    };
    std::vector<Piece> pieces;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      Vec2 a = p[i], b = p[i + 1];
      if (b.x < a.x) std::swap(a, b);
      const float x_from = std::max(a.x, 0.0f), x_to = std::min(b.x, v_.w);
      if (x_to - x_from < 1e-3f) continue;
      auto at = [&](float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
      for (int c = clamp_to_int(x_from / k_column_px, 0, columns); c < columns; ++c) {
        const float c0 = std::max(x_from, static_cast<float>(c) * k_column_px);
        const float c1 = std::min(x_to, static_cast<float>(c + 1) * k_column_px);
        if (c0 >= x_to) break;
        if (c1 - c0 < 1e-3f) continue;
        const Vec2 pa = at(c0), pb = at(c1);
        Column& col = cols[static_cast<size_t>(c)];
        col.floor = std::min({col.floor, pa.y, pb.y});
        col.x0 = std::min(col.x0, c0);
        col.x1 = std::max(col.x1, c1);
        pieces.push_back({c, pa, pb});
      }
    }
    if (pieces.empty()) return;
    std::vector<Rect>& rects = cache_.rects;
    std::vector<Vec2>& tops = cache_.pts2;
    std::vector<uint32_t>& idx = cache_.idx;
    rects.clear();
    tops.clear();
    idx.clear();
    for (Column& col : cols) {
      if (col.x1 < col.x0) continue;
      col.floor = std::max(bottom, std::floor(col.floor));
      const float x0 = std::round(col.x0), x1 = std::round(col.x1);
      if (x1 > x0 && col.floor > bottom) rects.push_back({x0, bottom, x1 - x0, col.floor - bottom});
    }
    for (const Piece& pc : pieces) {
      const float f = cols[static_cast<size_t>(pc.column)].floor;
      const float x0 = std::round(pc.a.x), x1 = std::round(pc.b.x);
      if (x1 <= x0) continue;
      const uint32_t base = static_cast<uint32_t>(tops.size());
      tops.insert(tops.end(), {{x0, f}, {x1, f}, {x1, pc.b.y}, {x0, pc.a.y}});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const Color fill = it.material ? it.color : pal_.ground;
    const Color band = !it.material   ? pal_.ground_surface
                       : it.top.a > 0 ? it.top
                                      : shade(it.color, 0.7f);
    if (!it.outline_only) {
      canvas_.fill_rects(rects, fill);
      canvas_.fill_triangles(tops, idx, fill);
    }
    canvas_.draw_polyline(p, std::max(2.0f, (it.top.a > 0 ? 11.0f : 5.0f) * v_.line_scale), band,
                          false);
    ++drawn;
  }

  // The soil under a ground line: a darker layer a little below the surface and stones strewn
  // through it, fixed to the world so they pass by with the ground. Stones sit on a grid of
  // world x, each cell deciding from its own number whether it holds one, how deep and how big.
  void draw_ground_detail(std::span<const Vec3> world, const Item& it) {
    constexpr float k_cell_m = 0.9f;
    constexpr float k_layer_m = 0.3f;  // depth of the darker layer's middle
    constexpr int k_max_cells = 4096;
    std::vector<Vec2>& layer = cache_.pts2;
    layer.clear();
    std::vector<Rect>& dark = cache_.rects;
    dark.clear();
    std::vector<Rect> light;
    for (size_t i = 0; i + 1 < world.size(); ++i) {
      const Vec3 a = world[i], b = world[i + 1];
      const Vec3 pa = v_.project(a), pb = v_.project(b);
      if (!v_.visible_depth(pa.z) || !v_.visible_depth(pb.z)) continue;
      // Only stretches that reach the screen; steep walls carry no layer.
      if (std::max(pa.x, pb.x) < 0 || std::min(pa.x, pb.x) > v_.w) continue;
      const float dx = b.x - a.x;
      if (std::fabs(dx) < 1e-3f || std::fabs(b.y - a.y) > 2 * std::fabs(dx)) continue;
      const Vec3 below{0, -k_layer_m, 0};
      const Vec3 la = v_.project(a + below), lb = v_.project(b + below);
      if (!layer.empty() && (layer.back().x != la.x || layer.back().y != la.y)) {
        draw_soil_layer(layer, it);
        layer.clear();
      }
      if (layer.empty()) layer.push_back({la.x, la.y});
      layer.push_back({lb.x, lb.y});
      const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
      const int c0 = clamp_to_int(std::ceil(x0 / k_cell_m), -(1 << 24), 1 << 24);
      const int c1 = clamp_to_int(std::floor(x1 / k_cell_m), -(1 << 24), 1 << 24);
      for (int c = c0; c <= c1 && c - c0 < k_max_cells; ++c) {
        const uint32_t h = cell_hash(c);
        if ((h & 3) == 0) continue;
        const float x = static_cast<float>(c) * k_cell_m;
        const float y = a.y + (b.y - a.y) * (x - a.x) / dx;
        const float depth = 0.9f + 2.6f * static_cast<float>((h >> 4) & 255) / 255;
        const float size = 0.1f + 0.16f * static_cast<float>((h >> 12) & 255) / 255;
        const Vec3 at{x, y - depth, a.z};
        const Vec3 q = v_.project(at);
        if (!v_.visible_depth(q.z)) continue;
        const float r = v_.pixels_for(at, size);
        if (r < 0.75f) continue;
        ((h >> 20) & 1 ? dark : light)
            .push_back({std::round(q.x - r), std::round(q.y - 0.6f * r), std::round(2 * r),
                        std::round(1.2f * r)});
      }
    }
    draw_soil_layer(layer, it);
    canvas_.fill_rects(dark, shade(it.color, 0.78f));
    canvas_.fill_rects(light, shade(it.color, 1.18f));
  }

  void draw_soil_layer(std::span<const Vec2> line, const Item& it) {
    if (line.size() < 2) return;
    canvas_.draw_polyline(line, std::max(2.0f, 7 * v_.line_scale), shade(it.color, 0.8f), false);
  }

  void draw_loop(const EdgeChainCollider2D& chain, const Item& it) {
    const std::vector<Vec2>& p = cache_.pts;
    if (p.size() < 3) return;
    const auto [lo, hi] = bounds_of(p);
    if (!v_.on_canvas(lo, hi)) return;
    // Cut in the chain's own frame, where the points stay put as it moves.
    const std::vector<uint32_t>& tris = cache_.loop_triangles(chain, chain.points());
    const Color fill = it.material ? it.color : pal_.ground;
    if (!it.outline_only) canvas_.fill_triangles(p, tris, fill);
    const Color edge = !it.material   ? pal_.ground_surface
                       : it.top.a > 0 ? it.top
                                      : shade(it.color, 0.7f);
    canvas_.draw_polyline(p, std::max(2.0f, 3 * v_.line_scale), edge, true);
    ++drawn;
  }

  // What a shape shows where it does not wear its texture.
  Color flat_colour(const Item& it) const {
    return it.texture ? multiply(it.color, cache_.mean_of(*it.texture)) : it.color;
  }

  // A top in its own colour takes the light from above: seen at a grazing angle (the ground
  // far ahead) it stays bright, so grass reads as grass.
  Color lit_top(Color c, Vec3 normal, Vec3 at) const {
    const float facing = std::fabs(dot(normal, v_.look_dir(at)));
    return shade(c, 0.85f + 0.15f * facing);
  }

  // Whether the eye is outside the plane of a face of a convex solid around `inside`.
  bool faces_eye(Vec3 a, Vec3 b, Vec3 c, Vec3 inside) const {
    Vec3 n = cross(b - a, c - a);
    if (dot(n, inside - a) > 0) n = n * -1.0f;
    return v_.ortho ? dot(n, v_.forward) < 0 : dot(n, v_.eye - a) > 0;
  }

  // Faces turned towards the eye are lit fully; grazing ones darken, tops a little less.
  Color lit(Color c, Vec3 normal, Vec3 at) const {
    const float facing = std::fabs(dot(normal, v_.look_dir(at)));
    return shade(c, std::clamp(0.55f + 0.45f * facing + 0.12f * normal.y, 0.0f, 1.0f));
  }

  void draw_collider_3d(const Collider3D& c, const Item& it) {
    const Pose pose(c.transform());
    switch (c.shape()) {
      case Shape3D::Box: {
        const auto& box = static_cast<const BoxCollider3D&>(c);
        draw_box(pose, box.centre(), box.size() * 0.5f, it);
        break;
      }
      case Shape3D::Sphere: {
        const auto& s = static_cast<const SphereCollider3D&>(c);
        const Color col = flat_colour(it);
        disc(pose.to_world(s.centre()), s.radius() * pose.max_scale(), pose.rot * k_right, col,
             spoke_on(col), it.outline_only);
        break;
      }
      case Shape3D::Capsule:
        draw_capsule(pose, static_cast<const CapsuleCollider3D&>(c), it);
        break;
      case Shape3D::Mesh: {
        const auto& m = static_cast<const MeshCollider3D&>(c);
        draw_mesh(pose, m.vertices(), m.indices(), it);
      } break;
    }
  }

  void draw_box(const Pose& pose, Vec3 centre, Vec3 half, const Item& it) {
    std::array<Vec3, 8> w;
    std::array<Vec2, 8> s;
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                        (i & 4) ? half.z : -half.z};
      w[static_cast<size_t>(i)] = pose.to_world(centre + corner);
      const Vec3 p = v_.project(w[static_cast<size_t>(i)]);
      if (!v_.visible_depth(p.z)) return;
      s[static_cast<size_t>(i)] = {p.x, p.y};
    }
    const auto [lo, hi] = bounds_of(s);
    if (!v_.on_canvas(lo, hi)) return;
    static constexpr int k_faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                          {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    static constexpr Vec3 k_normals[6] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                          {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
    // A box is convex: the faces turned towards the eye never overlap, so order is free.
    for (int f = 0; f < 6; ++f) {
      Vec3 n = normalized(pose.rot * pf::scale(k_normals[f], pose.scale));
      Vec3 mid{};
      for (int k = 0; k < 4; ++k) mid += w[static_cast<size_t>(k_faces[f][k])] * 0.25f;
      if (dot(n, v_.look_dir(mid)) >= -1e-4f) continue;
      const std::array<Vec2, 4> face = {
          s[static_cast<size_t>(k_faces[f][0])], s[static_cast<size_t>(k_faces[f][1])],
          s[static_cast<size_t>(k_faces[f][2])], s[static_cast<size_t>(k_faces[f][3])]};
      const bool top = it.top.a > 0 && n.y > 0.7f;
      const Color col = top ? lit_top(it.top, n, mid) : lit(it.color, n, mid);
      // A face that wears a texture shows the picture, its own edges and all.
      if (!it.outline_only && it.texture && !top) {
        canvas_.draw_texture_quad(*it.texture, face, worn_uv(it), col);
        continue;
      }
      if (!it.outline_only) canvas_.fill_convex(face, col);
      canvas_.draw_polyline(face, v_.outline(), edge_of(it.color), true);
    }
    ++drawn;
  }

  void draw_capsule(const Pose& pose, const CapsuleCollider3D& cap, const Item& it) {
    const Vec3 axis = cap.axis() == Axis3D::X   ? k_right
                      : cap.axis() == Axis3D::Y ? k_up
                                                : k_forward;
    const float r = cap.radius() * pose.max_scale();
    const float along = std::fabs(dot(pose.scale, axis));
    const float half = std::max(0.0f, 0.5f * cap.height() * along - r);
    const Vec3 mid = pose.to_world(cap.centre());
    const Vec3 dir = normalized(pose.rot * axis);
    std::vector<Vec2>& ring = cache_.pts2;
    ring.clear();
    for (const Vec3 end : {mid + dir * half, mid - dir * half}) {
      const Vec3 c = v_.project(end);
      if (!v_.visible_depth(c.z)) return;
      const float rp = v_.pixels_for(end, r);
      for (int i = 0; i < 24; ++i) {
        const float a = 2 * k_pi * static_cast<float>(i) / 24;
        ring.push_back(Vec2{c.x, c.y} + Vec2{std::cos(a), std::sin(a)} * rp);
      }
    }
    const std::vector<Vec2> hull = convex_hull(ring);
    if (hull.size() < 3) return;
    filled_outline(hull, it);
  }

  void draw_mesh(const Pose& pose, const std::vector<Vec3>& local, const std::vector<uint32_t>& tri,
                 const Item& it) {
    std::vector<Vec3> world(local.size());
    std::vector<Vec3> screen(local.size());
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (size_t i = 0; i < local.size(); ++i) {
      world[i] = pose.to_world(local[i]);
      screen[i] = v_.project(world[i]);
      lo = {std::min(lo.x, screen[i].x), std::min(lo.y, screen[i].y)};
      hi = {std::max(hi.x, screen[i].x), std::max(hi.y, screen[i].y)};
    }
    if (!v_.on_canvas(lo, hi)) return;
    struct Tri {
      float depth;
      uint32_t a, b, c;
    };
    std::vector<Tri> order;
    // A solid shows only the faces turned to the eye, which never overlap: the faces behind,
    // ordered by their mean depth alone, could be painted over nearer ones.
    Vec3 centroid{};
    if (it.solid && !world.empty()) {
      for (const Vec3& w : world) centroid += w;
      centroid = centroid * (1.0f / static_cast<float>(world.size()));
    }
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
      const uint32_t a = tri[t], b = tri[t + 1], c = tri[t + 2];
      if (a >= local.size() || b >= local.size() || c >= local.size()) continue;
      if (!v_.visible_depth(screen[a].z) || !v_.visible_depth(screen[b].z) ||
          !v_.visible_depth(screen[c].z))
        continue;
      if (it.solid && !faces_eye(world[a], world[b], world[c], centroid)) continue;
      order.push_back({screen[a].z + screen[b].z + screen[c].z, a, b, c});
    }
    // Far triangles first, so the near ones cover them.
    std::sort(order.begin(), order.end(),
              [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
    std::vector<CanvasVertex>& verts = cache_.verts;
    verts.clear();
    // A textured mesh wears its texture on the faces that look at the eye along the mesh's own
    // z (a slab's front), stretched over the mesh's extent in x and y.
    std::vector<CanvasVertex> front;
    std::vector<Vec2> uv;
    Vec2 lo_local{1e30f, 1e30f}, hi_local{-1e30f, -1e30f};
    if (it.texture && !it.outline_only)
      for (const Vec3& p : local) {
        lo_local = {std::min(lo_local.x, p.x), std::min(lo_local.y, p.y)};
        hi_local = {std::max(hi_local.x, p.x), std::max(hi_local.y, p.y)};
      }
    const Vec2 extent{std::max(1e-6f, hi_local.x - lo_local.x),
                      std::max(1e-6f, hi_local.y - lo_local.y)};
    const Color flat = flat_colour(it);
    for (const Tri& t : order) {
      const Vec3 n = normalized(cross(world[t.b] - world[t.a], world[t.c] - world[t.a]));
      const Vec3 mid = (world[t.a] + world[t.b]) * 0.5f;
      // The side of the triangle that the eye sees decides whether it is a top: an open ribbon
      // of ground winds either way, and a slab's underside seen from below is no top.
      const float seen_y = dot(n, v_.look_dir(mid)) > 0 ? -n.y : n.y;
      const bool top = it.top.a > 0 && seen_y > 0.7f;
      const Color col = it.outline_only ? Color{0, 0, 0, 0}
                        : top           ? lit_top(it.top, n, mid)
                                        : lit(flat, n, mid);
      for (uint32_t k : {t.a, t.b, t.c}) verts.push_back({{screen[k].x, screen[k].y}, col});
      const Vec3 n_local = normalized(cross(local[t.b] - local[t.a], local[t.c] - local[t.a]));
      if (it.texture && !it.outline_only && std::fabs(n_local.z) > 0.9f &&
          dot(n, v_.look_dir(mid)) < 0) {
        for (uint32_t k : {t.a, t.b, t.c}) {
          front.push_back({{screen[k].x, screen[k].y}, lit(it.color, n, mid)});
          uv.push_back(
              {(local[k].x - lo_local.x) / extent.x, (local[k].y - lo_local.y) / extent.y});
        }
      }
    }
    canvas_.fill_triangles(verts);
    if (!front.empty()) canvas_.fill_textured_triangles(*it.texture, front, uv);
    ++drawn;
  }

  void draw_sprite(const SpriteRenderer& sr, const Item& it) {
    const Pose pose(sr.transform());
    const Sprite* sprite = sr.sprite.get();
    const Vec2 pivot = sprite ? sprite->pivot() : Vec2{0.5f, 0.5f};
    const Vec2 size = sr.size;
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    const Vec2 hi{lo.x + size.x, lo.y + size.y};
    const std::array<Vec3, 4> world = {pose.to_world(lo), pose.to_world(Vec2{hi.x, lo.y}),
                                       pose.to_world(hi), pose.to_world(Vec2{lo.x, hi.y})};
    if (!project_all(world, cache_.pts)) return;
    const auto [blo, bhi] = bounds_of(cache_.pts);
    if (!v_.on_canvas(blo, bhi)) return;
    const std::array<Vec2, 4> quad = {cache_.pts[0], cache_.pts[1], cache_.pts[2], cache_.pts[3]};
    const Texture* tex = sprite ? sprite->texture() : nullptr;
    if (tex && tex->width() > 0 && tex->height() > 0) {
      const Rect& r = sprite->rect();
      const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
      canvas_.draw_texture_quad(*tex, quad, Rect{r.x / tw, r.y / th, r.w / tw, r.h / th}, it.color);
    } else if (it.texture) {
      // Without a sprite of its own it wears its material's main texture.
      canvas_.draw_texture_quad(*it.texture, quad, worn_uv(it), it.color);
    } else {
      canvas_.fill_convex(quad, it.color);
    }
    ++drawn;
  }

  // A material's main texture over a whole face, shifted by its offset.
  static Rect worn_uv(const Item& it) { return {it.texture_offset.x, it.texture_offset.y, 1, 1}; }

  // Dots streaming out of the object, each on its own heading and phase.
  void draw_particles(const ParticleSystem& ps, const Item& it) {
    constexpr int k_dots = 16;
    constexpr float k_cycle_s = 1.2f;
    constexpr float k_reach_m = 1.5f;
    const Vec3 origin = ps.transform().position();
    const Vec3 o = v_.project(origin);
    if (!v_.visible_depth(o.z)) return;
    const float base_r = std::max(1.5f, 3.0f * v_.line_scale);
    for (int k = 0; k < k_dots; ++k) {
      const float a = deg_to_rad(137.5f * static_cast<float>(k));
      const float speed = 0.6f + 0.4f * std::fmod(0.618f * static_cast<float>(k), 1.0f);
      const float phase =
          std::fmod(ps.elapsed_s() / k_cycle_s + static_cast<float>(k) / k_dots, 1.0f);
      const Vec3 at =
          origin + (v_.right * std::cos(a) + v_.up * std::sin(a)) * (phase * k_reach_m * speed);
      const Vec3 p = v_.project(at);
      Color col = it.color;
      col.a *= 1 - phase;
      canvas_.fill_circle({p.x, p.y}, base_r * (1 - 0.5f * phase), col);
    }
    ++drawn;
  }

  Canvas& canvas_;
  const View& v_;
  const ScenePalette& pal_;
  SceneDrawer::Cache& cache_;
};

}  // namespace

SceneDrawer::SceneDrawer() : cache_(std::make_unique<Cache>()) {}
SceneDrawer::~SceneDrawer() = default;

namespace {

// Gathers one camera's items from the objects it draws, with the palette's colours where no
// material gives one.
struct ItemCollector {
  const View& view;
  const ScenePalette& palette;
  std::vector<Item>& items;
  size_t solids = 0;  // items marked solid

  void collect(const SceneObject& o, uint64_t seq_base) {
    const Renderer* renderer = o.get<Renderer>();
    if (renderer && !renderer->visible()) return;
    const SpriteRenderer* sprite = o.get<SpriteRenderer>();
    if (sprite && !sprite->visible()) sprite = nullptr;
    const Material* mat = renderer ? renderer->drawn_material(0) : nullptr;
    const Color tint = sprite ? sprite->color : Color{};
    Item base;
    base.order = renderer ? renderer->sorting_order : 0;
    base.depth = view.depth(o.transform().position());
    base.material = mat != nullptr;
    if (mat) {
      base.queue = mat->render_queue;
      base.color = multiply(mat->color, tint);
      base.texture = main_texture_of(*mat);
      base.texture_offset = mat->main_texture_offset();
      if (mat->top_color.a > 0) base.top = multiply(mat->top_color, tint);
    }
    base.seq = seq_base;
    // A look drawn by code stands in for everything else of its object.
    if (const auto* sketch = dynamic_cast<const SketchRenderer*>(renderer)) {
      add(base, Kind::Sketch, sketch, Rank::Dynamic);
      return;
    }
    if (sprite) {
      Item& it = add(base, Kind::Sprite, sprite, Rank::Static);
      if (!mat) it.color = tint;
    }
    // A renderer naming a known mesh draws that mesh; the object's colliders then stay unseen.
    const MeshRenderer* mesh_renderer = o.get<MeshRenderer>();
    const Mesh* mesh = mesh_renderer && mesh_renderer->visible() && !mesh_renderer->mesh.empty()
                           ? res::load<Mesh>(mesh_renderer->mesh).get()
                           : nullptr;
    if (mesh) {
      add_mesh(base, o, *mesh_renderer, *mesh);
    } else {
      base.outline_only = sprite != nullptr;
      // A shown renderer draws its object's colliders even while they are disabled.
      const bool shown = renderer != nullptr;
      for (const Collider2D* c : o.get_all<Collider2D>())
        if (c->enabled() || shown) add_collider(base, o, *c);
      for (const Collider3D* c : o.get_all<Collider3D>())
        if (c->enabled() || shown) add_collider(base, o, *c);
    }
    for (const ParticleSystem* ps : o.get_all<ParticleSystem>()) {
      if (!ps->playing() || !ps->enabled()) continue;
      Item& it = add(base, Kind::Particles, ps, Rank::Effect);
      if (!it.material) {
        it.queue = k_translucent_queue;
        it.color = palette.particle;
      }
    }
  }

 private:
  // Appends an item made from `base`; each item of an object takes the next sequence number.
  Item& add(Item& base, Kind kind, const Component* c, Rank rank) {
    Item& it = items.emplace_back(base);
    ++base.seq;
    it.kind = kind;
    it.component = c;
    it.rank = rank;
    it.outline_only = base.outline_only && (kind == Kind::Collider2D || kind == Kind::Collider3D);
    return it;
  }

  Color dynamic_colour(const SceneObject& o) const {
    if (palette.dynamic.empty()) return palette.static_shape;
    return palette.dynamic[name_hash(o.name()) % palette.dynamic.size()];
  }
  // The palette colour of a static, kinematic or dynamic shape.
  Color body_colour(Rank rank, const SceneObject& o) const {
    if (rank == Rank::Kinematic) return palette.kinematic;
    if (rank == Rank::Dynamic) return dynamic_colour(o);
    return palette.static_shape;
  }
  // Without a material, a trigger is a translucent overlay.
  void colour_trigger(Item& it) const {
    if (it.material) return;
    it.queue = k_translucent_queue;
    it.color = palette.trigger;
  }

  void add_mesh(Item& base, const SceneObject& o, const MeshRenderer& r, const Mesh& mesh) {
    const Body3D* body3 = o.get_in_parent<Body3D>();
    const Body2D* body2 = o.get_in_parent<Body2D>();
    const bool kinematic = (body3 && body3->kinematic()) || (body2 && body2->kinematic());
    const bool moving = body3 || (body2 && body2->type() != BodyType2D::Static);
    Item& it = add(base, Kind::Mesh, &r, body_rank(moving, kinematic));
    it.mesh = &mesh;
    if (!it.material) it.color = body_colour(it.rank, o);
  }

  void add_collider(Item& base, const SceneObject& o, const Collider2D& c) {
    const Body2D* body = c.body() ? c.body() : o.get_in_parent<Body2D>();
    const bool moving = body && body->type() != BodyType2D::Static;
    const bool chain = dynamic_cast<const EdgeChainCollider2D*>(&c) != nullptr;
    Rank rank = body_rank(moving, moving && body->kinematic());
    if (rank == Rank::Static && chain) rank = Rank::Ground;
    if (c.trigger()) rank = Rank::Trigger;
    Item& it = add(base, Kind::Collider2D, &c, rank);
    if (it.material) return;
    if (rank == Rank::Trigger) {
      colour_trigger(it);
    } else if (rank == Rank::Ground) {
      it.color = palette.ground;
    } else if (rank == Rank::Dynamic && dynamic_cast<const CircleCollider2D*>(&c)) {
      it.color = palette.wheel;
    } else {
      it.color = body_colour(rank, o);
    }
  }

  void add_collider(Item& base, const SceneObject& o, const Collider3D& c) {
    const Body3D* body = c.body() ? c.body() : o.get_in_parent<Body3D>();
    const Rank rank =
        c.trigger() ? Rank::Trigger : body_rank(body != nullptr, body && body->kinematic());
    Item& it = add(base, Kind::Collider3D, &c, rank);
    const Pose pose(o.transform());
    it.depth = view.depth(pose.to_world(c.centre()));
    if (!it.material) {
      if (rank == Rank::Trigger) {
        colour_trigger(it);
      } else {
        it.color = body_colour(rank, o);
      }
    }
    // A solid piece of ground seen side-on spans the ride's plane in z: what rides on it or
    // passes beside it lies within that span, so one depth cannot say what it hides.
    if (rank == Rank::Static && c.shape() == Shape3D::Mesh && view.side_on() &&
        static_cast<const MeshCollider3D&>(c).convex()) {
      it.solid = true;
      ++solids;
    }
  }
};

// Puts each solid piece of ground where painting it hides what it hides and nothing else, which
// its one depth cannot say. A convex solid and a shape outside it are parted by one of the
// solid's face planes, the one the shape's centre is farthest outside: with the eye on the
// shape's side of it the solid cannot hide the shape and draws first; with the eye on the
// solid's side the shape cannot hide the solid and draws after it. Two solids are ordered alike
// by a face plane of one with all of the other outside it. Within each run of one queue and
// sorting order, the solids go in such an order, and each other item between the last solid it
// must follow and the first it must precede, as near its sorted neighbours as that allows.
// Only pairs whose screen areas may meet are ordered; a contradiction favours the item.
class SolidPlacer {
 public:
  SolidPlacer(const View& view, SolidScratch& s) : v_(view), s_(s) {}

  void place(std::vector<Item>& items) {
    for (size_t b = 0; b < items.size();) {
      size_t e = b + 1;
      while (e < items.size() && items[e].queue == items[b].queue &&
             items[e].order == items[b].order)
        ++e;
      place_run(std::span<Item>(items).subspan(b, e - b));
      b = e;
    }
  }

 private:
  static constexpr float k_reach_m = 1.5f;  // how far from its centre an item is taken to reach

  bool eye_outside(const FacePlane& p) const {
    return v_.ortho ? dot(p.n, v_.forward) < 0 : p.outside(v_.eye) > 0;
  }

  static bool meet(Vec2 lo_a, Vec2 hi_a, Vec2 lo_b, Vec2 hi_b) {
    return lo_a.x <= hi_b.x && lo_b.x <= hi_a.x && lo_a.y <= hi_b.y && lo_b.y <= hi_a.y;
  }

  void add_solid(const Item& it, uint32_t index) {
    const auto& m = static_cast<const MeshCollider3D&>(*it.component);
    const Pose pose(m.transform());
    const std::vector<Vec3>& local = m.vertices();
    const std::vector<uint32_t>& tri = m.indices();
    SolidInfo info;
    info.item = index;
    info.corner0 = static_cast<uint32_t>(s_.corners.size());
    Vec3 centroid{};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    bool all_ahead = true;
    for (const Vec3& l : local) {
      const Vec3 w = pose.to_world(l);
      s_.corners.push_back(w);
      centroid += w;
      const Vec3 p = v_.project(w);
      all_ahead = all_ahead && v_.visible_depth(p.z);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    info.corner1 = static_cast<uint32_t>(s_.corners.size());
    if (local.empty()) return;
    centroid = centroid * (1.0f / static_cast<float>(local.size()));
    // A solid reaching behind the eye may cover any part of the screen.
    if (!all_ahead) lo = {-1e30f, -1e30f}, hi = {1e30f, 1e30f};
    info.lo = lo;
    info.hi = hi;
    info.shown = v_.on_canvas(lo, hi);
    info.plane0 = static_cast<uint32_t>(s_.planes.size());
    const Vec3* w = s_.corners.data() + info.corner0;
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
      if (tri[t] >= local.size() || tri[t + 1] >= local.size() || tri[t + 2] >= local.size())
        continue;
      const Vec3 a = w[tri[t]];
      const Vec3 n = cross(w[tri[t + 1]] - a, w[tri[t + 2]] - a);
      const float len = length(n);
      if (!(len > 1e-9f)) continue;
      FacePlane f{n * (1 / len), 0};
      f.d = dot(f.n, a);
      if (f.outside(centroid) > 0) f = {f.n * -1.0f, -f.d};
      bool known = false;
      for (uint32_t k = info.plane0; k < s_.planes.size() && !known; ++k)
        known = dot(s_.planes[k].n, f.n) > 0.9999f && std::fabs(s_.planes[k].d - f.d) < 1e-4f;
      if (!known) s_.planes.push_back(f);
    }
    info.plane1 = static_cast<uint32_t>(s_.planes.size());
    s_.solids.push_back(info);
  }

  // +1 when `b` must draw after `a`, -1 when before, 0 when no face plane parts them.
  int solid_order(const SolidInfo& a, const SolidInfo& b) const {
    auto parts = [&](const SolidInfo& x, const SolidInfo& y) -> const FacePlane* {
      for (uint32_t k = x.plane0; k < x.plane1; ++k) {
        const FacePlane& f = s_.planes[k];
        bool all = true;
        for (uint32_t c = y.corner0; c < y.corner1 && all; ++c)
          all = f.outside(s_.corners[c]) >= -1e-3f;
        if (all) return &f;
      }
      return nullptr;
    };
    if (const FacePlane* f = parts(a, b)) return eye_outside(*f) ? 1 : -1;
    if (const FacePlane* f = parts(b, a)) return eye_outside(*f) ? -1 : 1;
    return 0;
  }

  void order_solids() {
    const size_t n = s_.solids.size();
    s_.before.assign(n * n, 0);
    s_.waiting.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j) {
        const SolidInfo& a = s_.solids[i];
        const SolidInfo& b = s_.solids[j];
        if (!a.shown || !b.shown || !meet(a.lo, a.hi, b.lo, b.hi)) continue;
        const int o = solid_order(a, b);
        if (o == 0) continue;
        const size_t first = o > 0 ? i : j, second = o > 0 ? j : i;
        s_.before[first * n + second] = 1;
        ++s_.waiting[second];
      }
    // The first in sorted order of those free to go; a cycle is broken the same way.
    s_.order.clear();
    std::vector<uint8_t>& placed = s_.before;  // its diagonal marks the placed
    for (size_t round = 0; round < n; ++round) {
      size_t pick = n;
      for (size_t i = 0; i < n && pick == n; ++i)
        if (!placed[i * n + i] && s_.waiting[i] == 0) pick = i;
      for (size_t i = 0; i < n && pick == n; ++i)
        if (!placed[i * n + i]) pick = i;
      placed[pick * n + pick] = 1;
      s_.order.push_back(static_cast<uint32_t>(pick));
      for (size_t j = 0; j < n; ++j)
        if (j != pick && s_.before[pick * n + j] && s_.waiting[j] > 0) --s_.waiting[j];
    }
  }

  // Of the solids in drawing order, how many `it` must draw after.
  uint32_t slot_of(const Item& it, uint32_t near) const {
    const auto n = static_cast<uint32_t>(s_.order.size());
    if (!it.component) return near;
    Vec3 at = it.component->transform().position();
    if (it.kind == Kind::Collider3D) {
      const auto& c = static_cast<const Collider3D&>(*it.component);
      at = Pose(c.transform()).to_world(c.centre());
    }
    const Vec3 p = v_.project(at);
    if (!v_.visible_depth(p.z)) return near;
    const float r = v_.pixels_for(at, k_reach_m);
    const Vec2 lo{p.x - r, p.y - r}, hi{p.x + r, p.y + r};
    uint32_t after = 0, before = n;
    for (uint32_t k = 0; k < n; ++k) {
      const SolidInfo& s = s_.solids[s_.order[k]];
      if (!s.shown || !meet(lo, hi, s.lo, s.hi) || s.plane0 == s.plane1) continue;
      const FacePlane* best = &s_.planes[s.plane0];
      for (uint32_t f = s.plane0 + 1; f < s.plane1; ++f)
        if (s_.planes[f].outside(at) > best->outside(at)) best = &s_.planes[f];
      if (eye_outside(*best)) {
        after = k + 1;
      } else {
        before = std::min(before, k);
      }
    }
    return after > before ? after : std::clamp(near, after, before);
  }

  void place_run(std::span<Item> run) {
    s_.solids.clear();
    s_.planes.clear();
    s_.corners.clear();
    for (size_t i = 0; i < run.size(); ++i)
      if (run[i].solid) add_solid(run[i], static_cast<uint32_t>(i));
    if (s_.solids.empty()) return;
    order_solids();
    // Places: an item in slot k draws after the first k solids; solid k goes at 2k + 1.
    s_.keyed.clear();
    for (size_t k = 0; k < s_.order.size(); ++k)
      s_.keyed.push_back({static_cast<uint32_t>(2 * k + 1), s_.solids[s_.order[k]].item});
    uint32_t slot = 0;
    for (size_t i = 0; i < run.size(); ++i) {
      if (run[i].solid) continue;
      slot = slot_of(run[i], slot);
      s_.keyed.push_back({2 * slot, static_cast<uint32_t>(i)});
    }
    std::stable_sort(s_.keyed.begin(), s_.keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    s_.run.assign(run.begin(), run.end());
    for (size_t i = 0; i < run.size(); ++i) run[i] = s_.run[s_.keyed[i].second];
  }

  const View& v_;
  SolidScratch& s_;
};

}  // namespace

bool SceneDrawer::backdrop_first() const {
  const std::vector<Camera*> cameras = Camera::all_active();
  if (cameras.empty()) return false;
  const Backdrop* b = cameras.front()->object().get<Backdrop>();
  return b && b->enabled();
}

Camera* SceneDrawer::camera_for(const SceneObject& o, Camera* fallback) {
  const SceneObject* root = &o;
  while (root->parent()) root = root->parent();
  auto [it, added] = cache_->camera_of_root.try_emplace(root, nullptr);
  if (added) {
    for (Camera* c : root->get_all_in_children<Camera>())
      if (c->enabled()) {
        it->second = c;
        break;
      }
    if (!it->second) it->second = fallback;
  }
  return it->second;
}

void SceneDrawer::draw(Canvas& canvas) {
  shapes_drawn_ = 0;
  const std::vector<Camera*> cameras = Camera::all_active();
  if (cameras.empty()) return;
  Camera* fallback = Camera::main();
  if (!fallback) fallback = cameras.front();
  Cache& cache = *cache_;
  cache.camera_of_root.clear();
  const std::vector<SceneObject*>& objects = Engine::current().live_objects();
  for (Camera* cam : cameras) {
    if (const Backdrop* backdrop = cam->object().get<Backdrop>(); backdrop && backdrop->enabled())
      backdrop->draw(canvas, *cam);
    const View view(*cam, canvas);
    cache.items.clear();
    ItemCollector collector{view, palette, cache.items};
    for (size_t i = 0; i < objects.size(); ++i) {
      const SceneObject& o = *objects[i];
      if (o.active_in_hierarchy() && camera_for(o, fallback) == cam)
        collector.collect(o, static_cast<uint64_t>(i) << 8);
    }
    std::sort(cache.items.begin(), cache.items.end(), draws_before);
    if (collector.solids > 0) SolidPlacer(view, cache.solid).place(cache.items);
    Painter painter(canvas, view, palette, cache);
    for (const Item& it : cache.items) painter.draw(it);
    shapes_drawn_ += painter.drawn;
  }
  // Forget loops whose colliders are gone and the colours of freed textures.
  std::erase_if(cache.loops, [](const auto& e) { return e.second.alive.expired(); });
  std::erase_if(cache.means, [](const auto& e) { return e.second.alive.expired(); });
}

}  // namespace pf
