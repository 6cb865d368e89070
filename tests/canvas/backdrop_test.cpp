// The backdrop: the sky's gradient, scenery bands with see-through texels that repeat sideways,
// and parallax through a perspective camera (far scenery moves less than near scenery).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/backdrop.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/texture.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

constexpr Rgba8 k_top{0, 0, 255, 255}, k_bottom{255, 255, 255, 255};
constexpr Rgba8 k_red{255, 0, 0, 255}, k_green{0, 255, 0, 255};

// Texels from the bottom row up, each given as opaque red, green or clear.
Texture texture(int w, int h, const std::vector<char>& cells) {
  std::vector<uint8_t> px;
  for (char c : cells) {
    const Rgba8 v = c == 'r' ? k_red : c == 'g' ? k_green : Rgba8{9, 9, 9, 0};
    px.insert(px.end(), {v.r, v.g, v.b, v.a});
  }
  return Texture("t", w, h, px);
}

Color colour(Rgba8 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

TEST(Backdrop, SkyShadesDownAndBandsCoverWhereTheirTexelsAreSolid) {
  Canvas canvas(8, 10);
  // Two rows: a solid red bottom row, and a top row with one green texel in four.
  const Texture far = texture(4, 2, {'r', 'r', 'r', 'r', 'g', '.', '.', '.'});
  // One row, nearer, solid green in its second texel only, standing on row 6.
  const Texture near = texture(4, 1, {'.', 'g', '.', '.'});
  const BackdropBand bands[] = {{&far, 1, 2, 1}, {&near, 0, 6, 1}};
  canvas.fill_backdrop(colour(k_top), colour(k_bottom), bands);

  EXPECT_EQ(canvas.pixel(0, 9), k_top);    // the sky's top row, above every band
  EXPECT_EQ(canvas.pixel(1, 3), k_green);  // texel 0 lands on x = 1, and again 4 pixels on
  EXPECT_EQ(canvas.pixel(5, 3), k_green);
  const Rgba8 sky_row3 = canvas.pixel(2, 3);  // see-through: the gradient, a third of the way up
  EXPECT_EQ(sky_row3, canvas.pixel(3, 3));
  EXPECT_NEAR(sky_row3.r, 255 * 6 / 9, 2);
  for (int y : {0, 1, 2}) EXPECT_EQ(canvas.pixel(6, y), k_red) << y;  // the bottom row goes on
  // The near band covers the far one where it is solid, and shows it through elsewhere, down
  // to the bottom edge.
  EXPECT_EQ(canvas.pixel(1, 6), k_green);
  EXPECT_EQ(canvas.pixel(5, 6), k_green);
  EXPECT_EQ(canvas.pixel(0, 6), canvas.pixel(3, 6));
  EXPECT_EQ(canvas.pixel(5, 0), k_green);
  EXPECT_EQ(canvas.pixel(4, 0), k_red);
  // At half size every texel covers two pixels.
  Canvas half(8, 4);
  const BackdropBand scaled[] = {{&far, 0, 0, 2}};
  half.fill_backdrop(colour(k_top), colour(k_bottom), scaled);
  EXPECT_EQ(half.pixel(0, 2), k_green);
  EXPECT_EQ(half.pixel(1, 3), k_green);
  EXPECT_NE(half.pixel(2, 2), k_green);
  EXPECT_EQ(half.pixel(3, 1), k_red);
}

// Every pixel against a plain model: the nearest band whose texel there is solid, else the sky
// as drawn without bands. The textures have solid runs that touch either edge, so they cross the
// seam between repeats at every scroll; the wide one has rows of long runs of one colour.
TEST(Backdrop, BandsMatchAPixelByPixelModelAtAnyScrollAndScale) {
  constexpr int w = 23, h = 9;
  // Rows from the bottom: 'r' and 'g' solid, '.' clear.
  const Texture far = texture(5, 3,
                              {'r', 'r', 'r', 'r', 'r',  //
                               'g', '.', 'r', '.', 'g',  //
                               '.', 'r', 'r', '.', '.'});
  const Texture near = texture(7, 2,
                               {'g', 'g', '.', '.', 'g', '.', 'g',  //
                                '.', '.', 'g', 'g', '.', '.', '.'});
  std::vector<char> long_runs(40, 'g');
  std::fill_n(long_runs.begin() + 2, 9, 'r');
  std::fill_n(long_runs.begin() + 20, 4, '.');
  std::fill_n(long_runs.begin() + 36, 4, '.');
  const Texture wide = texture(20, 2, long_runs);
  Canvas sky(w, h);
  sky.fill_backdrop(colour(k_top), colour(k_bottom), {});
  auto texel = [](const Texture& t, int x, int y) {
    const uint8_t* p = t.pixels().data() + (static_cast<size_t>(y) * t.width() + x) * 4;
    return Rgba8{p[0], p[1], p[2], p[3]};
  };
  for (float scroll : {0.0f, 1.0f, 3.0f, -4.0f, 12.4f})
    for (float scale : {1.0f, 2.0f}) {
      const BackdropBand bands[] = {
          {&far, scroll, 1, scale}, {&wide, 3 * scroll, 3, scale}, {&near, -2 * scroll, 4, scale}};
      Canvas canvas(w, h);
      canvas.fill_backdrop(colour(k_top), colour(k_bottom), bands);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          Rgba8 want = sky.pixel(x, y);
          for (const BackdropBand& b : bands) {
            const Texture& t = *b.texture;
            const int ty = static_cast<int>(std::floor((y + 0.5f - b.bottom_px) / scale));
            if (ty >= t.height()) continue;
            const int c =
                static_cast<int>(std::floor((x + 0.5f - std::round(b.scroll_px)) / scale));
            const Rgba8 v = texel(t, ((c % t.width()) + t.width()) % t.width(), std::max(0, ty));
            if (v.a == 255) want = v;
          }
          ASSERT_EQ(canvas.pixel(x, y), want)
              << "x " << x << " y " << y << " scroll " << scroll << " scale " << scale;
        }
    }
}

// A camera 10 m in front of the track plane with two layers, each with one solid column.
class BackdropParallax : public test::TestWorld {
 protected:
  BackdropParallax() {
    engine.system<Input>().set_screen_size(k_w, k_h);
    // Texel 0 of each is solid: black on the far layer, blue on the near one.
    for (const char* name : {"FarMarker", "NearMarker"})
      if (!res::exists(name)) {
        std::vector<uint8_t> px(64 * 4, 0);
        px[2] = name[0] == 'N' ? 255 : 0;
        px[3] = 255;
        res::add_asset(name, std::make_unique<Texture>(name, 64, 1, px));
      }
    cam = SceneObject::create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    cam->add<Camera>();
    Backdrop& b = cam->add<Backdrop>();
    b.sky_top = b.sky_horizon = {1, 1, 1, 1};
    b.layers = {{res::load<Texture>("FarMarker"), 1000, 0.1f, k_h},
                {res::load<Texture>("NearMarker"), 10, 0.1f, k_h}};
  }

  // The x of a layer's solid column on the layers' row.
  int marker_at(uint8_t blue) {
    engine.system<FrameDrawer>().draw_frame(canvas);
    for (int x = 0; x < k_w; ++x)
      if (canvas.pixel(x, 3) == Rgba8{0, 0, blue, 255}) return x;
    return -1;
  }

  static constexpr int k_w = 64, k_h = 32;
  Ref<SceneObject> cam;
  Canvas canvas{k_w, k_h};
};

TEST_F(BackdropParallax, FarSceneryMovesLessThanNearSceneryAndNothingIsCleared) {
  cam->transform().set_position({0.5f, 0, -10});
  const int far0 = marker_at(0), near0 = marker_at(255);
  EXPECT_EQ(canvas.pixel(40, 15), (Rgba8{255, 255, 255, 255}));  // the sky, not the background
  cam->transform().set_position({10.5f, 0, -10});
  const int far1 = marker_at(0), near1 = marker_at(255);
  ASSERT_GE(far0, 0);
  ASSERT_GE(near0, 0);
  // The near layer 20 m from the eye moves 10 m / (2 tan 30 deg x 20 m) of the screen height,
  // 13.9 pixels, against the camera; the far one, 1010 m off, not a whole pixel.
  EXPECT_EQ(far0 - far1, 0);
  EXPECT_NEAR(near0 - near1, 13.9, 1);
}

// A band carried by an object (a recycled block): its column follows the object, a move by
// whole repeats shows nothing, and it is gone while the object is off.
TEST_F(BackdropParallax, CarriedBandFollowsItsObjectAndIgnoresWholeRepeats) {
  Backdrop& b = *cam->get<Backdrop>();
  b.layers.clear();
  Ref<SceneObject> block = SceneObject::create("Block");
  b.carried.push_back({res::load<Texture>("NearMarker"), &block->transform(), 64, k_h});
  block->transform().set_position({0.5f, -2, 10});
  const int at0 = marker_at(255);
  ASSERT_GE(at0, 0);
  block->transform().set_position({2.5f, -2, 10});
  EXPECT_EQ(marker_at(255), at0 + 2);  // one texel a metre, at the design height
  block->transform().set_position({2.5f + 3 * 64, -2, 10});
  EXPECT_EQ(marker_at(255), at0 + 2);
  block->set_active(false);
  EXPECT_EQ(marker_at(255), -1);
}

}  // namespace
}  // namespace pf
