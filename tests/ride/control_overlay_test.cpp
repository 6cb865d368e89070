// The control overlay: buttons shown and the lean stick hidden in the button mode, a held button
// swells and goes back to its resting size on release, and a lifted overlay element stays put.
#include "ride/control_overlay.hpp"

#include <cmath>
#include <utility>

#include "menus/ui_resolution_set.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/named_targets.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

using Overlay = ride_test::RideTest;

TEST_F(Overlay, ButtonsSwellWhileHeldAndTheStickStaysHidden) {
  pf::Ref<pf::SceneObject> overlay = pf::res::create("UICamera(Controls)");
  frames(1);
  EXPECT_FALSE(pf::SceneObject::find("LeanJoyStick"));
  pf::Ref<pf::SceneObject> button = pf::SceneObject::find("ForwardInput");
  ASSERT_TRUE(button);
  auto& input = engine.system<pf::Input>();
  input.touch_down(0, *pf::named_target_pixel("ForwardInput"));
  frames(1);
  EXPECT_EQ(button->transform().local_scale(), (pf::Vec3{1.5f, 1.5f, 1.5f}));
  input.touch_up(0);
  frames(1);
  EXPECT_EQ(button->transform().local_scale(), (pf::Vec3{1.75f, 1.75f, 1.75f}));
}

// Laid out for 16:9, the pads keep their share of the width on a 4:3 or a 21:9 screen, so they
// stay on the screen and at its edges.
TEST_F(Overlay, PadsFollowTheScreensAspectToItsEdges) {
  struct Case {
    int width_px;
    float multiplier;  // the screen's aspect over 16:9, each to 3 decimals
  };
  for (const Case c : {Case{480, 1.333f / 1.778f}, Case{840, 2.333f / 1.778f}}) {
    SCOPED_TRACE(c.width_px);
    engine.system<pf::Input>().set_screen_size(c.width_px, 360);
    pf::Ref<pf::SceneObject> overlay = pf::res::create("UICamera(Controls)");
    frames(1);
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, c.multiplier);
    const float half_width = 5.0f * c.width_px / 360;  // world units seen either side
    for (const auto& [name, x] :
         {std::pair{"ForwardInput", 7.4f}, std::pair{"LeftLean", -7.4f},
          std::pair{"BackwardInput", 5.0f}, std::pair{"RightLean", -5.0f}}) {
      SCOPED_TRACE(name);
      pf::Ref<pf::SceneObject> pad = pf::SceneObject::find(name);
      ASSERT_TRUE(pad);
      EXPECT_NEAR(pad->transform().position().x, x * c.multiplier, 1e-4f);
      EXPECT_LT(std::abs(pad->transform().position().x) + 0.875f, half_width);
      EXPECT_TRUE(pf::named_target_pixel(name));
    }
    pf::SceneObject::destroy(*overlay);
    frames(1);
  }
}

TEST_F(Overlay, DetachedElementKeepsItsPlaceWhenTheParentMoves) {
  pf::Ref<pf::SceneObject> parent = pf::SceneObject::create("Parent");
  parent->transform().set_position({3, 0, 0});
  pf::Ref<pf::SceneObject> child = pf::SceneObject::create("Child", &parent->transform());
  child->transform().set_local_position({1, 0, 0});
  child->add<TargetPlayerForControls>();
  frames(1);
  parent->transform().set_position({10, 0, 0});
  EXPECT_EQ(child->transform().position(), (pf::Vec3{4, 0, 0}));
}

}  // namespace
