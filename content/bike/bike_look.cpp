// The bike and rider drawings: shapes laid out in the bike's body frame and the rider's torso
// frame, two-part limbs bent to reach the grips and pegs (or the ragdoll's limb ends).
#include "content/bike/bike_look.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "content/bike/bike_catalogue.hpp"
#include "content/bike/bike_tuning.hpp"
#include "content/bike/outfits.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/scalar.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sketch.hpp"

namespace content {
namespace {

using pf::Color;
using pf::Sketch;
using pf::Vec2;

// ---- Plane helpers.

// An origin and where the local x and y axes go in the plane (not unit when the part is turned
// out of the plane: the side view then sees it foreshortened).
struct Frame {
  Vec2 o, x{1, 0}, y{0, 1};
  Vec2 at(Vec2 local) const { return o + x * local.x + y * local.y; }
};

Vec2 xy(pf::Vec3 v) {
  return {v.x, v.y};
}

Frame frame_of(const pf::Transform& t) {
  return {xy(t.position()), xy(t.right()), xy(t.up())};
}

Vec2 perp(Vec2 v) {
  return {-v.y, v.x};
}

Vec2 unit_or(Vec2 v, Vec2 fallback) {
  const float len = pf::length(v);
  return len > 1e-6f ? v / len : fallback;
}

Vec2 turned(Vec2 v, float rad) {
  const float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color shade(Color c, float f) {
  return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Halfway to white.
Color light(Color c) {
  return pf::lerp(c, Color{1, 1, 1, c.a}, 0.45f);
}

// A convex outline given in `f`'s local coordinates.
void shape(Sketch& s, const Frame& f, std::span<const Vec2> local, Color c) {
  std::array<Vec2, 12> pts;
  const size_t n = std::min(local.size(), pts.size());
  for (size_t i = 0; i < n; ++i) pts[i] = f.at(local[i]);
  s.fill(std::span<const Vec2>(pts.data(), n), c);
}

// A texture's colour at (u, v) (0 to 1 from the bottom left); white without pixels. The outfit
// patterns keep their main colour near the bottom left corner and their accents (a jersey's chest
// band, a trouser stripe, a helmet stripe) at fixed places, so a few samples draw them in plain
// shapes: far cheaper than texturing every limb on the software canvas.
Color texel(const pf::Texture* t, float u, float v) {
  if (!t || !t->has_pixels() || t->width() <= 0 || t->height() <= 0) return {1, 1, 1, 1};
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(t->width())), 0, t->width() - 1);
  const int y =
      std::clamp(static_cast<int>(v * static_cast<float>(t->height())), 0, t->height() - 1);
  const size_t i =
      4 * (static_cast<size_t>(y) * static_cast<size_t>(t->width()) + static_cast<size_t>(x));
  const std::vector<uint8_t>& px = t->pixels();
  return {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, 1};
}

const pf::Texture* texture_named(const std::string& name) {
  if (name.empty() || !pf::res::exists(name)) return nullptr;
  const pf::Texture* t = pf::res::load<pf::Texture>(name).get();
  return t && t->has_pixels() ? t : nullptr;
}

// ---- Fixed colours.

constexpr Color k_metal{0.7f, 0.71f, 0.74f, 1};
constexpr Color k_chrome{0.86f, 0.87f, 0.9f, 1};
constexpr Color k_dark_metal{0.26f, 0.26f, 0.29f, 1};
constexpr Color k_black{0.07f, 0.07f, 0.08f, 1};
constexpr Color k_seat{0.13f, 0.13f, 0.15f, 1};
constexpr Color k_spring{0.95f, 0.72f, 0.1f, 1};
constexpr Color k_lamp{1.0f, 0.96f, 0.72f, 1};
constexpr Color k_glove{0.15f, 0.15f, 0.17f, 1};
constexpr Color k_boot{0.1f, 0.1f, 0.11f, 1};
constexpr Color k_visor{0.1f, 0.13f, 0.2f, 1};
constexpr float k_far_side = 0.68f;  // the far arm and leg are in shadow

// ---- The bike, in its body's frame: metres, x forward, y up, the origin 0.45 m above the
// midpoint of the axles (the wheels' rest places are (+-0.75, -0.45)).

namespace t = tuning;
constexpr float k_wheel_r = t::k_wheel_radius;
constexpr Vec2 k_steering_head{0.46f, 0.4f};
constexpr Vec2 k_grip{0.3f, 0.7f};
constexpr Vec2 k_peg{-0.1f, -0.12f};
constexpr Vec2 k_swing_pivot{-0.12f, -0.3f};
constexpr Vec2 k_sprocket{-0.04f, -0.3f};
constexpr Vec2 k_shock_top{-0.24f, 0.2f};

constexpr Vec2 k_tank[] = {{0.0f, 0.28f},  {0.08f, 0.18f}, {0.44f, 0.22f},
                           {0.47f, 0.42f}, {0.3f, 0.53f},  {0.08f, 0.47f}};
constexpr Vec2 k_seat_pad[] = {
    {-0.62f, 0.28f}, {0.04f, 0.28f}, {0.03f, 0.36f}, {-0.3f, 0.42f}, {-0.62f, 0.39f}};
constexpr Vec2 k_side_panel[] = {{-0.3f, 0.04f}, {0.02f, 0.1f}, {0.04f, 0.29f}, {-0.8f, 0.31f}};
constexpr Vec2 k_engine[] = {{-0.24f, -0.12f}, {0.28f, -0.05f},  {0.33f, -0.3f},
                             {0.14f, -0.47f},  {-0.16f, -0.45f}, {-0.27f, -0.3f}};
constexpr Vec2 k_cowl[] = {{0.46f, 0.24f}, {0.63f, 0.29f}, {0.61f, 0.49f}, {0.47f, 0.48f}};
constexpr Vec2 k_header[] = {
    {0.24f, -0.14f}, {0.2f, -0.4f}, {-0.1f, -0.44f}, {-0.3f, -0.26f}, {-0.38f, 0.04f}};

void wheel(Sketch& s, Vec2 c, Vec2 spin, Color tyre, bool front) {
  constexpr int k_spokes = 10, k_knobs = 18;
  // Knobs round the tread turn with the wheel, so speed shows even where spokes blur.
  for (int k = 0; k < k_knobs; ++k) {
    const Vec2 d = turned(spin, 2 * pf::k_pi * (static_cast<float>(k) + 0.5f) / k_knobs);
    s.bar(c + d * (k_wheel_r - 0.04f), c + d * (k_wheel_r + 0.02f), 0.07f, tyre);
  }
  s.disc(c, k_wheel_r, tyre);
  s.ring(c, k_wheel_r - 0.05f, 0.015f, light(shade(tyre, 1.6f)));
  s.ring(c, 0.32f, 0.04f, k_metal);
  for (int k = 0; k < k_spokes; ++k) {
    const Vec2 d = turned(spin, 2 * pf::k_pi * static_cast<float>(k) / k_spokes);
    s.bar(c + d * 0.05f, c + d * 0.3f, 0.018f, k_metal);
  }
  s.ring(c, front ? 0.15f : 0.12f, 0.035f, shade(k_metal, 0.8f));
  s.disc(c, 0.06f, k_dark_metal);
  s.disc(c, 0.025f, k_chrome);
}

struct BikeParts {
  Frame body;
  Vec2 rear, front;            // axles
  Vec2 rear_spin, front_spin;  // each wheel's own x axis, unit
};

void rear_end(Sketch& s, const BikeParts& b, Color body) {
  const Frame& f = b.body;
  const Vec2 pivot = f.at(k_swing_pivot);
  // The chain runs over the sprocket and the rear wheel's, on the swing arm's near side.
  const Vec2 sprocket = f.at(k_sprocket);
  const Vec2 up = unit_or(perp(b.rear - sprocket), f.y);
  const Vec2 side = pf::dot(up, f.y) < 0 ? -up : up;
  s.bar(sprocket + side * 0.05f, b.rear + side * 0.1f, 0.02f, k_black);
  s.bar(sprocket - side * 0.05f, b.rear - side * 0.1f, 0.02f, k_black);
  s.stroke(pivot, b.rear, 0.09f, shade(body, 0.55f));
  s.disc(b.rear, 0.05f, k_dark_metal);
  // The shock from the frame to a third of the way along the arm.
  const Vec2 top = f.at(k_shock_top), low = pf::lerp(pivot, b.rear, 0.35f);
  s.stroke(top, low, 0.035f, k_metal);
  s.bar(pf::lerp(top, low, 0.12f), pf::lerp(top, low, 0.72f), 0.075f, k_spring);
  s.disc(pivot, 0.04f, k_dark_metal);
}

void engine_and_frame(Sketch& s, const BikeParts& b, Color body) {
  const Frame& f = b.body;
  for (size_t i = 0; i + 1 < std::size(k_header); ++i)
    s.stroke(f.at(k_header[i]), f.at(k_header[i + 1]), 0.045f, k_metal);
  shape(s, f, k_engine, k_dark_metal);
  // Cylinder fins and the clutch cover.
  for (int k = 0; k < 4; ++k) {
    const float y = -0.09f - 0.055f * static_cast<float>(k);
    s.bar(f.at({0.02f, y}), f.at({0.27f, y + 0.02f}), 0.02f, k_metal);
  }
  s.disc(f.at({-0.06f, -0.3f}), 0.1f, shade(k_metal, 0.85f));
  s.disc(f.at({-0.06f, -0.3f}), 0.05f, k_dark_metal);
  const Color tube = shade(body, 0.75f);
  const Vec2 head = f.at(k_steering_head);
  s.stroke(head, f.at({0.28f, -0.12f}), 0.07f, tube);
  s.stroke(head, f.at({-0.12f, 0.26f}), 0.07f, tube);
  s.stroke(f.at({-0.12f, 0.26f}), f.at(k_swing_pivot), 0.07f, tube);
  shape(s, f, k_side_panel, body);
  // The silencer along the tail, above the rear wheel.
  const Vec2 can0 = f.at({-0.36f, 0.06f}), can1 = f.at({-0.82f, 0.21f});
  s.stroke(can0, can1, 0.12f, k_chrome);
  s.stroke(can1, can1 + unit_or(can1 - can0, f.x) * 0.02f, 0.08f, k_black);
  s.bar(f.at({-0.34f, 0.035f}), f.at({-0.3f, 0.16f}), 0.03f, k_dark_metal);  // its strap
  s.disc(f.at(k_peg), 0.035f, k_black);
}

void tank_and_seat(Sketch& s, const BikeParts& b, Color body) {
  const Frame& f = b.body;
  shape(s, f, k_tank, body);
  s.bar(f.at({0.08f, 0.38f}), f.at({0.42f, 0.4f}), 0.05f, light(body));
  shape(s, f, k_seat_pad, k_seat);
  s.bar(f.at({-0.58f, 0.38f}), f.at({-0.05f, 0.385f}), 0.02f, shade(body, 0.9f));
}

void front_end(Sketch& s, const BikeParts& b, Color body) {
  const Frame& f = b.body;
  const Vec2 head = f.at(k_steering_head);
  const Vec2 along = unit_or(head - b.front, f.y);
  // Chrome stanchions slide into the lower legs, so the fork shortens as the spring takes up.
  s.bar(head, b.front + along * 0.1f, 0.055f, k_chrome);
  s.stroke(b.front, b.front + along * 0.4f, 0.085f, k_dark_metal);
  s.disc(b.front, 0.045f, k_metal);
  // The mudguard rides on the lower legs.
  const float heading = std::atan2(f.x.y, f.x.x);
  s.arc(b.front, k_wheel_r + 0.09f, 0.05f, heading + pf::deg_to_rad(15),
        heading + pf::deg_to_rad(115), body);
  s.stroke(head, head - along * 0.12f, 0.09f, k_dark_metal);  // the yokes
  shape(s, f, k_cowl, body);
  s.disc(f.at({0.6f, 0.38f}), 0.05f, k_lamp);
}

void handlebar(Sketch& s, const BikeParts& b) {
  const Vec2 head = b.body.at(k_steering_head), grip = b.body.at(k_grip);
  s.stroke(head, grip, 0.045f, k_dark_metal);
  s.disc(grip, 0.04f, k_black);
}

// ---- The rider, in the torso's frame (the torso box's centre; x forward, y up).

constexpr Vec2 k_pelvis{-0.02f, -0.26f};
constexpr Vec2 k_shoulder{0.05f, 0.25f};
constexpr float k_upper_arm = 0.29f, k_forearm = 0.28f;
constexpr float k_thigh = 0.36f, k_shin = 0.36f;
constexpr float k_helmet_r = 0.19f;

// The outfit's colours as drawn: each slot's main colour and its accent.
struct Outfit {
  Color helmet, helmet_stripe, jersey, jersey_band, pants, pants_stripe;
  explicit Outfit(const RiderPaint& p)
      : helmet(times(p.helmet, texel(p.helmet_texture, 0.1f, 0.1f))),
        helmet_stripe(times(p.helmet, texel(p.helmet_texture, 0.5f, 0.8f))),
        jersey(times(p.jersey, texel(p.jersey_texture, 0.1f, 0.1f))),
        jersey_band(times(p.jersey, texel(p.jersey_texture, 0.5f, 0.5f))),
        pants(times(p.pants, texel(p.pants_texture, 0.1f, 0.1f))),
        pants_stripe(times(p.pants, texel(p.pants_texture, 0.8f, 0.5f))) {}
};

struct Figure {
  Frame torso, head;
  Vec2 forward;                 // where the toes point
  std::array<Vec2, 2> hands{};  // far, near: where they reach for
  std::array<Vec2, 2> feet{};
};

// The middle joint of a two-part limb from root towards tip, bent to the `bend` side. Out of
// reach, the limb points straight at the tip.
Vec2 middle_joint(Vec2 root, Vec2 tip, float upper, float lower, Vec2 bend) {
  const Vec2 d = tip - root;
  const float len = pf::length(d);
  const Vec2 u = unit_or(d, bend);
  const float reach = std::clamp(len, std::fabs(upper - lower) + 1e-3f, (upper + lower) * 0.999f);
  const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  const float out = std::sqrt(std::max(0.0f, upper * upper - along * along));
  Vec2 n = perp(u);
  if (pf::dot(n, bend) < 0) n = -n;
  return root + u * along + n * out;
}

void draw_arm(Sketch& s, const Figure& fig, const Outfit& o, int side) {
  const float f = side == 0 ? k_far_side : 1;
  const Vec2 shoulder = fig.torso.at(k_shoulder);
  const Vec2 elbow =
      middle_joint(shoulder, fig.hands[side], k_upper_arm, k_forearm, -fig.torso.y - fig.torso.x);
  const Vec2 hand = elbow + unit_or(fig.hands[side] - elbow, fig.forward) * k_forearm;
  const Color main = shade(o.jersey, f);
  s.stroke(shoulder, elbow, 0.11f, main);
  s.stroke(elbow, hand, 0.095f, main);
  s.bar(pf::lerp(elbow, hand, 0.6f), pf::lerp(elbow, hand, 0.8f), 0.1f,
        shade(o.jersey_band, f));  // the cuff
  s.disc(hand, 0.055f, shade(k_glove, f));
}

void draw_leg(Sketch& s, const Figure& fig, const Outfit& o, int side) {
  const float f = side == 0 ? k_far_side : 1;
  const Vec2 hip = fig.torso.at(k_pelvis);
  const Vec2 knee = middle_joint(hip, fig.feet[side], k_thigh, k_shin, fig.forward);
  const Vec2 foot = knee + unit_or(fig.feet[side] - knee, -fig.torso.y) * k_shin;
  s.stroke(hip, knee, 0.15f, shade(o.pants, f));
  s.stroke(knee, foot, 0.12f, shade(o.pants, f));
  s.bar(hip, knee, 0.035f, shade(o.pants_stripe, f));
  s.bar(knee, foot, 0.03f, shade(o.pants_stripe, f));
  // The boot: up the shin a little, the toe forward.
  Vec2 toe = perp(unit_or(foot - knee, {0, -1}));
  if (pf::dot(toe, fig.forward) < 0) toe = -toe;
  const Color boot = shade(k_boot, f);
  s.stroke(foot, pf::lerp(foot, knee, 0.3f), 0.13f, boot);
  s.stroke(foot - toe * 0.04f, foot + toe * 0.13f, 0.09f, boot);
}

void draw_torso(Sketch& s, const Figure& fig, const Outfit& o) {
  const Frame& f = fig.torso;
  s.disc(f.at(k_pelvis), 0.1f, o.pants);
  static constexpr Vec2 k_chest[] = {
      {-0.15f, -0.3f}, {0.12f, -0.3f}, {0.16f, 0.3f}, {0.05f, 0.34f}, {-0.12f, 0.33f}};
  shape(s, f, k_chest, o.jersey);
  static constexpr Vec2 k_band[] = {
      {-0.14f, -0.04f}, {0.135f, -0.04f}, {0.145f, 0.08f}, {-0.135f, 0.08f}};
  shape(s, f, k_band, o.jersey_band);
  s.disc(f.at(k_shoulder), 0.075f, o.jersey);
  s.stroke(f.at({0.02f, 0.3f}), fig.head.o, 0.08f, k_glove);  // the neck
}

void draw_helmet(Sketch& s, const Figure& fig, const Outfit& o) {
  const Frame& h = fig.head;
  s.disc(h.o, k_helmet_r, o.helmet);
  static constexpr Vec2 k_chin[] = {
      {0.02f, -0.19f}, {0.16f, -0.15f}, {0.21f, -0.05f}, {0.12f, -0.02f}, {0.0f, -0.06f}};
  shape(s, h, k_chin, shade(o.helmet, 0.8f));
  static constexpr Vec2 k_visor_shape[] = {
      {0.07f, -0.03f}, {0.2f, -0.02f}, {0.19f, 0.07f}, {0.06f, 0.08f}};
  shape(s, h, k_visor_shape, k_visor);
  s.bar(h.at({0.09f, 0.06f}), h.at({0.17f, 0.055f}), 0.015f, {0.55f, 0.6f, 0.7f, 1});
  s.bar(h.at({-0.17f, 0.08f}), h.at({0.03f, 0.185f}), 0.04f, o.helmet_stripe);
}

void draw_bike(Sketch& s, const BikeParts& b, const BikePaint& paint, const Figure* fig,
               const Outfit& o) {
  if (fig) {
    draw_arm(s, *fig, o, 0);
    draw_leg(s, *fig, o, 0);
  }
  wheel(s, b.rear, b.rear_spin, paint.tyres, false);
  wheel(s, b.front, b.front_spin, paint.tyres, true);
  rear_end(s, b, paint.body);
  engine_and_frame(s, b, paint.body);
  tank_and_seat(s, b, paint.body);
  front_end(s, b, paint.body);
  if (fig) {
    draw_torso(s, *fig, o);
    draw_leg(s, *fig, o, 1);
    draw_helmet(s, *fig, o);
  }
  handlebar(s, b);
  if (fig) draw_arm(s, *fig, o, 1);
}

// The rider on a bike: hands on the grips and feet on the pegs, the far ones a little apart.
Figure rider_on(const BikeParts& b, const Frame& torso_frame, const Frame& head_frame) {
  Figure fig;
  fig.torso = torso_frame;
  fig.head = head_frame;
  fig.forward = unit_or(b.body.x, {1, 0});
  fig.hands = {b.body.at(k_grip + Vec2{-0.03f, 0.02f}), b.body.at(k_grip)};
  fig.feet = {b.body.at(k_peg + Vec2{0.04f, 0.01f}), b.body.at(k_peg)};
  return fig;
}

Vec2 spin_of(const pf::Transform& t) {
  return unit_or(xy(t.right()), {1, 0});
}

}  // namespace

RiderPaint paint_of(const pf::Renderer* helmet, const pf::Renderer* jersey,
                    const pf::Renderer* pants) {
  RiderPaint p;
  auto read = [](const pf::Renderer* r, Color& colour, const pf::Texture*& tex) {
    const pf::Material* m = r ? r->drawn_material(0) : nullptr;
    if (!m) return;
    colour = m->color;
    tex = texture_named(m->main_texture);
  };
  read(helmet, p.helmet, p.helmet_texture);
  read(jersey, p.jersey, p.jersey_texture);
  read(pants, p.pants, p.pants_texture);
  return p;
}

void BikeLook::sketch(Sketch& s) const {
  if (!front_wheel || !rear_wheel) return;
  BikeParts b{frame_of(transform()), xy(rear_wheel->position()), xy(front_wheel->position()),
              spin_of(*rear_wheel), spin_of(*front_wheel)};
  const bool rider = hips && head && jersey && jersey->visible();
  const Outfit outfit(paint_of(helmet.get(), jersey.get(), pants.get()));
  if (!rider) {
    draw_bike(s, b, paint, nullptr, outfit);
    return;
  }
  const Figure fig = rider_on(b, frame_of(*hips), frame_of(*head));
  draw_bike(s, b, paint, &fig, outfit);
}

void RagdollLook::sketch(Sketch& s) const {
  if (!hips || !head) return;
  for (const Limb& l : limbs)
    if (!l.part) return;
  Figure fig;
  fig.torso = frame_of(*hips);
  fig.head = frame_of(*head);
  fig.forward = unit_or(fig.torso.x, {1, 0});
  auto end_of = [](const Limb& l) { return frame_of(*l.part).at({0, -0.5f * l.length_m}); };
  fig.hands = {end_of(limbs[0]), end_of(limbs[1])};
  fig.feet = {end_of(limbs[2]), end_of(limbs[3])};
  const Outfit o(paint_of(helmet.get(), jersey.get(), pants.get()));
  draw_arm(s, fig, o, 0);
  draw_leg(s, fig, o, 0);
  draw_torso(s, fig, o);
  draw_leg(s, fig, o, 1);
  draw_helmet(s, fig, o);
  draw_arm(s, fig, o, 1);
}

std::unique_ptr<pf::Texture> draw_bike_picture(std::string name, int index, const RiderPaint& rider,
                                               float px_per_m) {
  const BikeSpec& spec = k_bikes[static_cast<std::size_t>(index)];
  const int w = static_cast<int>(std::lround(k_bike_picture_m.x * px_per_m));
  const int h = static_cast<int>(std::lround(k_bike_picture_m.y * px_per_m));
  pf::Canvas canvas(w, h);
  canvas.clear({0, 0, 0, 0});
  {
    Sketch s(canvas, k_bike_picture_origin_m * px_per_m, px_per_m);
    const Frame body{{0, 0}, {1, 0}, {0, 1}};
    const BikeParts b{body,
                      {-t::k_half_wheelbase, -t::k_body_origin_height},
                      {t::k_half_wheelbase, -t::k_body_origin_height},
                      {1, 0},
                      turned({1, 0}, 0.3f)};
    // The rider leans a little into the ride.
    const Vec2 lean = turned({1, 0}, -0.12f);
    const Frame torso_frame{{-0.13f, 0.75f}, lean, perp(lean)};
    const Frame head_frame{torso_frame.at({0.05f, 0.5f}), lean, perp(lean)};
    const Figure fig = rider_on(b, torso_frame, head_frame);
    draw_bike(s, b, {spec.body, spec.wheels}, &fig, Outfit(rider));
  }
  const pf::PixelView view = canvas.pixels();
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)  // rows from the bottom for the texture
    std::copy_n(view.data + static_cast<ptrdiff_t>(h - 1 - y) * view.pitch, w * 4,
                rgba.begin() + static_cast<ptrdiff_t>(y) * w * 4);
  return std::make_unique<pf::Texture>(std::move(name), w, h, std::move(rgba));
}

pf::Ref<pf::Sprite> bike_picture(int index) {
  const std::string name = "BikeArt/" + bike_resource(index);
  if (pf::res::exists(name)) return pf::res::load<pf::Sprite>(name);
  RiderPaint p;
  const auto slot_texture = [index](OutfitSlot slot) {
    return outfit_textures(slot)[static_cast<std::size_t>(index)].get();
  };
  p.helmet_texture = slot_texture(OutfitSlot::Helmet);
  p.jersey_texture = slot_texture(OutfitSlot::Jacket);
  p.pants_texture = slot_texture(OutfitSlot::Pants);
  const std::string texture = name + " texture";
  std::unique_ptr<pf::Texture> picture = draw_bike_picture(texture, index, p, 120);
  const pf::Rect rect{0, 0, static_cast<float>(picture->width()),
                      static_cast<float>(picture->height())};
  pf::res::add_asset(texture, std::move(picture));
  pf::res::add_asset(name,
                     std::make_unique<pf::Sprite>(name, pf::res::load<pf::Texture>(texture), rect));
  return pf::res::load<pf::Sprite>(name);
}

}  // namespace content
