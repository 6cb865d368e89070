// The icons: shapes laid on Pictures at first use.
#include "content/art/icons.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/art/picture.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/scalar.hpp"

namespace content::art {
namespace {

using pf::Color;
using pf::Vec2;

constexpr Color k_white{1, 1, 1, 1};
constexpr Color k_ink{0.05f, 0.06f, 0.1f, 1};

// An outline drawn twice: dark and wide, then white, so it reads on light and dark alike.
void inked_polygon(Picture& p, const std::vector<Vec2>& outline) {
  for (size_t i = 0; i < outline.size(); ++i)
    p.line(outline[i], outline[(i + 1) % outline.size()], 9, k_ink);
  p.polygon(outline, k_ink);
  std::vector<Vec2> inner;
  Vec2 mid{};
  for (Vec2 q : outline) mid += q * (1.0f / static_cast<float>(outline.size()));
  for (Vec2 q : outline) inner.push_back(mid + (q - mid) * 0.9f);
  p.polygon(inner, k_white);
}

// A thick arc from a0 to a1 degrees (counter-clockwise) around c, with an arrow head at a1.
void curved_arrow(Picture& p, Vec2 c, float r, float a0, float a1) {
  const auto at = [&](float deg, float radius) {
    const float a = pf::deg_to_rad(deg);
    return Vec2{c.x + std::cos(a) * radius, c.y + std::sin(a) * radius};
  };
  const int steps = 24;
  for (const auto& [width, colour] : {std::pair{20.0f, k_ink}, std::pair{12.0f, k_white}})
    for (int i = 0; i < steps; ++i) {
      const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / steps;
      const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / steps;
      p.line(at(t0, r), at(t1, r), width, colour);
    }
  // The head points along the turn at its end.
  const float dir = a1 > a0 ? 1.0f : -1.0f;
  const Vec2 tip = at(a1 + dir * 22, r);
  inked_polygon(p, {at(a1, r - 17), at(a1, r + 17), tip});
}

}  // namespace

pf::Ref<pf::Texture> control_icon(ControlIcon icon) {
  static const char* const k_names[] = {"Icon/Throttle", "Icon/Brake", "Icon/Lean back",
                                        "Icon/Lean forward"};
  return painted(k_names[static_cast<int>(icon)], [icon] {
    constexpr int k = 128;
    Picture p(k, k);
    const Vec2 c{64, 64};
    p.disc(c, 60, {0.02f, 0.03f, 0.08f, 0.45f});
    p.ring(c, 57, 5, {1, 1, 1, 0.85f});
    switch (icon) {
      case ControlIcon::Throttle:
        // Two chevrons forward: full speed ahead.
        inked_polygon(p, {{34, 34}, {64, 64}, {34, 94}, {34, 76}, {46, 64}, {34, 52}});
        inked_polygon(p, {{62, 34}, {92, 64}, {62, 94}, {62, 76}, {74, 64}, {62, 52}});
        break;
      case ControlIcon::Brake:
        inked_polygon(p, {{92, 54}, {60, 54}, {60, 36}, {30, 64}, {60, 92}, {60, 74}, {92, 74}});
        break;
      case ControlIcon::LeanBack:
        curved_arrow(p, c, 32, -40, 150);
        break;
      case ControlIcon::LeanForward:
        curved_arrow(p, c, 32, 220, 30);
        break;
    }
    return p;
  });
}

pf::Ref<pf::Texture> padlock() {
  return painted("Icon/Padlock", [] {
    Picture p(64, 64);
    p.ring({32, 40}, 13, 11, k_ink);  // the shackle
    p.ring({32, 40}, 13, 6, k_white);
    p.rounded_rect(11, 4, 53, 38, 7, k_ink);  // the body
    p.rounded_rect(14, 7, 50, 35, 5, {0.98f, 0.8f, 0.25f, 1});
    p.disc({32, 24}, 5, k_ink);  // the keyhole
    p.rect(30, 12, 34, 22, k_ink);
    return p;
  });
}

pf::Ref<pf::Texture> button_face(bool pressed) {
  return painted(pressed ? "Icon/Button pressed" : "Icon/Button", [pressed] {
    constexpr int w = 96, h = 48, r = 12, drop = 6;
    Picture p(w, h);
    p.rounded_rect(0, 0, w, h - drop, r, {0, 0, 0, 0.45f});  // the shadow under the slab
    const float lift = pressed ? 1 : drop;
    const float y0 = lift, y1 = static_cast<float>(h) - drop + lift;
    p.rounded_rect(0, y0, w, y1, r, {0.72f, 0.72f, 0.72f, 1});  // its edge
    p.rounded_rect(2, y0 + 3, w - 2, y1 - 2, r - 2,
                   pressed ? Color{0.86f, 0.86f, 0.86f, 1} : k_white);
    if (!pressed) p.rounded_rect(8, y1 - 9, w - 8, y1 - 5, 2, {1, 1, 1, 0.6f});  // a glint
    return p;
  });
}

namespace {

// A tyre, rim, twelve spokes and an orange hub, `r` the outer radius.
void paint_wheel(Picture& p, Vec2 c, float r) {
  const Color steel{0.8f, 0.8f, 0.85f, 1};
  p.disc(c, r, k_ink);
  p.ring(c, r * 0.89f, r * 0.17f, {0.2f, 0.2f, 0.24f, 1});  // the tyre
  p.ring(c, r * 0.74f, r * 0.06f, steel);                   // the rim
  for (int i = 0; i < 12; ++i) {
    const float a = pf::k_pi * static_cast<float>(i) / 6;
    p.line(c, {c.x + r * 0.72f * std::cos(a), c.y + r * 0.72f * std::sin(a)}, r * 0.035f + 1,
           steel);
  }
  p.disc(c, r * 0.13f, {0.95f, 0.6f, 0.1f, 1});
}

}  // namespace

pf::Ref<pf::Texture> wheel() {
  return painted("Icon/Wheel", [] {
    Picture p(128, 128);
    paint_wheel(p, {64, 64}, 62);
    return p;
  });
}

pf::Ref<pf::Texture> store_badge() {
  return painted("Icon/Store badge", [] {
    Picture p(192, 64);
    p.rounded_rect(0, 0, 192, 64, 14, {0.85f, 0.85f, 0.9f, 1});
    p.rounded_rect(3, 3, 189, 61, 11, k_ink);
    p.polygon(std::vector<Vec2>{{22, 12}, {62, 32}, {22, 52}}, {0.2f, 0.8f, 0.4f, 1});
    p.polygon(std::vector<Vec2>{{22, 12}, {42, 32}, {22, 52}}, {0.2f, 0.6f, 0.95f, 1});
    for (int i = 0; i < 3; ++i)  // lines of small print beside the mark
      p.rounded_rect(76, 16 + 13 * static_cast<float>(i), i == 1 ? 176 : 150,
                     22 + 13 * static_cast<float>(i), 3, {0.85f, 0.85f, 0.9f, 1});
    return p;
  });
}

pf::Ref<pf::Texture> title_emblem() {
  return painted("Icon/Title emblem", [] {
    constexpr int w = 256, h = 160;
    Picture p(w, h);
    paint_wheel(p, {128, 84}, 70);
    // A chequered ribbon across the wheel.
    for (int x = 0; x < w; x += 16)
      for (int row = 0; row < 2; ++row) {
        const float y =
            28 + static_cast<float>(row) * 16 + 10 * std::sin(static_cast<float>(x) / 40);
        p.rect(static_cast<float>(x), y, static_cast<float>(x + 16), y + 16,
               (x / 16 + row) % 2 ? k_ink : k_white);
      }
    return p;
  });
}

pf::Ref<pf::Texture> house_ad() {
  return painted("Icon/House ad", [] {
    constexpr int w = 384, h = 216;
    Picture p(w, h);
    // A dusk sky, amber at the horizon to violet at the top, a low sun and far mesas.
    for (int y = 0; y < h; ++y) {
      const float t = static_cast<float>(y) / h;
      p.rect(0, static_cast<float>(y), w, static_cast<float>(y + 1),
             {0.98f - 0.6f * t, 0.55f - 0.35f * t, 0.25f + 0.2f * t, 1});
    }
    p.disc({300, 92}, 30, {1, 0.86f, 0.5f, 1});
    p.polygon(std::vector<Vec2>{{0, 60},
                                {40, 60},
                                {60, 110},
                                {130, 110},
                                {150, 60},
                                {250, 60},
                                {265, 90},
                                {330, 90},
                                {345, 60},
                                {384, 60},
                                {384, 0},
                                {0, 0}},
              {0.35f, 0.16f, 0.2f, 1});
    // The ground, a take-off ramp and a rider in the air above it.
    p.rect(0, 0, w, 44, {0.5f, 0.26f, 0.16f, 1});
    p.rect(0, 40, w, 46, {0.85f, 0.6f, 0.3f, 1});
    p.polygon(std::vector<Vec2>{{40, 44}, {150, 44}, {150, 90}}, {0.25f, 0.14f, 0.1f, 1});
    const Vec2 rear{200, 128}, front{262, 150};
    paint_wheel(p, rear, 20);
    paint_wheel(p, front, 20);
    p.line(rear, {236, 152}, 9, {0.85f, 0.2f, 0.2f, 1});  // the frame and tank
    p.line({236, 152}, front, 7, k_ink);                  // the fork
    p.line({226, 154}, {224, 182}, 12, k_white);          // the rider
    p.disc({226, 190}, 10, {0.98f, 0.84f, 0.2f, 1});
    p.line({224, 176}, {244, 162}, 6, k_white);
    return p;
  });
}

namespace {

// The five-pointed star's outline round c, its points `r` out (the first straight up).
std::vector<Vec2> star_outline(Vec2 c, float r) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 10; ++i) {
    const float a = pf::k_pi / 2 + pf::k_pi * static_cast<float>(i) / 5;
    const float radius = i % 2 == 0 ? r : r * 0.45f;
    outline.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
  }
  return outline;
}

}  // namespace

pf::Ref<pf::Texture> star(bool lit) {
  return painted(lit ? "Icon/Star" : "Icon/Star unlit", [lit] {
    constexpr int k = 64;
    Picture p(k, k);
    const Vec2 c{32, 30};
    p.polygon(star_outline(c, 31), k_ink);
    p.polygon(star_outline(c, 26), lit ? Color{1, 0.78f, 0.12f, 1} : Color{0.3f, 0.31f, 0.36f, 1});
    // A lighter heart, a little high, as if lit from above.
    if (lit) p.polygon(star_outline({c.x, c.y + 3}, 15), {1, 0.92f, 0.5f, 0.55f});
    return p;
  });
}

pf::Ref<pf::Texture> coin() {
  return painted("Icon/Coin", [] {
    constexpr int k = 64;
    Picture p(k, k);
    const Vec2 c{32, 32};
    p.disc(c, 31, k_ink);
    p.disc(c, 28, {0.85f, 0.55f, 0.08f, 1});  // the milled edge
    p.disc(c, 23, {1, 0.8f, 0.18f, 1});
    p.ring(c, 18, 2.5f, {0.85f, 0.55f, 0.08f, 1});
    p.polygon(star_outline(c, 12), {0.85f, 0.55f, 0.08f, 1});
    p.disc({24, 41}, 4, {1, 0.95f, 0.7f, 0.8f});  // a glint
    return p;
  });
}

pf::Ref<pf::Texture> bomb() {
  return painted("Icon/Bomb", [] {
    constexpr int k = 64;
    Picture p(k, k);
    const Vec2 c{30, 26};
    p.disc(c, 25, k_ink);
    p.disc(c, 22, {0.16f, 0.15f, 0.18f, 1});
    p.disc({22, 34}, 6, {0.45f, 0.45f, 0.5f, 0.8f});         // the shine
    p.rect(36, 44, 46, 52, k_ink);                           // the cap
    p.line({41, 52}, {48, 59}, 3, {0.75f, 0.6f, 0.35f, 1});  // the fuse
    return p;
  });
}

pf::Ref<pf::Texture> ring() {
  return painted("Icon/Ring", [] {
    // Fine enough that a radial fill's rows of it are a pixel high on screens up to 810 high.
    constexpr int k = 256;
    Picture p(k, k);
    p.ring({128, 128}, 108, 36, k_white);  // 90 to 126 out
    return p;
  });
}

pf::Ref<pf::Texture> glow() {
  return painted("Icon/Glow", [] {
    constexpr int k = 64;
    Picture p(k, k);
    for (int y = 0; y < k; ++y)
      for (int x = 0; x < k; ++x) {
        const float d =
            pf::length(Vec2{static_cast<float>(x) + 0.5f - 32, static_cast<float>(y) + 0.5f - 32}) /
            32;
        const float a = std::max(0.0f, 1 - d);
        p.set(x, y, {1, 1, 1, a * a});
      }
    return p;
  });
}

pf::Ref<pf::Sprite> sprite_of(const pf::Ref<pf::Texture>& t) {
  const std::string name = t->name() + " (Sprite)";
  if (!pf::res::exists(name)) pf::res::add_asset(name, std::make_unique<pf::Sprite>(name, t));
  return pf::res::load<pf::Sprite>(name);
}

}  // namespace content::art
