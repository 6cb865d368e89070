// Page clips: a trigger plays its clip in game time from the page's rest position, a new
// trigger replaces the running clip, and the clip's end state stays.
#include "platform/ui/animation.hpp"
#include "platform/core/time.hpp"
#include "platform/render/animator.hpp"
#include "tests/ui/ui_test_support.hpp"

namespace pf::test {
namespace {

class ClipTest : public UiTest {
 protected:
  SceneObject* page = nullptr;
  Animator* anim = nullptr;

  ClipTest() {
    engine.system<ClipPlayer>();
    add_clip(AnimationClip("Clips/SlideIn", {{ClipProperty::OffsetX, {{0, 1280}, {0.5f, 0}}}}));
    add_clip(AnimationClip("Clips/FadeOut", {{ClipProperty::Alpha, {{0, 1}, {1, 0}}}}));
    SceneObject& canvas = make_canvas("Canvas");
    page = &make_image("Page", canvas, {0.5f, 0.5f}, {400, 300}, {20, 0});
    anim = &page->add<Animator>();
    anim->trigger_clips = {{"Setin", "Clips/SlideIn"}, {"Setout", "Clips/FadeOut"}};
  }
  float x() const { return page->get<UiRect>()->position.x; }
  float alpha() const { return page->get<UiImage>()->displayed_color().a; }
};

TEST_F(ClipTest, SetinSlidesThePageInToItsRestInHalfASecond) {
  frames(1);
  anim->set_trigger("Setin");
  frames(1);
  EXPECT_FLOAT_EQ(x(), 20 + 1280);  // the clip starts off to the right
  run_for(0.25);
  EXPECT_NEAR(x(), 20 + 640, 1280.0f / 30 + 1);
  run_for(0.4);
  EXPECT_FLOAT_EQ(x(), 20);
  EXPECT_TRUE(anim->playing_clip.empty());
  EXPECT_FALSE(anim->trigger_pending("Setin"));
}

TEST_F(ClipTest, ANewTriggerReplacesTheRunningClipAndTheEndStateStays) {
  frames(1);
  anim->set_trigger("Setin");
  run_for(0.2);
  anim->set_trigger("Setout");
  run_for(1.2);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_EQ(anim->playing_clip, "");
}

TEST_F(ClipTest, ClipsRunInGameTime) {
  frames(1);
  time::set_scale(0);
  anim->set_trigger("Setout");
  run_for(2);
  EXPECT_FLOAT_EQ(alpha(), 1);
  time::set_scale(1);
  run_for(1.1);
  EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(ClipTest, TriggersWithoutAClipStayForTheGame) {
  frames(1);
  anim->set_trigger("Jump");
  frames(2);
  EXPECT_TRUE(anim->trigger_pending("Jump"));
}

}  // namespace
}  // namespace pf::test
