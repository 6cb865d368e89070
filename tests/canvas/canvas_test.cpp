// Canvas: where shapes land (bottom-left pixels), alpha, concave outlines, textures, text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/canvas.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/triangulate.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

constexpr Rgba8 k_black{0, 0, 0, 255};
constexpr Rgba8 k_red{255, 0, 0, 255};
constexpr Rgba8 k_green{0, 255, 0, 255};
constexpr Rgba8 k_blue{0, 0, 255, 255};

int count_not(const Canvas& c, Rgba8 colour, const Rect& area) {
  int n = 0;
  for (int y = static_cast<int>(area.ymin()); y < static_cast<int>(area.ymax()); ++y)
    for (int x = static_cast<int>(area.xmin()); x < static_cast<int>(area.xmax()); ++x)
      n += c.pixel(x, y) == colour ? 0 : 1;
  return n;
}

TEST(CanvasTest, ShapesLandAtBottomLeftPixelsAndBlendByAlpha) {
  Canvas c(16, 8);
  c.clear({0, 0, 0, 1});
  c.fill_rect({0, 0, 4, 2}, {1, 0, 0, 1});          // bottom left corner
  c.fill_rect({12, 6, 4, 2}, {0, 0, 1, 1});         // top right corner
  c.fill_rect({6, 0, 4, 8}, {0, 1, 0, 1});          // a green column...
  c.fill_rect({6, 0, 4, 8}, {1, 1, 1, 0.5f});       // ...half covered in white
  c.fill_circle({2.5f, 5.5f}, 1.5f, {1, 0, 0, 1});  // a red dot at the top left

  EXPECT_EQ(c.pixel(0, 0), k_red);
  EXPECT_EQ(c.pixel(3, 1), k_red);
  EXPECT_EQ(c.pixel(4, 1), k_black);
  EXPECT_EQ(c.pixel(15, 7), k_blue);
  EXPECT_EQ(c.pixel(2, 5), k_red);
  const Rgba8 mixed = c.pixel(8, 4);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.g, 255, 3);
  EXPECT_NEAR(mixed.b, 128, 2);
  EXPECT_EQ(c.pixel(-1, 0), Rgba8{});  // outside reads as nothing
  EXPECT_EQ(c.pixel(16, 0), Rgba8{});
}

TEST(CanvasTest, ConcaveOutlinesLeaveTheirNotchesEmpty) {
  // An L in either winding: the notch at the top right stays clear.
  const std::vector<Vec2> l_shape{{0, 0}, {16, 0}, {16, 8}, {8, 8}, {8, 16}, {0, 16}};
  for (bool reversed : {false, true}) {
    std::vector<Vec2> outline = l_shape;
    if (reversed) std::reverse(outline.begin(), outline.end());
    Canvas c(16, 16);
    c.clear({0, 0, 0, 1});
    c.fill_polygon(outline, {0, 1, 0, 1});
    EXPECT_EQ(count_not(c, k_black, {9, 9, 7, 7}), 0) << "reversed " << reversed;
    EXPECT_EQ(count_not(c, k_green, {0, 0, 16, 8}), 0) << "reversed " << reversed;
    EXPECT_EQ(count_not(c, k_green, {0, 8, 8, 8}), 0) << "reversed " << reversed;
  }
}

TEST(CanvasTest, ATriangleSquashedToALineDoesNotTakeItsNeighboursWithIt) {
  // Two corners a fifth of a pixel apart become one: the second triangle has no area left.
  const std::vector<Vec2> quad{{13, 3}, {23, 3}, {23, 7}, {13, 3.2f}};
  const std::vector<uint32_t> triangles{0, 1, 2, 0, 2, 3};
  Canvas c(30, 10);
  c.clear({0, 0, 0, 1});
  c.fill_triangles(quad, triangles, {0, 1, 0, 1});
  EXPECT_EQ(c.pixel(20, 4), k_green);
  EXPECT_EQ(c.pixel(22, 5), k_green);
  EXPECT_EQ(c.pixel(14, 6), k_black);
}

TEST(TriangulateTest, TrianglesCoverTheOutlineExactlyOnce) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    float area;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
      {"clockwise L", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 3},
        {4, 3},
        {4, 1},
        {3, 1},
        {3, 3},
        {2, 3},
        {2, 1},
        {1, 1},
        {1, 3},
        {0, 3}},
       11},
      {"collinear run", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {1.5f, 0.5f}, {0, 1}}, 2.25f},
      {"repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, 3},
  };
  for (const Case& c : cases) {
    const std::vector<uint32_t> tris = triangulate(c.outline);
    ASSERT_EQ(tris.size() % 3, 0u) << c.name;
    float sum = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
      const Vec2 a = c.outline[tris[i]], b = c.outline[tris[i + 1]], d = c.outline[tris[i + 2]];
      sum += std::fabs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5f;
    }
    EXPECT_NEAR(sum, c.area, 1e-4) << c.name;
  }
  EXPECT_TRUE(triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
  // A bow tie crosses itself: some triangles, and no hang.
  EXPECT_FALSE(triangulate(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}).empty());
}

TEST(TriangulateTest, HullKeepsOnlyOuterCornersCounterClockwise) {
  const std::vector<Vec2> hull =
      convex_hull({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 0}, {0, 2}});
  const std::vector<Vec2> expected{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_EQ(hull, expected);
  // A point that is nowhere (a NaN out of a projection) is left out, the rest still wrapped.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(convex_hull({{0, 0}, {1, nan}, {2, 0}, {nan, 1}, {2, 2}, {0, 2}}), expected);
  EXPECT_EQ(convex_hull({{0, 0}, {1, nan}, {10, 0}}).size(), 2u);
}

TEST(CanvasTest, TexturesKeepTheirBottomRowAtTheBottomAndTint) {
  test::TempDir dir;
  // Rows from the bottom: red, green / blue, white.
  Texture tex("quad", 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  Canvas c(4, 4);
  c.clear({0, 0, 0, 1});
  c.draw_texture(tex, {0, 0, 4, 4});
  EXPECT_EQ(c.pixel(0, 0), k_red);
  EXPECT_EQ(c.pixel(3, 0), k_green);
  EXPECT_EQ(c.pixel(0, 3), k_blue);
  EXPECT_EQ(c.pixel(3, 3), (Rgba8{255, 255, 255, 255}));

  // Turned a quarter left (SDL's triangle path, not its blitter): the bottom row runs up the
  // right side.
  c.draw_texture_quad(tex, {Vec2{4, 0}, Vec2{4, 4}, Vec2{0, 4}, Vec2{0, 0}});
  EXPECT_EQ(c.pixel(3, 0), k_red);
  EXPECT_EQ(c.pixel(3, 3), k_green);
  EXPECT_EQ(c.pixel(0, 0), k_blue);
  EXPECT_EQ(c.pixel(0, 3), (Rgba8{255, 255, 255, 255}));

  // Half of the top row only, tinted half dark.
  c.draw_texture(tex, {0, 0, 4, 4}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 1});
  const Rgba8 p = c.pixel(1, 1);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_NEAR(p.g, 128, 2);
  EXPECT_NEAR(p.b, 128, 2);

  // Without pixels the tint fills the place.
  Texture blank("blank", 8, 8);
  c.draw_texture(blank, {0, 0, 2, 2}, {0, 0, 1, 1}, {0, 1, 0, 1});
  EXPECT_EQ(c.pixel(1, 1), k_green);
}

// A texture freed after drawing leaves no copy behind by the next frame, even when no texture
// ever comes back to its address; the ones still alive keep theirs.
TEST(CanvasTest, CopiesOfFreedTexturesGoAtTheNextFrame) {
  test::TempDir dir;
  Canvas c(8, 8);
  std::vector<std::unique_ptr<Texture>> textures;
  for (int i = 0; i < 6; ++i) {
    std::vector<uint8_t> px(64, 255);
    for (size_t k = 0; k < px.size(); k += 4) std::fill_n(px.begin() + k, 3, 40 * i);
    textures.push_back(std::make_unique<Texture>("t" + std::to_string(i), 4, 4, px));
    c.draw_texture(*textures.back(), {0, 0, 8, 8});
  }
  const BackdropBand band{textures[0].get(), 0, 0, 1};
  c.fill_backdrop({0, 0, 0, 1}, {0, 0, 0, 1}, {&band, 1});
  EXPECT_EQ(c.cached_textures(), 7u);
  c.begin_frame();
  EXPECT_EQ(c.cached_textures(), 7u);
  textures.erase(textures.begin(), textures.begin() + 4);  // the band's texture too
  c.begin_frame();
  EXPECT_EQ(c.cached_textures(), 2u);
  c.draw_texture(*textures.back(), {0, 0, 8, 8});
  EXPECT_EQ(c.pixel(4, 4), (Rgba8{200, 200, 200, 255}));
}

// A picture drawn the same way again is drawn from copies kept tinted and picked at its size;
// those must give what the first drawing gave, also when plain and tinted drawings alternate.
TEST(CanvasTest, RepeatedDrawingsFromKeptCopiesMatchTheFirst) {
  test::TempDir dir;
  std::vector<uint8_t> texels;
  for (int i = 0; i < 5 * 3; ++i)
    texels.insert(texels.end(), {static_cast<uint8_t>(40 * i), static_cast<uint8_t>(255 - 15 * i),
                                 static_cast<uint8_t>(90 + 7 * i),
                                 static_cast<uint8_t>(i % 3 == 0 ? 0 : 60 * (i % 5))});
  Texture tex("mix", 5, 3, texels);
  struct Drawing {
    std::array<Vec2, 4> corners;
    Color tint;
  };
  const std::array<Vec2, 4> wide = {Vec2{1, 1}, Vec2{12, 1}, Vec2{12, 8}, Vec2{1, 8}};
  const std::array<Vec2, 4> mirrored = {Vec2{12, 1}, Vec2{1, 1}, Vec2{1, 8}, Vec2{12, 8}};
  const std::array<Vec2, 4> small = {Vec2{2, 2}, Vec2{5, 2}, Vec2{5, 4}, Vec2{2, 4}};
  const Color plain{1, 1, 1, 1}, tinted{0.6f, 0.9f, 0.3f, 0.8f};
  // Each a few times running, then another, and back: the same drawing after the same.
  const Drawing order[] = {
      {wide, plain},      {wide, plain},  {wide, plain},  {wide, tinted},     {wide, tinted},
      {wide, tinted},     {wide, plain},  {wide, plain},  {mirrored, tinted}, {mirrored, tinted},
      {mirrored, tinted}, {small, plain}, {small, plain}, {small, plain},     {wide, tinted}};
  Canvas c(14, 10);
  std::vector<std::vector<Rgba8>> first(std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) {
    c.clear({0.2f, 0.3f, 0.4f, 1});
    c.draw_texture_quad(tex, order[i].corners, {0, 0, 1, 1}, order[i].tint);
    std::vector<Rgba8> now;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 14; ++x) now.push_back(c.pixel(x, y));
    size_t same = i;  // the first drawing made the same way
    for (size_t k = 0; k < i; ++k)
      if (order[k].corners == order[i].corners && order[k].tint.r == order[i].tint.r) {
        same = k;
        break;
      }
    first[i] = now;
    EXPECT_EQ(now, first[same]) << "drawing " << i;
  }
}

TEST(CanvasTest, TranslucentFillsAndUprightTexturesStayInTheClipAndMirror) {
  test::TempDir dir;
  Canvas c(8, 4);
  c.clear({0, 0, 0, 1});
  c.set_clip({0, 0, 4, 4});
  c.fill_rect({0, 0, 8, 4}, {1, 1, 1, 0.5f});
  const Texture tex("pair", 2, 1, {255, 0, 0, 255, 0, 255, 0, 128});  // red, half-clear green
  c.draw_texture(tex, {2, 0, 2, 4});
  c.clear_clip();
  EXPECT_NEAR(c.pixel(1, 1).r, 128, 1);             // half white over black
  EXPECT_EQ(c.pixel(5, 1), (Rgba8{0, 0, 0, 255}));  // cut off by the clip
  EXPECT_EQ(c.pixel(2, 2), k_red);
  const Rgba8 half = c.pixel(3, 2);  // half green over the half white
  EXPECT_NEAR(half.r, 64, 2);
  EXPECT_NEAR(half.g, 192, 2);
  // Mirrored (texture coordinates running right to left) and stretched over four pixels.
  c.draw_texture(tex, {4, 0, 4, 4}, {1, 0, -1, 1}, {1, 1, 1, 1});
  EXPECT_NEAR(c.pixel(4, 0).g, 128, 2);
  EXPECT_EQ(c.pixel(6, 3), k_red);
  EXPECT_EQ(c.pixel(7, 3), k_red);
}

// A translucent rectangle or texture over every byte value gives, pixel for pixel, each channel
// as (below * (256 - a) + colour * a) / 256 rounded down, with a the alpha byte taken to 0..256;
// the width leaves pixels over past the groups of four and eight.
TEST(CanvasTest, TranslucentRectanglesAndTexturesBlendEveryPixelByTheSameRule) {
  test::TempDir dir;
  constexpr int w = 259;
  std::vector<uint8_t> below;
  for (int x = 0; x < w; ++x) {
    const int v = x % 256;
    below.insert(below.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v),
                               static_cast<uint8_t>((v * 7) % 256), 255});
  }
  const Texture ramp("ramp", w, 1, below);
  for (const Rgba8 c : {Rgba8{255, 255, 255, 1}, Rgba8{10, 200, 90, 64}, Rgba8{0, 0, 0, 127},
                        Rgba8{33, 66, 99, 128}, Rgba8{250, 5, 128, 200}, Rgba8{17, 0, 255, 254}}) {
    Canvas canvas(w, 1);
    canvas.draw_texture(ramp, {0, 0, w, 1});
    canvas.fill_rect({0, 0, w, 1}, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    const int a = c.a + (c.a >> 7);
    auto mix = [a](int d, int s) { return static_cast<uint8_t>((d * (256 - a) + s * a) >> 8); };
    for (int x = 0; x < w; ++x) {
      const uint8_t* d = below.data() + static_cast<size_t>(x) * 4;
      ASSERT_EQ(canvas.pixel(x, 0), (Rgba8{mix(d[0], c.r), mix(d[1], c.g), mix(d[2], c.b), 255}))
          << "x " << x << " alpha " << int(c.a);
    }
  }
  // Texels of every alpha, in runs of clear, opaque and mixed ones of several lengths.
  std::vector<uint8_t> over;
  for (int x = 0; x < w; ++x) {
    const int a = x < 16 ? 0 : x < 40 ? 255 : x % 37 < 9 ? 0 : x % 37 < 17 ? 255 : (x * 29) % 256;
    over.insert(over.end(), {static_cast<uint8_t>((x * 13) % 256), static_cast<uint8_t>(x % 200),
                             static_cast<uint8_t>(255 - x % 256), static_cast<uint8_t>(a)});
  }
  const Texture glass("glass", w, 1, over);
  Canvas canvas(w, 1);
  canvas.draw_texture(ramp, {0, 0, w, 1});
  canvas.draw_texture(glass, {0, 0, w, 1});
  for (int x = 0; x < w; ++x) {
    const uint8_t* d = below.data() + static_cast<size_t>(x) * 4;
    const uint8_t* t = over.data() + static_cast<size_t>(x) * 4;
    const int a = t[3] + (t[3] >> 7);
    auto mix = [a](int dv, int sv) { return static_cast<uint8_t>((dv * (256 - a) + sv * a) >> 8); };
    ASSERT_EQ(canvas.pixel(x, 0), (Rgba8{mix(d[0], t[0]), mix(d[1], t[1]), mix(d[2], t[2]), 255}))
        << "x " << x;
  }
}

TEST(CanvasTest, TextureCoordinatesBeyondOneRepeatTheTexture) {
  // Left half red, right half blue.
  Texture tex("halves", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
  Canvas c(8, 4);
  // Shifted by half a texture, any whole number of turns either way: blue, then red.
  for (float shift : {0.5f, -0.5f, 1000.5f, -3.5f}) {
    SCOPED_TRACE(shift);
    c.clear({0, 0, 0, 1});
    c.draw_texture(tex, {0, 0, 8, 4}, {shift, 0, 1, 1});
    EXPECT_EQ(count_not(c, k_blue, {0, 0, 4, 4}), 0);
    EXPECT_EQ(count_not(c, k_red, {4, 0, 4, 4}), 0);
  }
  // Twice over the width: red, blue, red, blue.
  c.clear({0, 0, 0, 1});
  c.draw_texture(tex, {0, 0, 8, 4}, {0, 0, 2, 1});
  EXPECT_EQ(c.pixel(0, 1), k_red);
  EXPECT_EQ(c.pixel(2, 1), k_blue);
  EXPECT_EQ(c.pixel(4, 1), k_red);
  EXPECT_EQ(c.pixel(7, 1), k_blue);
  // Turned a quarter (the triangle path): the texture's x runs up the picture.
  Canvas t(4, 8);
  t.clear({0, 0, 0, 1});
  t.draw_texture_quad(tex, {Vec2{4, 0}, Vec2{4, 8}, Vec2{0, 8}, Vec2{0, 0}}, {0.5f, 0, 1, 1});
  EXPECT_EQ(count_not(t, k_blue, {0, 1, 4, 2}), 0);
  EXPECT_EQ(count_not(t, k_red, {0, 5, 4, 2}), 0);
  // Coordinates that are nowhere draw nothing.
  t.clear({0, 0, 0, 1});
  t.draw_texture(tex, {0, 0, 4, 8}, {std::numeric_limits<float>::infinity(), 0, 1, 1});
  EXPECT_EQ(count_not(t, k_black, {0, 0, 4, 8}), 0);
}

TEST(CanvasTest, TextDrawsInsideItsBoxAndAMissingFontDrawsNothing) {
  Canvas c(120, 40);
  if (!c.has_font()) GTEST_SKIP() << "no DejaVu font installed";
  c.clear({0, 0, 0, 1});
  const Rect box{60, 10, 60, 20};
  c.draw_text("Go!", box, 16, {1, 1, 1, 1}, HAlign::Right, VAlign::Middle);
  EXPECT_GT(count_not(c, k_black, box), 10);
  EXPECT_EQ(count_not(c, k_black, {0, 0, 60, 40}), 0);
  const Vec2 size = c.measure_text("Go!", 16);
  EXPECT_GT(size.x, 10);
  EXPECT_LT(size.x, 50);

  test::LogTap tap;
  Canvas::set_font_file("/nonexistent/font.ttf");
  Canvas bare(40, 20);
  Canvas::set_font_file(Canvas::k_default_font);
  bare.clear({0, 0, 0, 1});
  bare.draw_text("Go!", {0, 0, 40, 20}, 16, {1, 1, 1, 1});
  bare.draw_text("again", {0, 0, 40, 20}, 16, {1, 1, 1, 1});
  EXPECT_FALSE(bare.has_font());
  EXPECT_EQ(count_not(bare, k_black, {0, 0, 40, 20}), 0);
  EXPECT_EQ(bare.measure_text("Go!", 16), Vec2{});
  EXPECT_EQ(tap.count_at_least(log::Level::Warning), 1);
  EXPECT_TRUE(tap.contains("/nonexistent/font.ttf"));
}

}  // namespace
}  // namespace pf
