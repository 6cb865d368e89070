// The panel and button effects: slides from each side and their restart mid-slide, the grow that
// plays once per scene, the delayed endless pulse, the endless blink, the wobbling glow, the press
// punch without the menu's click, the alpha fade and the grow-in that stops when switched off.
#include <gtest/gtest.h>

#include "menus/tween_effects.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

class TweenEffects : public pf::test::TestWorld {
 protected:
  // An object switched off while `add` sets its effect up, then switched on.
  template <class T, class Setup>
  T& enabled(const char* name, pf::Vec3 at, Setup setup) {
    // The position is set before the effect is switched on, since a slide takes the place it finds
    // then as its rest. The setup may change the transform too, which some tests use to show that
    // enabling resets the scale.
    Ref<SceneObject> o = SceneObject::create(name);
    o->transform().set_local_position(at);
    o->set_active(false);
    T& effect = o->add<T>();
    setup(effect);
    o->set_active(true);
    return effect;
  }
};

TEST_F(TweenEffects, MoveTweenAnimSlidesInFromTheSideItsModeNames) {
  struct Case {
    eMOVE_MODE mode;
    pf::Vec3 start;
  };
  // Each start is the rest position {2, 3, 0} moved by 1000 along one axis: Up gives y = 3 + 1000
  // = 1003, Left gives x = 2 - 1000 = -998.
  const Case cases[] = {
      {eMOVE_MODE::Up, {2, 1003, 0}},
      {eMOVE_MODE::Down, {2, -997, 0}},
      {eMOVE_MODE::Left, {-998, 3, 0}},
      {eMOVE_MODE::Right, {1002, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto& slide = enabled<MoveTweenAnim>("Panel", {2, 3, 0}, [&](MoveTweenAnim& m) {
      m._moveMode = c.mode;
      m.tweenType = "linear";
    });
    // No frame has run yet, so enabling itself has to put the panel at its start; otherwise it
    // would show at rest for a moment.
    EXPECT_EQ(slide.transform().local_position(), c.start);
    run_for(0.6);
    EXPECT_EQ(slide.transform().local_position(), (pf::Vec3{2, 3, 0}));
  }
}

TEST_F(TweenEffects, MoveTweenAnimSwitchedOffMidSlideStartsOverAndEndsAtRest) {
  // The mode is left at its default, which slides as Up does: y goes from 1003 down to 3.
  auto& slide =
      enabled<MoveTweenAnim>("Panel", {2, 3, 0}, [](MoveTweenAnim& m) { m.tweenType = "linear"; });
  run_for(0.25);
  const float halfway = slide.transform().local_position().y;
  EXPECT_GT(halfway, 3);
  EXPECT_LT(halfway, 1003);
  // The restart must use the remembered rest position, not the current one. Were the panel at y =
  // 503 and that taken as rest, it would start again from 1503 and stop at 503.
  slide.object().set_active(false);
  slide.object().set_active(true);
  EXPECT_EQ(slide.transform().local_position(), (pf::Vec3{2, 1003, 0}));
  run_for(0.6);
  EXPECT_EQ(slide.transform().local_position(), (pf::Vec3{2, 3, 0}));
}

// The second pass makes a new panel in the same scene and still expects its first grow to play, so
// Animcount belongs to each effect and is not shared between them.
TEST_F(TweenEffects, ScaleTweenAnimOncePerScenePlaysOnTheFirstEnablingOnly) {
  for (const bool once : {false, true}) {
    SCOPED_TRACE(once ? "once" : "every time");
    auto& grow = enabled<ScaleTweenAnim>(
        "Panel", {}, [&](ScaleTweenAnim& s) { s.IsAnimOncePerSceneActive = once; });
    EXPECT_EQ(grow.transform().local_scale(), (pf::Vec3{0, 0, 1}));
    run_for(0.6);
    EXPECT_EQ(grow.transform().local_scale(), (pf::Vec3{1, 1, 1}));
    grow.object().set_active(false);
    grow.object().set_active(true);
    // Without the flag the second enabling starts over from 0 and counts again; with it the panel
    // stays at full size and the count stays at 1.
    EXPECT_EQ(grow.transform().local_scale().x, once ? 1 : 0);
    EXPECT_EQ(grow.Animcount, once ? 1 : 2);
  }
}

TEST_F(TweenEffects, ButtonanimSwitchedOffStopsItsGrowAndPutsTheScaleBack) {
  // With no delay the grow is already under way at 0.2 s, so switching off has a running tween to
  // stop.
  auto& anim = enabled<Buttonanim>("Button", {}, [](Buttonanim& b) { b.delayvalue = 0; });
  run_for(0.2);
  EXPECT_TRUE(pf::tween::is_tweening(anim.object()));
  anim.object().set_active(false);
  EXPECT_FALSE(pf::tween::is_tweening(anim.object()));
  // The scale has to come back at once: with its tween gone, nothing else would bring a half-grown
  // button to full size.
  EXPECT_EQ(anim.transform().local_scale(), (pf::Vec3{1, 1, 1}));
}

TEST_F(TweenEffects, FadeEffectHandlerFadesTheGraphicsAlphaFromZeroToItsAmount) {
  Ref<SceneObject> o = SceneObject::create("Panel");
  o->set_active(false);
  auto& image = o->add<pf::UiImage>();
  // Opaque at first, so the alpha of 0 right after enabling can come only from the effect. The
  // green checked at the end shows that the fade leaves the colour itself alone.
  image.color = {0.2f, 0.4f, 0.6f, 1};
  auto& fade = o->add<FadeEffectHandler>();
  fade.fadeAmount = 0.8f;
  fade.fadeTime = 0.5f;
  o->set_active(true);
  EXPECT_EQ(image.color.a, 0);
  run_for(0.6);
  EXPECT_FLOAT_EQ(image.color.a, 0.8f);
  EXPECT_FLOAT_EQ(image.color.g, 0.4f);
}

TEST_F(TweenEffects, SetRenderQueueSetsAsManyMaterialsAsItHasQueues) {
  Ref<SceneObject> o = SceneObject::create("Mesh");
  auto& r = o->add<pf::MeshRenderer>();
  r.set_shared_materials(
      {pf::make_material("A", {}), pf::make_material("B", {}), pf::make_material("C", {})});
  auto& set = o->add<SetRenderQueue>();
  // Two queues for three materials: the third keeps the default queue. They are filled in after
  // the add to an active object, so the effect must not read them before its first frame.
  set.queues = {3000, 3100};
  frames(1);
  EXPECT_EQ(r.shared_material(0)->render_queue, 3000);
  EXPECT_EQ(r.shared_material(1)->render_queue, 3100);
  EXPECT_EQ(r.shared_material(2)->render_queue, pf::k_default_render_queue);
}

// The second enabling comes at 0.3 s, so its pulse is due at 0.8 s. At 0.7 s the first enabling's
// time, 0.5 s, has passed, and a delay left running from it would show up as a tween.
TEST_F(TweenEffects, LoopScaleTweenAnimPulsesOnceADelayAfterTheLastEnabling) {
  auto& pulse = enabled<LoopScaleTweenAnim>("Button", {}, [](LoopScaleTweenAnim& l) {
    l._delay = 0.5f;
    // Not 1, so that the check below shows enabling resets the scale.
    l.transform().set_local_scale({2, 2, 2});
  });
  EXPECT_EQ(pulse.transform().local_scale(), (pf::Vec3{1, 1, 1}));
  run_for(0.3);
  pulse.object().set_active(false);
  pulse.object().set_active(true);
  run_for(0.4);  // past the first enabling's delay, short of the second's
  EXPECT_FALSE(pf::tween::is_tweening(pulse.object()));
  run_for(0.1);
  ASSERT_TRUE(pf::tween::is_tweening(pulse.object()));
  // Linear, 0.5 s each way between 1 and 1.1, for as long as it lives.
  const struct {
    // Counted from the step before, not from the start: the checks fall at 0.25, 0.5, 0.75, 1 and
    // 1.5 s, the last being the peak of the second pulse.
    double after_s;
    float scale;
  } steps[] = {{0.25, 1.05f}, {0.25, 1.1f}, {0.25, 1.05f}, {0.25, 1.0f}, {0.5, 1.1f}};
  for (const auto& step : steps) {
    run_for(step.after_s);
    // The scale moves 0.1 in 0.5 s, so 0.01 allows for 0.05 s of frame timing.
    EXPECT_NEAR(pulse.transform().local_scale().x, step.scale, 0.01f);
    EXPECT_NEAR(pulse.transform().local_scale().y, step.scale, 0.01f);
    EXPECT_EQ(pulse.transform().local_scale().z, 1);
  }
}

TEST_F(TweenEffects, TweenTextureBlinksItsGraphicOffAndOnForever) {
  Ref<SceneObject> o = SceneObject::create("Offer");
  o->transform().set_position({0, 2, 0});
  auto& text = o->add<pf::UiText>();
  auto& blink = o->add<tweenTexture>();
  frames(1);
  EXPECT_EQ(tweenTexture::mee.get(), &blink);
  EXPECT_FLOAT_EQ(blink.actualPos, 2);
  EXPECT_FLOAT_EQ(blink.moveto, 2 - 0.04f);
  // It goes fully off and fully on again and again, for as long as it lives.
  int offs = 0, ons = 0;
  // Remembers which end was reached last, so several frames near 0 count as one blink, and a fade
  // that turns back halfway counts as none.
  bool off = false;
  for (int frame = 0; frame < 180; ++frame) {
    frames(1);
    if (!off && text.color.a < 0.01f) {
      off = true;
      ++offs;
    } else if (off && text.color.a > 0.99f) {
      off = false;
      ++ons;
    }
  }
  EXPECT_GE(offs, 4);
  EXPECT_GE(ons, 4);
}

TEST_F(TweenEffects, PingpongShrinksFadesInAndKeepsWobbling) {
  Ref<SceneObject> o = SceneObject::create("Glow");
  auto& image = o->add<pf::UiImage>();
  image.color.a = 0;
  o->add<Pingpong>();
  frames(1);
  run_for(0.5);
  // The shrink goes past zero, so the glow ends up small and mirrored on both axes.
  EXPECT_NEAR(o->transform().local_scale().x, -0.08f, 1e-3f);
  EXPECT_NEAR(o->transform().local_scale().y, -0.04f, 1e-3f);
  EXPECT_FLOAT_EQ(image.color.a, 1);
  // A new two-second wobble starts every second, towards nothing and back towards the first.
  for (int second = 1; second <= 6; ++second) {
    // Six seconds outlast any single two-second wobble, so a tween still running at every check
    // means new ones keep starting.
    run_for(1);
    EXPECT_TRUE(pf::tween::is_tweening(*o)) << second;
  }
}

TEST_F(TweenEffects, ButtonsoundscriptWithoutTheMenuPunchesAndSettlesBack) {
  auto& press = enabled<Buttonsoundscript>("Button", {}, [](Buttonsoundscript& b) {
    b.Scalevaluenew = 0.3f;
    b.transform().set_local_scale({2, 2, 2});
  });
  EXPECT_EQ(press.transform().local_scale(), (pf::Vec3{1, 1, 1}));
  // Called directly, with no menu in the scene: the punch must not depend on one being there.
  press.on_pointer_down();
  run_for(0.03);
  // Taken mid-punch, where the scale may be above or below 1, so the check asks just for a
  // difference.
  EXPECT_NE(press.transform().local_scale().x, 1);
  EXPECT_EQ(press.transform().local_scale().z, 1);
  run_for(0.2);
  EXPECT_EQ(press.transform().local_scale(), (pf::Vec3{1, 1, 1}));
}

}  // namespace
