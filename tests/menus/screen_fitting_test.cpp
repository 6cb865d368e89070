// Screen fitting: the rounded aspect ratios, the published ratio, the per-object corrections,
// and the cases that must leave everything alone.
#include <gtest/gtest.h>

#include "menus/ui_resolution_set.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/quat.hpp"
#include "platform/render/camera.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// Multiplier is static and outlives a scene, so the fixture zeroes it before and after each test.
// Zero stands for "no fitting yet": AdjustToScreenFollowsTheRatioAndStaysPutBeforeAnyFitting
// relies on it. isDefaultResolution is not reset, so a test may read it only after a fit that went
// through.
class ScreenFitting : public pf::test::TestWorld {
 protected:
  ScreenFitting() { UIResolutionSet::Multiplier = 0; }
  ~ScreenFitting() override { UIResolutionSet::Multiplier = 0; }

  // The fitter finds its camera by the MainCamera tag, so this must run before fit() in a test
  // that expects a correction.
  pf::Camera& camera(float aspect, bool orthographic = true) {
    Ref<SceneObject> o = SceneObject::create("Main Camera");
    o->set_tag("MainCamera");
    auto& cam = o->add<pf::Camera>();
    cam.orthographic = orthographic;
    cam.set_aspect(aspect);
    return cam;
  }
  // A fitter with one entry for `target`, created (and so run) at once.
  UIResolutionSet& fit(pf::Vec2 design, ObjectCustom entry) {
    Ref<SceneObject> o = SceneObject::create("Fitter");
    // Switched off while the fields are filled in: switching it on runs the fitting at once,
    // without a frame, and it needs the design size and the entry by then.
    o->set_active(false);
    auto& f = o->add<UIResolutionSet>();
    f.DefaultRes = design;
    f.UIObjects = {entry};
    o->set_active(true);
    return f;
  }
  Ref<SceneObject> at(pf::Vec3 p) {
    Ref<SceneObject> o = SceneObject::create("Target");
    o->transform().set_position(p);
    return o;
  }
};

TEST(ScreenFittingRatio, RoundsToThreeDecimalsWithTiesToEven) {
  EXPECT_FLOAT_EQ(UIResolutionSet::RoundRatio(16.0 / 9.0), 1.778f);
  EXPECT_FLOAT_EQ(UIResolutionSet::RoundRatio(4.0 / 3.0), 1.333f);
  EXPECT_FLOAT_EQ(UIResolutionSet::RoundRatio(1.0625), 1.062f);  // exact tie: down to even
  EXPECT_FLOAT_EQ(UIResolutionSet::RoundRatio(1.1875), 1.188f);  // exact tie: up to even
}

TEST_F(ScreenFitting, CorrectsTheListedAxesByTheRatioOfTheAspects) {
  struct Case {
    const char* name;
    TransformProperty property;
    Direction direction;
    float multiply;
    pf::Vec3 from, to;
  };
  // The design is 2:1 and the screen 1.5:1, so the ratio is 1.5 / 2 = 0.75 and 4 becomes 3. A
  // multiply of 0.25 comes off the ratio: 4 * (0.75 - 0.25) = 2. Axes outside the direction keep
  // their value.
  const Case cases[] = {
      {"x scaled", TransformProperty::POSITION, Direction::X, 0, {4, 2, 1}, {3, 2, 1}},
      {"x scaled less", TransformProperty::POSITION, Direction::X, 0.25f, {4, 2, 1}, {2, 2, 1}},
      {"x and y", TransformProperty::POSITION, Direction::XY, 0, {4, 2, 1}, {3, 1.5f, 1}},
      {"scale xyz", TransformProperty::SCALE, Direction::XYZ, 0, {4, 4, 4}, {3, 3, 3}},
      {"rotation z, degrees", TransformProperty::ROTATION, Direction::Z, 0, {0, 0, 40}, {0, 0, 30}},
  };
  camera(1.5f);  // a 3:2 screen
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own target and fitter, so no target is corrected twice although the
    // objects of earlier cases stay in the scene.
    Ref<SceneObject> target = at({});
    if (c.property == TransformProperty::SCALE) target->transform().set_local_scale(c.from);
    if (c.property == TransformProperty::POSITION) target->transform().set_position(c.from);
    if (c.property == TransformProperty::ROTATION)
      target->transform().set_local_rotation(pf::from_euler_deg(c.from));
    fit({2, 1}, {target, c.property, c.direction, c.multiply});
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 0.75f);
    EXPECT_FALSE(UIResolutionSet::isDefaultResolution);
    const pf::Vec3 got = c.property == TransformProperty::SCALE ? target->transform().local_scale()
                         : c.property == TransformProperty::POSITION
                             ? target->transform().position()
                             : pf::to_euler_deg(target->transform().local_rotation());
    EXPECT_NEAR(got.x, c.to.x, 1e-4f);
    EXPECT_NEAR(got.y, c.to.y, 1e-4f);
    // Looser than x and y because the rotation case reads its z back through a quaternion.
    EXPECT_NEAR(got.z, c.to.z, 1e-3f);
  }
}

// 1280 / 720 and 16 / 9 both round to 1.778, so the ratio is 1 and the position can be compared
// exactly.
TEST_F(ScreenFitting, TheDesignAspectLeavesEverythingWhereItIs) {
  camera(16.0f / 9);
  Ref<SceneObject> target = at({4, 2, 0});
  fit({1280, 720}, {target, TransformProperty::POSITION, Direction::X, 0});
  EXPECT_TRUE(UIResolutionSet::isDefaultResolution);
  EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 1);
  EXPECT_EQ(target->transform().position(), (pf::Vec3{4, 2, 0}));
}

TEST_F(ScreenFitting, NoCameraAPerspectiveCameraOrNoDesignHeightChangeNothing) {
  // A fit that went through would store 1.5 / 2 = 0.75 here, so finding 0.5 at the end shows that
  // all three attempts left it alone.
  UIResolutionSet::Multiplier = 0.5f;  // from an earlier scene
  Ref<SceneObject> target = at({4, 2, 0});
  const ObjectCustom entry{target, TransformProperty::POSITION, Direction::X, 0};
  {
    pf::test::LogTap log;
    // This attempt has to come first: the cameras made below stay in the scene with the tag.
    fit({2, 1}, entry);
    EXPECT_TRUE(log.contains("No Camera found with the tag MainCamera"));
  }
  {
    pf::test::LogTap log;
    camera(1.5f, false);
    fit({2, 1}, entry);
    EXPECT_TRUE(log.contains("It works for only OrthoGraphic Cameras"));
  }
  {
    pf::test::LogTap log;
    camera(1.5f);
    fit({2, 0}, entry);
    EXPECT_TRUE(log.contains("design height is 0"));
  }
  EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 0.5f);
  EXPECT_EQ(target->transform().position(), (pf::Vec3{4, 2, 0}));
}

TEST_F(ScreenFitting, AdjustToScreenFollowsTheRatioAndStaysPutBeforeAnyFitting) {
  Ref<SceneObject> early = at({4, 2, 0});
  early->add<adjustToScreen>();
  frames(1);
  EXPECT_EQ(early->transform().position(), (pf::Vec3{4, 2, 0}));

  // Set by hand: adjustToScreen reads the static ratio and needs no fitter in the scene. Position
  // x becomes 4 * 0.75 = 3 while y stays.
  UIResolutionSet::Multiplier = 0.75f;
  Ref<SceneObject> late = at({4, 2, 0});
  late->add<adjustToScreen>().scalexy = true;
  frames(1);
  EXPECT_EQ(late->transform().position(), (pf::Vec3{3, 2, 0}));
  EXPECT_EQ(late->transform().local_scale(), (pf::Vec3{0.75f, 0.75f, 1}));
}

}  // namespace
