// The swipe carousels: what a GUI pass draws at a given smoothed value, the dots, the control
// they configure, the click report of the all-pictures mode, and missing pictures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "legacy/image_display_xy.hpp"
#include "platform/core/resources.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/screen_elements.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

struct Drawn {
  pf::Rect rect;  // GUI pixels, after the carousel's matrix
  float alpha;
  const pf::Texture* texture;
};

class CarouselTest : public LegacyTest {
 protected:
  pf::Gui& gui = engine.system<pf::Gui>();
  pf::Texture* picture = nullptr;
  pf::Texture* dot = nullptr;
  pf::Texture* dot_on = nullptr;

  CarouselTest() {
    picture = add(k_carousel_picture, 100, 40);
    dot = add("Dot", 10, 8);
    dot_on = add("DotOn", 10, 8);
  }
  pf::Texture* add(const char* path, int w, int h) {
    auto t = std::make_unique<pf::Texture>(path, w, h);
    pf::Texture* raw = t.get();
    pf::res::add_asset(path, std::move(t));
    return raw;
  }
  template <class C>
  C& make(bool dots = true) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::create("Carousel");
    o->set_active(false);  // configured before it wakes, as a scene would
    auto& ctrl = o->add<SwipeControlXY>();
    ctrl.skipAutoSetup = true;
    auto& c = o->add<C>();
    if (dots) c.dot = {pf::Ref<pf::Texture>(dot), pf::Ref<pf::Texture>(dot_on)};
    o->set_active(true);
    return c;
  }
  // Draws one frame at smoothed value s (the control frozen there).
  std::vector<Drawn> draw_at(ImageDisplayXY& c, pf::Vec2 s, const pf::Texture* only) {
    c.swipeCtrl->controlEnabled = false;
    c.swipeCtrl->smoothValue = s;
    step();
    std::vector<Drawn> out;
    for (const pf::GuiItem& item : gui.items())
      if (item.kind == pf::GuiItemKind::Texture && item.texture.get() == only)
        out.push_back({item.gui_rect, item.color.a, item.texture.get()});
    return out;
  }
};

TEST_F(CarouselTest, HorizontalStripFadesTheCurrentPictureIntoTheNeighbourItMovesTo) {
  auto& c = make<ImageDisplayXYHorizontal>();
  EXPECT_EQ(c.imgRect, (pf::Rect{-50, -20, 100, 40}));
  EXPECT_EQ(c.swipeCtrl->maxValue, (pf::Vec2{29, 0}));
  EXPECT_EQ(c.swipeCtrl->pxDistBetweenValues, (pf::Vec2{100, 0}));
  const float cx = 640, cy = 360;  // the transform's origin, the screen centre
  struct Case {
    float s;
    std::vector<Drawn> expect;
  };
  const Case cases[] = {
      {3.0f, {{{cx - 50, cy - 20, 100, 40}, 1, picture}}},
      {3.25f,
       {{{cx - 75, cy - 20, 100, 40}, 0.75f, picture},
        {{cx + 25, cy - 20, 100, 40}, 0.25f, picture}}},
      {2.75f,
       {{{cx - 25, cy - 20, 100, 40}, 0.75f, picture},
        {{cx - 125, cy - 20, 100, 40}, 0.25f, picture}}},
      {-0.12f, {{{cx - 38, cy - 20, 100, 40}, 0.88f, picture}}},  // no picture left of the first
      {29.4f, {{{cx - 90, cy - 20, 100, 40}, 0.6f, picture}}},    // none right of the last
  };
  for (const Case& k : cases) {
    const std::vector<Drawn> got = draw_at(c, {k.s, 0}, picture);
    ASSERT_EQ(got.size(), k.expect.size()) << k.s;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].rect.x, k.expect[i].rect.x, 1e-3) << k.s << " #" << i;
      EXPECT_EQ(got[i].rect.w, 100) << k.s;
      EXPECT_NEAR(got[i].alpha, k.expect[i].alpha, 1e-5) << k.s << " #" << i;
    }
  }
  // A row of 30 dots just under the picture, centred on it, the current page's lit.
  std::vector<Drawn> dots = draw_at(c, {3, 0}, dot);
  const std::vector<Drawn> lit = draw_at(c, {3, 0}, dot_on);
  ASSERT_EQ(dots.size(), 29u);
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(lit[0].rect, (pf::Rect{cx - 150 + 30, cy + 34 - 4, 10, 8}));
  EXPECT_EQ(dots[0].rect.x, cx - 150);
}

TEST_F(CarouselTest, TapsOnThePictureHalvesStepItAndTheVerticalOneIgnoresThem) {
  auto& across = make<ImageDisplayXYHorizontal>();
  across.on_gui(gui);  // hands the control its transform, as the first GUI pass does
  struct Case {
    float x;
    float settled;
  };
  for (const Case& k : {Case{600, 0}, Case{680, 1}, Case{680, 2}, Case{600, 1}}) {
    drag({k.x, 360}, {k.x, 360}, 1);
    EXPECT_EQ(across.swipeCtrl->currentValue.x, k.settled) << k.x;
  }
  pf::SceneObject::destroy(across.object());
  step();

  auto& down = make<ImageDisplayXYVertical>();
  EXPECT_EQ(down.swipeCtrl->maxValue, (pf::Vec2{0, 16}));  // 20 entries, 10 of them filled
  EXPECT_EQ(down.imgRect, (pf::Rect{-25, -20, 1280 / 3, 1280 / 5}));
  step();
  drag({700, 380}, {700, 380}, 1);
  EXPECT_EQ(down.swipeCtrl->currentValue, (pf::Vec2{0, 0}));
  // Only filled entries draw: the current place shows the ten pictures, half size.
  const std::vector<Drawn> got = draw_at(down, {0, 2}, picture);
  ASSERT_EQ(got.size(), 10u);
  EXPECT_EQ(got[0].rect, (pf::Rect{640 - 25, 360 - 20, 213, 128}));
}

TEST_F(CarouselTest, AllPicturesModeReportsAClickOnlyWhenThePointerDidNotMove) {
  auto& c = make<ImageDisplayXYHorizontal>();
  c.displayAll = true;
  c.tex = &pf::SceneObject::create("Report")->add<pf::ScreenText>();
  // Picture 7 sits at 7 * 100 / 1.5 right of the origin, half size: its middle is 491.7, 10.
  const pf::Vec2 seven{640 + 466.7f + 25, 360 + 10};
  drag(seven, seven, 1);
  EXPECT_EQ(c.str, "Button7");
  EXPECT_EQ(c.tex->text, "Clicked On Button7");
  c.tex->text = "";
  drag(seven, seven + pf::Vec2{3, 0}, 1);
  EXPECT_EQ(c.str, "Button7");
  EXPECT_EQ(c.tex->text, "");
}

TEST_F(CarouselTest, MissingPicturesAndDotsDrawNothingForThem) {
  auto& bare = make<ImageDisplayXYHorizontal>(false);
  bare.dot = {pf::Ref<pf::Texture>(), pf::Ref<pf::Texture>()};
  step();
  for (const pf::GuiItem& item : gui.items()) EXPECT_NE(item.texture.get(), nullptr);
  EXPECT_TRUE(draw_at(bare, {3, 0}, dot).empty());
  bare.dot.clear();
  EXPECT_TRUE(draw_at(bare, {3, 0}, dot).empty());
  pf::SceneObject::destroy(bare.object());
  step();

  // Without the placeholder texture the strip is empty and the control stays finite.
  pf::res::add_asset(k_carousel_picture, std::make_unique<pf::Sprite>(
                                             "not a texture", pf::Ref<pf::Texture>(), pf::Rect{}));
  auto& empty = make<ImageDisplayXYHorizontal>();
  EXPECT_EQ(empty.imgRect, (pf::Rect{}));
  drag({640, 360}, {500, 360}, 3);
  EXPECT_TRUE(std::isfinite(empty.swipeCtrl->smoothValue.x));
  EXPECT_TRUE(draw_at(empty, {0, 0}, nullptr).empty());
}

}  // namespace
}  // namespace legacy::test
