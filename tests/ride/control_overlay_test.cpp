// The control overlay: buttons shown and the lean stick hidden in the button mode, a held button
// swells and goes back to its resting size on release, and a lifted overlay element stays put.
#include "ride/control_overlay.hpp"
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
