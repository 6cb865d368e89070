// The chapter page: locks from the stored number of open chapters, the layout, drags with their
// tap test, the strip's limits and the per-frame coasting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "legacy/chapterselection.hpp"
#include "platform/storage/store.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

class ChapterTest : public LegacyTest {
 protected:
  // The page with its 16 icons and 15 locks, the strip at x 0; runs its first frame.
  Chapterselection& make(std::optional<int> open) {
    if (open) pf::store::set_int("archerylocks", *open);
    for (int i = 1; i <= 16; ++i) {
      pf::SceneObject::create("icon" + std::to_string(i))->add<pf::ScreenTexture>();
      if (i > 1) pf::SceneObject::create("lock" + std::to_string(i))->add<pf::ScreenTexture>();
    }
    pf::Ref<pf::SceneObject> strip = pf::SceneObject::create("Strip");
    auto& page = strip->add<Chapterselection>();
    page.sliderpage = strip;
    frames(1);
    return page;
  }
  static std::string shown_locks() {
    std::string s;
    for (int i = 2; i <= 16; ++i)
      s += pf::SceneObject::find("lock" + std::to_string(i)) ? 'L' : '.';
    return s;
  }
  void clear() {
    for (const pf::Ref<pf::SceneObject>& o : pf::SceneObject::all_active())
      if (o && !o->parent()) pf::SceneObject::destroy(*o);
    frames(1);
  }
  float strip_x(const Chapterselection& p) const { return p.sliderpage->transform().position().x; }
};

TEST_F(ChapterTest, StoredOpenChaptersDecideTheLocks) {
  struct Case {
    std::optional<int> open;
    const char* locks;  // chapters 2 to 16
  };
  const Case cases[] = {
      {5, "....LLLLLLLLLLL"},  {16, "..............."},
      {1, "LLLLLLLLLLLLLLL"},  {std::nullopt, "LLLLLLLLLLLLLLL"},
      {0, "LLLLLLLLLLLLLLL"},  {17, "LLLLLLLLLLLLLLL"},
      {-3, "LLLLLLLLLLLLLLL"},
  };
  for (const Case& c : cases) {
    clear();
    legacy::reset_run_state();
    pf::store::set_int("archerylocks", -100);  // out of range: as if absent
    make(c.open);
    EXPECT_EQ(shown_locks(), c.locks) << (c.open ? std::to_string(*c.open) : "absent");
  }
  // The table is kept for the run: a page read with 0 after one with 5 still shows 5.
  clear();
  legacy::reset_run_state();
  make(5);
  clear();
  make(0);
  EXPECT_EQ(shown_locks(), "....LLLLLLLLLLL");
}

TEST_F(ChapterTest, IconsAreLaidOutOnTheStripAndTheStripJumpsInsideItsLimits) {
  Chapterselection& p = make(std::nullopt);
  EXPECT_FLOAT_EQ(strip_x(p), -0.013f);  // placed at 0, clamped at the first frame
  EXPECT_EQ(p.icon[2]->inset, (pf::Rect{0, 0, 256, 256}));
  EXPECT_NEAR(p.icon[2]->transform().position().x, 0.49f - 0.013f, 1e-6);
  EXPECT_EQ(p.icon[2]->object().parent(), &p.sliderpage.get()->transform().object());
  EXPECT_NEAR(p.lock[2]->inset.w, 102.4f, 1e-4);
  EXPECT_NEAR(p.lock[2]->inset.h, 153.6f, 1e-4);
  EXPECT_NEAR(p.lock[2]->transform().position().y, 0, 1e-6);
}

TEST_F(ChapterTest, DragsMoveTheStripSlowMovesStayTapsAndReleasesCoast) {
  Chapterselection& p = make(std::nullopt);
  // A press on icon 2 (in the drag band) records it; 4 pixels a frame keeps it a tap.
  const pf::Vec2 on_icon2{0.3f * 1280 + 50, 0.29f * 720 + 50};
  in.mouse_down(on_icon2);
  frames(1);
  EXPECT_TRUE(p.mousedown);
  EXPECT_EQ(p.clickedon, "icon2");
  pf::Vec2 at = on_icon2;
  for (int i = 0; i < 10; ++i) {
    at.x -= 4;
    in.mouse_move(at);
    frames(1);
  }
  EXPECT_TRUE(p.directclick);
  EXPECT_NEAR(strip_x(p), -0.013f - 0.04f, 1e-5);
  for (int i = 0; i < 3; ++i) {
    at.x -= 30;
    in.mouse_move(at);
    frames(1);
  }
  EXPECT_FALSE(p.directclick);
  at.x -= 30;
  in.mouse_up(at);
  frames(1);  // the release frame still follows the pointer
  EXPECT_EQ(p.clickedon, "none");
  EXPECT_FALSE(p.mousedown);
  const float released = strip_x(p);
  frames(1);
  EXPECT_NEAR(strip_x(p), released - 0.03f * 0.9f, 1e-5);
  frames(1);
  EXPECT_NEAR(p.outspeed, -0.03f * 0.81f, 1e-6);
  for (int i = 0; i < 300; ++i) frames(1);
  EXPECT_GE(strip_x(p), Chapterselection::k_min_x);

  // A long fast drag stops at the far limit; a press outside the band drags nothing.
  in.mouse_down({1200, 360});
  frames(1);
  for (int i = 0; i < 25; ++i) {
    in.mouse_move({1200.0f - 120.0f * static_cast<float>(i + 1), 360});
    frames(1);
  }
  EXPECT_FLOAT_EQ(strip_x(p), Chapterselection::k_min_x);
  in.mouse_up({0, 360});
  frames(30);
  in.mouse_down({600, 100});
  frames(1);
  EXPECT_FALSE(p.mousedown);
  in.mouse_up({600, 100});
  frames(1);
}

}  // namespace
}  // namespace legacy::test
