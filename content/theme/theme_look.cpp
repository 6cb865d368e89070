// The themes' palettes and pictures, all painted in code at first use.
#include "content/theme/theme_look.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/art/icons.hpp"
#include "content/art/picture.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/scalar.hpp"
#include "platform/render/backdrop.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

namespace content {
namespace {

using art::mix;
using art::painted;
using art::Picture;
using art::rgb;
using art::Scatter;
using art::shade;
using pf::Color;
using pf::Vec2;

// Gives each of the two themes its palette, paints the pictures that go with it and wraps them in
// materials, the camera's backdrop and the finish banner. Callers fetch a ThemeLook with
// theme_look and pass it to the functions at the end. Those build a picture name and hand it, with
// a painting lambda, to art::painted. The lambdas capture by value, so they hold their own copy of
// the palette and don't depend on the caller's reference. In the pictures y counts upwards from
// the foot, and later strokes cover earlier ones, so the order of painting matters.
constexpr ThemeLook k_canyon{Theme::Canyon,     rgb(52, 40, 104),   rgb(250, 176, 112),
                             rgb(168, 98, 60),  rgb(232, 176, 100), rgb(200, 134, 84),
                             rgb(168, 84, 58),  rgb(150, 96, 52),   rgb(64, 150, 196, 0.8f),
                             rgb(150, 150, 160)};
constexpr ThemeLook k_city{Theme::City,       rgb(40, 108, 208), rgb(204, 230, 250),
                           rgb(118, 84, 58),  rgb(92, 166, 72),  rgb(150, 152, 160),
                           rgb(172, 64, 52),  rgb(158, 104, 56), rgb(48, 120, 220, 0.8f),
                           rgb(140, 144, 156)};

// Goes into the names made by sized, so the two strings must differ for the themes' pictures to
// have separate names.
const char* theme_name(Theme t) {
  return t == Theme::Canyon ? "Canyon" : "City";
}

constexpr float k_two_pi = 2 * pf::k_pi;

// One sine across a picture: the number of waves over its full width, the amplitude in pixels and
// the phase in radians. A fractional count would leave a step where the picture's right edge meets
// its left.
struct Wave {
  float count, height, phase;
};

// A periodic bumpy line across a picture `w` wide: whole numbers of waves, so it repeats.
float waves(float x, float w, std::initializer_list<Wave> parts) {
  float h = 0;
  for (const Wave& p : parts) h += p.height * std::sin(k_two_pi * p.count * x / w + p.phase);
  return h;
}

// ---- The scenery behind the track -------------------------------------------------------------

// Flat-topped mesas with steep sides, banded by their rock layers, hazier towards their feet.
pf::Ref<pf::Texture> mesas(const ThemeLook& look) {
  const std::string name = "Backdrop/Canyon far";
  return painted(name, [=] {
    constexpr int w = 1536, h = 270;
    // Ground level is 40 px wherever no mesa stands.
    std::vector<float> top(w, 40);
    Scatter s(11);
    for (float x = 30; x < w - 200;) {
      const float width = s.range(110, 300), height = s.range(120, 255), slope = s.range(20, 45);
      for (int i = static_cast<int>(x); i < std::min(w, static_cast<int>(x + width)); ++i) {
        const float f = static_cast<float>(i) - x;
        const float edge = std::min(f, width - f);
        // The side climbs from 40 px until it meets the flat top. With height 200 and slope 40 it
        // gains 5 px per column and is level after 32. Taking the larger value lets overlapping
        // mesas merge instead of the later one cutting into the earlier.
        top[static_cast<size_t>(i)] =
            std::max(top[static_cast<size_t>(i)], std::min(height, 40 + edge * height / slope));
      }
      // A factor below 1 makes the next mesa overlap this one; above 1 it leaves a stretch of low
      // ground between them.
      x += width * s.range(0.6f, 1.2f);
    }
    const Color rock = mix(look.soil, look.sky_top, 0.45f);
    Picture p(w, h);
    p.columns(
        [&](int x) {
          return top[static_cast<size_t>(x)] + waves(static_cast<float>(x), w, {{23, 2, 0}});
        },
        [&](int, int y) {
          // Haze is 1 at the foot and falls to 0 at the picture's top, so the horizon colour has a
          // weight of 0.45 at y = 0 and 0.225 halfway up.
          const float haze = 1 - static_cast<float>(y) / h;
          // Integer division groups the rows into layers of 14: rows 0 to 13 are darker, 14 to 41
          // plain, and the pattern repeats every 42.
          const Color band = (y / 14) % 3 == 0 ? shade(rock, 0.92f) : rock;
          return mix(band, look.sky_horizon, 0.45f * haze);
        });
    return p;
  });
}

// Rolling rocks with cacti standing on them.
pf::Ref<pf::Texture> rocks(const ThemeLook& look) {
  const std::string name = "Backdrop/Canyon near";
  return painted(name, [=] {
    constexpr int w = 1280, h = 220;
    // The amplitudes add up to 43, so the ground stays between 37 and 123 px. The tallest cactus
    // then ends at 119 + 90 = 209, inside the 220 px height; larger waves or cacti need a taller
    // picture.
    auto ground = [&](float x) { return 80 + waves(x, w, {{2, 26, 0}, {5, 12, 1}, {13, 5, 2}}); };
    const Color rock = shade(mix(look.soil, look.sky_top, 0.35f), 0.7f);
    Picture p(w, h);
    p.columns([&](int x) { return ground(static_cast<float>(x)); },
              [&](int x, int y) {
                // Darkens about 3 pixels in 97 as grain, leaving the lowest 25 rows plain.
                return y > 24 && (x * 7 + y * 3) % 97 < 3 ? shade(rock, 0.9f) : rock;
              });
    const Color cactus = shade(rock, 0.75f);
    Scatter s(5);
    for (float x = 60; x < w - 40; x += s.range(120, 260)) {
      // The foot is sunk 4 px into the rock so that no gap shows where the ground slopes.
      const float foot = ground(x) - 4, tall = s.range(45, 90);
      p.line({x, foot}, {x, foot + tall}, 12, cactus);
      const float arm = foot + tall * s.range(0.4f, 0.6f);
      p.line({x, arm}, {x - 18, arm}, 9, cactus);
      p.line({x - 18, arm}, {x - 18, arm + 24}, 9, cactus);
      p.line({x, arm + 8}, {x + 16, arm + 8}, 9, cactus);
      p.line({x + 16, arm + 8}, {x + 16, arm + 30}, 9, cactus);
    }
    return p;
  });
}

// A city skyline with rows of windows and a mast here and there.
pf::Ref<pf::Texture> skyline(const ThemeLook& look) {
  const std::string name = "Backdrop/City far";
  return painted(name, [=] {
    constexpr int w = 1536, h = 290;
    const Color wall = mix(look.sky_top, look.sky_horizon, 0.55f);
    const Color window = mix(wall, {1, 1, 1, 1}, 0.45f);
    Picture p(w, h);
    Scatter s(3);
    for (float x = 0; x < w;) {
      // The last building is cut to the width that remains, so the skyline ends at the picture's
      // edge.
      const float bw = std::min(s.range(40, 110), static_cast<float>(w) - x);
      const float bh = s.range(70, 250);
      const Color c = shade(wall, s.range(0.85f, 1.05f));
      // Both edges are rounded down to whole pixels. A building that follows without a gap starts
      // at the same x, so the two meet without a seam or an overlap.
      p.rect(std::floor(x), 0, std::floor(x + bw), bh, c);
      // Windows are 6 by 9 px, 14 apart across and 18 apart upwards, and stop short of the roof
      // and the right wall. The smallest building, 40 by 70, gets two columns and three rows.
      for (float wy = 14; wy + 10 < bh - 8; wy += 18)
        for (float wx = x + 8; wx + 6 < x + bw - 6; wx += 14)
          p.rect(wx, wy, wx + 6, wy + 9, window);
      // The tallest building with a mast reaches 250 + 30 = 280 px, just under the picture's 290.
      if (s.range(0, 1) < 0.25f) p.rect(x + bw / 2 - 2, bh, x + bw / 2 + 2, bh + 30, c);
      // About three buildings in ten are followed by a gap of sky; the others touch their
      // neighbour.
      x += bw + (s.range(0, 1) < 0.3f ? s.range(6, 30) : 0);
    }
    return p;
  });
}

// Green hills with round-topped trees.
pf::Ref<pf::Texture> hills(const ThemeLook& look) {
  const std::string name = "Backdrop/City near";
  return painted(name, [=] {
    constexpr int w = 1280, h = 200;
    // The ground stays within 70 ± 42 px. The highest tree top is 109 + 2.7 * 26, about 179, which
    // fits the 200 px picture.
    auto ground = [&](float x) { return 70 + waves(x, w, {{2, 22, 1}, {3, 14, 0}, {7, 6, 2}}); };
    const Color grass = shade(look.surface, 0.8f);
    Picture p(w, h);
    p.columns([&](int x) { return ground(static_cast<float>(x)); },
              [&](int, int) { return grass; });
    const Color tree = shade(look.surface, 0.55f);
    Scatter s(9);
    for (float x = 20; x < w - 30; x += s.range(40, 150)) {
      const float foot = ground(x) - 3, r = s.range(14, 26);
      p.rect(x - 3, foot, x + 3, foot + r, shade(tree, 0.7f));
      // The crown's lowest point is 0.7 r above the foot while the trunk reaches r, so the crown
      // covers the trunk's end.
      p.disc({x, foot + r + r * 0.7f}, r, tree);
    }
    return p;
  });
}

// ---- The pieces --------------------------------------------------------------------------------

constexpr float k_px_per_m = 40;
// Bounds the longer side of a piece's picture; pieces longer than 25.6 m get fewer pixels per
// metre.
constexpr int k_max_side_px = 1024;

// A picture for a piece of `size_m`, at a fixed density where it fits.
Picture piece_picture(Vec2 size_m, float* px_per_m) {
  // A 10 by 2 m piece gets 40 px per metre and 400 by 80 px; one 64 m long gets 16 and is 1024 px
  // wide. The floor of 0.1 m keeps a zero size from dividing by zero. The density is written
  // through px_per_m, which must not be null, and the painters scale their details by it.
  const float longest = std::max(size_m.x, size_m.y);
  *px_per_m = std::min(k_px_per_m, static_cast<float>(k_max_side_px) / std::max(0.1f, longest));
  // Neither side goes below 8 px, so on a very thin piece the picture is denser across than
  // px_per_m says.
  return Picture(std::max(8, static_cast<int>(std::lround(size_m.x * *px_per_m))),
                 std::max(8, static_cast<int>(std::lround(size_m.y * *px_per_m))));
}

// Kind, theme and size all go into the name because each of them changes the picture. A new input
// that alters the painting has to be added here too.
std::string sized(const std::string& kind, const ThemeLook& look, Vec2 size_m) {
  return "Piece/" + kind + " " + theme_name(look.theme) + " " + pf::to_string(size_m);
}

std::shared_ptr<pf::Material> wearing(const std::string& name, const pf::Ref<pf::Texture>& t,
                                      Color top) {
  auto m = pf::make_material(name, {1, 1, 1, 1});
  // The material refers to its picture by name, and the null check comes before that name is read.
  m->main_texture = t ? t->name() : std::string();
  m->top_color = top;
  return m;
}

// Bricks in courses half a metre high, every other course shifted by half a brick.
pf::Ref<pf::Texture> bricks(const std::string& name, Color c, Vec2 size_m) {
  return painted(name, [=] {
    float d = 0;
    Picture p = piece_picture(size_m, &d);
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    p.rect(0, 0, W, H, shade(c, 0.62f));  // the mortar
    Scatter s(static_cast<uint32_t>(p.width() * 31 + p.height()));
    // At 40 px per metre a course is 20 px, a brick 40 and the gap 2. On long pieces the gap stops
    // shrinking at 1.5 px, so the joints don't vanish.
    const float course = 0.5f * d, brick = 1.0f * d, gap = std::max(1.5f, 0.05f * d);
    int row = 0;
    for (float y = 0; y < H; y += course, ++row)
      for (float x = row % 2 ? -brick / 2 : 0; x < W; x += brick)
        p.rounded_rect(x + gap / 2, y + gap / 2, x + brick - gap / 2, y + course - gap / 2, gap,
                       shade(c, s.range(0.88f, 1.08f)));
    // A lit upper edge and a shaded lower one give the block its thickness.
    p.rect(0, H - gap * 1.5f, W, H, shade(c, 1.2f));
    p.rect(0, 0, W, gap * 1.5f, shade(c, 0.5f));
    return p;
  });
}

// Overlapping tiles in rows with a dark beam along the eaves.
pf::Ref<pf::Texture> tiles(const std::string& name, Color c, Vec2 size_m) {
  return painted(name, [=] {
    float d = 0;
    Picture p = piece_picture(size_m, &d);
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    p.rect(0, 0, W, H, shade(c, 0.6f));
    // At full density a row is 18 px, a tile 22 and the beam 12.
    const float row = 0.45f * d, tile = 0.55f * d, beam = std::max(3.0f, 0.3f * d);
    Scatter s(static_cast<uint32_t>(p.width() * 17 + p.height()));
    int n = 0;
    // Rows run from the top down. Each tile hangs a quarter of a row below its own row, and the
    // next row, painted later, covers that overhang. The loop goes on until the tiles reach the
    // beam: with H = 80 the rows start at 80, 62, 44, 26 and 8.
    for (float y = H; y > beam - row; y -= row, ++n)
      for (float x = n % 2 ? -tile / 2 : 0; x < W + tile; x += tile) {
        const Color t = shade(c, s.range(0.9f, 1.08f));
        p.rounded_rect(x + 1, y - row * 1.25f, x + tile - 1, y, tile * 0.45f, t);
        p.rect(x + 2, y - row * 0.35f, x + tile - 2, y - row * 0.2f, shade(t, 1.15f));
      }
    // Painted after the tiles to hide the ragged lower ends of the last row.
    p.rect(0, 0, W, beam, shade(c, 0.35f));
    p.rect(0, beam - 2, W, beam, shade(c, 0.55f));
    return p;
  });
}

// Boards along the plank, their ends staggered, with grain and a nail at each end.
pf::Ref<pf::Texture> boards(const std::string& name, Color c, Vec2 size_m) {
  return painted(name, [=] {
    float d = 0;
    Picture p = piece_picture(size_m, &d);
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    // Boards are about 0.25 m high, with at least one row: a 1 m piece gets four, a 0.1 m plank
    // one. Dividing H by the row count makes the rows fill the height exactly.
    const int rows = std::max(1, static_cast<int>(std::lround(size_m.y / 0.25f)));
    const float bh = H / static_cast<float>(rows), length = 2.4f * d;
    p.rect(0, 0, W, H, shade(c, 0.55f));
    Scatter s(static_cast<uint32_t>(p.width() * 13 + p.height()));
    for (int r = 0; r < rows; ++r) {
      const float y0 = static_cast<float>(r) * bh;
      // Starting up to one board length left of the picture covers the left edge and puts the
      // joints at a different place in each row.
      for (float x = -s.range(0, length); x < W; x += length) {
        const Color b = shade(c, s.range(0.85f, 1.1f));
        p.rect(x + 1, y0 + 1, x + length - 1, y0 + bh - 1, b);
        // Two grain lines fall on a 10 px board, at 3 and 6 px; the limit keeps them off its upper
        // edge.
        for (float g = y0 + bh * 0.3f; g < y0 + bh - 2; g += bh * 0.3f)
          p.rect(x + 4, g, x + length - 4, g + 1, shade(b, 0.88f));
        for (float nx : {x + 6, x + length - 6})
          p.disc({nx, y0 + bh / 2}, std::max(1.2f, bh * 0.1f), shade(c, 0.4f));
      }
    }
    return p;
  });
}

// Water that deepens downwards under a bright, wavy surface.
pf::Ref<pf::Texture> pool(const std::string& name, Color c, Vec2 size_m) {
  return painted(name, [=] {
    float d = 0;
    Picture p = piece_picture(size_m, &d);
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    // A whole number of waves, at least one, brings the surface to the same height at both ends; 6
    // m of water gets five.
    const float waves_n = std::max(1.0f, std::round(size_m.x / 1.2f));
    p.columns(
        [&](int x) { return H - 3 + 2 * std::sin(k_two_pi * waves_n * static_cast<float>(x) / W); },
        [&](int, int y) {
          // 0 at the surface and 1 at the bottom, which takes the shade factor from 1.15 down to
          // 0.7.
          const float deep = 1 - static_cast<float>(y) / H;
          Color w = shade(c, 1.15f - 0.45f * deep);
          // The palette's alpha is put back after shading, so the water keeps its 0.8 at every
          // depth.
          w.a = c.a;
          return w;
        });
    for (int x = 0; x < p.width(); ++x) {
      // Must stay the same formula as the column heights above, or the bright strip would part
      // from the water. It ranges from H - 5 to H - 1 and so stays inside the picture.
      const float top = H - 3 + 2 * std::sin(k_two_pi * waves_n * static_cast<float>(x) / W);
      p.rect(static_cast<float>(x), top - 3, static_cast<float>(x + 1), top,
             {0.85f, 0.95f, 1, 0.9f});
    }
    return p;
  });
}

// One oval link, open in the middle.
pf::Ref<pf::Texture> link(Color c) {
  const std::string name = "Piece/Chain link";
  return painted(name, [=] {
    Picture p(16, 48);
    p.rounded_rect(1, 1, 15, 47, 7, shade(c, 0.5f));
    p.rounded_rect(2, 2, 14, 46, 6, c);
    // The hole leaves a 3 px rim of the link's colour on either side, and the glint lies on the
    // left one.
    p.cut(5, 8, 11, 40, 3);
    p.rect(3, 30, 5, 44, shade(c, 1.3f));  // a glint
    return p;
  });
}

// Black and white squares, two rows, bordered in red.
pf::Ref<pf::Texture> chequer() {
  const std::string name = "Piece/Finish banner";
  return painted(name, [=] {
    // Inside the 4 px border, 40 px of height holds two full rows, while 192 px of width holds
    // nine squares and a tenth of 12 px. The size matches the 5 by 1.2 m cloth at 40 px per metre,
    // so the squares aren't stretched.
    constexpr int w = 200, h = 48, sq = 20;
    Picture p(w, h, rgb(200, 30, 30));
    for (int y = 4; y < h - 4; ++y)
      for (int x = 4; x < w - 4; ++x)
        p.set(x, y, ((x - 4) / sq + (y - 4) / sq) % 2 ? rgb(20, 20, 24) : rgb(245, 245, 245));
    return p;
  });
}

}  // namespace

// The reference points to a constant that lives as long as the program, so callers may keep it.
const ThemeLook& theme_look(Theme theme) {
  return theme == Theme::Canyon ? k_canyon : k_city;
}

// The pictures are chosen by look.theme and the sky by the palette, so a look must carry the theme
// its colours belong to. The far layer comes first in the list, the near one second.
void add_backdrop(pf::SceneObject& camera, const ThemeLook& look) {
  auto& b = camera.add<pf::Backdrop>();
  b.sky_top = look.sky_top;
  b.sky_horizon = look.sky_horizon;
  const bool canyon = look.theme == Theme::Canyon;
  b.layers = {{canyon ? mesas(look) : skyline(look), 260, 0.46f},
              {canyon ? rocks(look) : hills(look), 70, 0.4f}};
}

// Has no picture, only the soil colour and the surface colour for the top, so it needs no size and
// one material serves all the ground of a layout.
std::shared_ptr<pf::Material> ground_material(const ThemeLook& look) {
  auto m = pf::make_material("Ground", look.soil);
  m->top_color = look.surface;
  return m;
}

std::shared_ptr<pf::Material> block_material(const ThemeLook& look, Vec2 size_m) {
  return wearing("Block", bricks(sized("Block", look, size_m), look.block, size_m),
                 shade(look.block, 1.1f));
}

std::shared_ptr<pf::Material> roof_material(const ThemeLook& look, Vec2 size_m) {
  return wearing("Roof", tiles(sized("Roof", look, size_m), look.roof, size_m),
                 shade(look.roof, 0.8f));
}

std::shared_ptr<pf::Material> plank_material(const ThemeLook& look, Vec2 size_m) {
  return wearing("Wood", boards(sized("Plank", look, size_m), look.wood, size_m),
                 shade(look.wood, 1.15f));
}

std::shared_ptr<pf::Material> water_material(const ThemeLook& look, Vec2 size_m) {
  auto m = wearing("Water", pool(sized("Pool", look, size_m), look.water, size_m), {0, 0, 0, 0});
  return m;
}

std::shared_ptr<pf::Material> chain_material(const ThemeLook& look) {
  return wearing("Chain", link(look.steel), {0, 0, 0, 0});
}

// Only draws: nothing here gets a collider, and the trigger that ends the level is a separate
// object.
void build_finish_banner(Vec2 foot, pf::Transform* parent) {
  constexpr float k_behind = 1.2f;  // m behind the track: the bike passes in front
  constexpr float k_span = 5, k_height = 4.2f;
  pf::Ref<pf::SceneObject> banner = pf::SceneObject::create("FinishBanner", parent);
  banner->transform().set_position({foot.x, foot.y, k_behind});
  for (float side : {-0.5f, 0.5f}) {
    pf::Ref<pf::SceneObject> post = pf::SceneObject::create("FinishPost", &banner->transform());
    // The post's centre is raised by half its height, so it stands on the foot and reaches 4.2 m;
    // the two posts are 5 m apart.
    post->transform().set_local_position({side * k_span, k_height / 2, 0});
    auto& look = post->add<pf::SpriteRenderer>();
    look.size = {0.22f, k_height};
    look.color = rgb(235, 235, 240);
  }
  pf::Ref<pf::SceneObject> cloth = pf::SceneObject::create("FinishCloth", &banner->transform());
  // The cloth is 1.2 m high and centred at 3.6 m, so it spans 3 to 4.2 m and its upper edge is
  // level with the posts.
  cloth->transform().set_local_position({0, k_height - 0.6f, 0});
  auto& look = cloth->add<pf::SpriteRenderer>();
  look.sprite = art::sprite_of(chequer());
  look.size = {k_span, 1.2f};
}

}  // namespace content
