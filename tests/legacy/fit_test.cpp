// Screen-texture fitting: backgrounds cover the screen, the rest scale with its width, centred
// under FixItFit and anchored under FindAndFit; fittext's renaming.
#include <gtest/gtest.h>

#include <string>

#include "legacy/fix_it_fit.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

// Each test gets its own engine, so objects from one never meet another's. element() puts a
// texture with a known inset on a new object, and the tests check how that inset is rewritten.
class FitTest : public LegacyTest {
 protected:
  pf::ScreenTexture& element(const char* name, pf::Transform* parent, pf::Rect inset,
                             const char* tag = "Untagged") {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::create(name, parent);
    o->set_tag(tag);
    auto& t = o->add<pf::ScreenTexture>();
    t.inset = inset;
    return t;
  }
};

TEST_F(FitTest, BackgroundsCoverTheScreenAndTheRestFollowItsWidth) {
  struct Case {
    int w, h;
    pf::Rect bg, box;
  };
  // The reference width is 1280: at 1281 the box grows to 200 * 1281 / 1280 = 200.15625 and starts
  // at minus half of that, while the background's offset stays whole, 1281 / 2 = 640. At 640 x 480
  // the box is halved by width alone.
  const Case cases[] = {
      {1281, 721, {-640, -360, 1281, 721}, {-100.078125f, -50.0390625f, 200.15625f, 100.078125f}},
      {1920, 1080, {-960, -540, 1920, 1080}, {-150, -75, 300, 150}},
      {1280, 720, {-640, -360, 1280, 720}, {-100, -50, 200, 100}},
      {640, 480, {-320, -240, 640, 480}, {-50, -25, 100, 50}},
  };
  for (const Case& c : cases) {
    in.set_screen_size(c.w, c.h);
    pf::Ref<pf::SceneObject> root = pf::SceneObject::create("Menu");
    pf::ScreenTexture& bg = element("Back", &root->transform(), {1, 2, 3, 4}, "bg");
    pf::ScreenTexture& box = element("Box", &root->transform(), {7, 7, 200, 100});
    root->add<FixItFit>().verticalslider = root;
    frames(1);
    EXPECT_EQ(bg.inset, c.bg) << c.w;
    EXPECT_NEAR(box.inset.x, c.box.x, 1e-3) << c.w;
    EXPECT_NEAR(box.inset.y, c.box.y, 1e-3) << c.w;
    EXPECT_NEAR(box.inset.w, c.box.w, 1e-3) << c.w;
    EXPECT_NEAR(box.inset.h, c.box.h, 1e-3) << c.w;
    // The frame after this completes the removal, so the next size starts without the old menu.
    pf::SceneObject::destroy(*root);
    frames(1);
  }
}

TEST_F(FitTest, FindAndFitAnchorsAndFittextNamesItselfAfterItsBar) {
  in.set_screen_size(1920, 1080);
  element("Play", nullptr, {5, 5, 200, 100});
  // 1920 / 1280 = 1.5 turns 200 x 100 into 300 x 150, and the 5, 5 offset gives way to 0, 0,
  // without a frame having to run.
  EXPECT_EQ(GUIItils::FindAndFit("Play")->inset, (pf::Rect{0, 0, 300, 150}));
  EXPECT_FALSE(GUIItils::FindAndFit("Nothing"));

  pf::Ref<pf::SceneObject> bar = pf::SceneObject::create("Bar");
  pf::Ref<pf::SceneObject> complete = pf::SceneObject::create("NewLevelComplete");
  struct Case {
    pf::Transform* parent;
    const char* named;
  };
  // Under Bar the name becomes Back + a_ + Bar; a parent called NewLevelComplete, or none, leaves
  // it unchanged.
  const Case cases[] = {
      {&bar->transform(), "Backa_Bar"}, {&complete->transform(), "Back"}, {nullptr, "Back"}};
  for (const Case& c : cases) {
    pf::ScreenTexture& t = element("Back", c.parent, {0, 0, 128, 64});
    auto& fit = t.object().add<fittext>();
    frames(1);
    EXPECT_EQ(t.object().name(), c.named);
    EXPECT_EQ(fit.aa.get(), &t);
    EXPECT_EQ(t.inset, (pf::Rect{0, 0, 192, 96}));
    pf::SceneObject::destroy(t.object());
    frames(1);
  }
}

}  // namespace
}  // namespace legacy::test
