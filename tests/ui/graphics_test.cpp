// UI graphics: tint fades in game or real time, image fill and aspect rects, scroll bar handle.
#include <gtest/gtest.h>

#include "tests/ui/ui_test_support.hpp"

namespace pf {
namespace {

using test::UiTest;

TEST_F(UiTest, FadesRunInGameTimeOrInRealTime) {
  struct Case {
    const char* what;
    bool unscaled;
    float time_scale;
    float alpha_at_quarter, alpha_at_half;  // after 0.25 s and 0.5 s of real time
  };
  const Case cases[] = {
      {"game time", false, 1, 0.5f, 0},
      {"game time, half speed", false, 0.5f, 0.75f, 0.5f},
      {"game time, paused", false, 0, 1, 1},
      {"real time, paused", true, 0, 0.5f, 0},
  };
  SceneObject& canvas = make_canvas("Canvas");
  for (const Case& c : cases) {
    engine.set_time_scale(c.time_scale);
    UiImage& image = *make_image(c.what, canvas, {0.5f, 0.5f}, {10, 10}).get<UiImage>();
    image.color = Color{1, 1, 1, 0.5f};
    // The fade lasts 0.5 s. At half speed 0.25 s of real time is 0.125 s of game time, a quarter
    // of the fade, so the tint is at 0.75.
    image.fade_alpha_to(0, 0.5f, c.unscaled);
    frames(15);
    EXPECT_NEAR(image.tint().a, c.alpha_at_quarter, 1e-3) << c.what;
    EXPECT_NEAR(image.displayed_color().a, 0.5f * c.alpha_at_quarter, 1e-3) << c.what;
    frames(15);
    EXPECT_NEAR(image.tint().a, c.alpha_at_half, 1e-3) << c.what;
  }
}

TEST_F(UiTest, ColourAndAlphaFadeApartAndHoldWhileSwitchedOff) {
  SceneObject& canvas = make_canvas("Canvas");
  SceneObject& o = make_image("Icon", canvas, {0.5f, 0.5f}, {10, 10});
  UiImage& image = *o.get<UiImage>();
  // keep_alpha leaves alpha to the second fade: without it both would write the tint's alpha, one
  // heading for 0.25 and the other for 0.
  image.fade_color_to(Color{0, 0, 0, 0.25f}, 1, false, /*keep_alpha=*/true);
  image.fade_alpha_to(0, 0.5f, false);
  frames(15);
  EXPECT_NEAR(image.tint().r, 0.75f, 1e-3);
  EXPECT_NEAR(image.tint().a, 0.5f, 1e-3);
  o.set_active(false);
  // These 30 frames do not count: with 15 before and 15 after, the colour fade is half done at 0.5
  // and the shorter alpha fade just over.
  frames(30);
  EXPECT_NEAR(image.tint().r, 0.75f, 1e-3);
  o.set_active(true);
  frames(15);
  EXPECT_NEAR(image.tint().r, 0.5f, 1e-3);
  EXPECT_NEAR(image.tint().a, 0, 1e-6);
  EXPECT_TRUE(image.fading());
  frames(31);
  EXPECT_FALSE(image.fading());
  EXPECT_EQ(image.tint(), (Color{0, 0, 0, 0}));

  // A zero duration sets the tint at once.
  image.fade_alpha_to(1, 0, false);
  EXPECT_EQ(image.tint().a, 1);
}

TEST_F(UiTest, ImagesFillAndKeepTheirSpritesAspect) {
  SceneObject& canvas = make_canvas("Canvas");
  UiImage& image = *make_image("Bar", canvas, {0, 0}, {200, 100}, {100, 50}).get<UiImage>();
  Texture tex("tex", 64, 64);
  // The sprite is 4 to 1, so in a 200 by 100 rect it is drawn 200 by 50, centred with 25 above and
  // below.
  Sprite wide("wide", &tex, Rect{0, 0, 40, 10});
  image.sprite = &wide;
  image.preserve_aspect = true;
  EXPECT_EQ(image.drawn_rect(), (Rect{0, 25, 200, 50}));
  image.set_fill_amount(1.5f);
  EXPECT_EQ(image.fill_amount(), 1);
  image.set_fill_amount(0.25f);
  struct Case {
    FillMethod method;
    FillOrigin origin;
    Rect want;
  };
  // A quarter of the drawn rect, not of the full one: 50 of 200 across, from x 0 or from 200 - 50
  // = 150, and 12.5 of 50 up, from 75 - 12.5 = 62.5. The radial fill keeps the whole rect.
  for (Case c : {Case{FillMethod::Horizontal, 0, Rect{0, 25, 50, 50}},
                 Case{FillMethod::Horizontal, 1, Rect{150, 25, 50, 50}},
                 Case{FillMethod::Vertical, 1, Rect{0, 62.5f, 200, 12.5f}},
                 Case{FillMethod::Radial360, 0, Rect{0, 25, 200, 50}}}) {
    image.fill = c.method;
    image.fill_origin = c.origin;
    EXPECT_EQ(image.filled_rect(), c.want) << static_cast<int>(c.method) << "/" << c.origin;
  }
}

TEST_F(UiTest, ScrollBarHandleFollowsValueAndSize) {
  SceneObject& canvas = make_canvas("Canvas");
  SceneObject& track = make_image("Track", canvas, {0, 0}, {100, 20}, {50, 10});
  SceneObject& handle = *SceneObject::create("Handle", &track.transform());
  UiScrollBar& bar = track.add<UiScrollBar>();
  bar.handle = &handle.add<UiRect>();
  std::vector<float> seen;
  bar.changed.subscribe([&](float v) { seen.push_back(v); });
  bar.set_size(0.25f);
  // 2 is held to 1 and reported once; setting 1 again changes nothing, so no second event comes.
  bar.set_value(2);
  bar.set_value(1);
  EXPECT_EQ(seen, std::vector<float>{1});
  EXPECT_EQ(handle.get<UiRect>()->screen_rect(), (Rect{75, 0, 25, 20}));
  // The bar now runs along the track's height of 20, so a quarter is 5, and value 0 puts the
  // handle at the bottom. The quiet setter sends no event.
  bar.direction = ScrollDirection::BottomToTop;
  bar.set_value_quietly(0);
  EXPECT_EQ(handle.get<UiRect>()->screen_rect(), (Rect{0, 0, 100, 5}));
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UiTest, ScrollViewDragsItsListWithinItsRangeAndShowsOnlyWhatFits) {
  in.set_screen_size(1280, 720);  // one pixel a canvas unit
  SceneObject& canvas = make_canvas("Canvas");
  SceneObject& view = make_image("View", canvas, {0.5f, 0.5f}, {200, 300});  // y 210 to 510
  SceneObject& list = *SceneObject::create("List", &view.transform());
  UiRect& rect = list.add<UiRect>();
  // Hung by its top middle from the view's top edge, the list of 500 overhangs the 300 view by
  // 200, which is the full scroll range.
  rect.anchor_min = rect.anchor_max = rect.pivot = {0.5f, 1};
  rect.size = {200, 500};
  std::vector<SceneObject*> items;
  for (int i = 0; i < 5; ++i)  // 100 units each, from the list's top down
    items.push_back(&make_image("Item" + std::to_string(i), list, {0.5f, 1}, {180, 100},
                                {0, -50 - 100 * static_cast<float>(i)}));
  UiScrollView& scroll = view.add<UiScrollView>();
  scroll.content = &rect;
  frames(1);
  const auto shown = [&items] {
    std::vector<bool> on;
    for (SceneObject* o : items) on.push_back(o->active_self());
    return on;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));

  // Dragged up by 150 pixels, pressed on an item: two rows on.
  in.touch_down(0, {640, 300});
  frames(1);
  in.touch_move(0, {640, 450});
  frames(1);
  EXPECT_FLOAT_EQ(scroll.scrolled(), 150);
  // 400 pixels from the press are held to the range of 200, where items 0 and 1 are out above the
  // view.
  in.touch_move(0, {640, 700});  // no further than the last row
  frames(1);
  EXPECT_FLOAT_EQ(scroll.scrolled(), 200);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true, true}));
  in.touch_up(0);
  frames(1);

  // Switched off, it keeps the list where it is; a press outside it never drags it.
  scroll.set_enabled(false);
  // Pulls down 200 pixels, enough to bring the list back to 0 if the drag were taken, and lets go
  // so that the next press starts afresh.
  const auto drag_down = [this](float x) {
    in.touch_down(0, {x, 300});
    frames(1);
    in.touch_move(0, {x, 100});
    frames(1);
    in.touch_up(0);
    frames(1);
  };
  drag_down(640);
  EXPECT_FLOAT_EQ(scroll.scrolled(), 200);
  scroll.set_enabled(true);
  // x 100 is left of the view, which spans 540 to 740.
  drag_down(100);
  EXPECT_FLOAT_EQ(scroll.scrolled(), 200);
}

}  // namespace
}  // namespace pf
