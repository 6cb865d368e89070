// The scenery recyclers and the self-hiding object: the leapfrog of two background blocks on one
// marker distance, the wrapping row (also shorter than eight), the menu ride's roads jumping
// back, and a self-hiding object switched on twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "tests/support/test_world.hpp"
#include "track/scenery_recyclers.hpp"
#include "track/small_scenery.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;

class SceneryTest : public pf::test::TestWorld {
 protected:
  Ref<SceneObject> at(const char* name, Vec3 p) {
    Ref<SceneObject> o = SceneObject::create(name);
    o->transform().set_position(p);
    return o;
  }
};

struct LeapCase {
  float defference1;
  float s1, s2;  // the blocks' x after the frame
};

// Block 1 at x 0, block 2 at 91 (y 3, z 20), the marker 5 m into block 1, the camera moved so
// that the marker stands `defference1` ahead of it.
TEST_F(SceneryTest, BlocksLeapfrogOnTheMarkersDistanceAheadOfTheCamera) {
  const std::vector<LeapCase> cases{
      {25, 0, 91},       // between 20 and 30: nothing moves
      {40, 0, -91},      // block 2 goes behind block 1
      {120, -182, -91},  // both jump back in one frame, block 1 past block 2's new x
      {10, 0, 91},       // block 2 in front
      {-70, 182, 91},    // both jump forward
  };
  for (const LeapCase& c : cases) {
    SCOPED_TRACE(c.defference1);
    Ref<SceneObject> cam = at("Main Camera", {5 - c.defference1, 0, -10});
    cam->set_tag("MainCamera");
    cam->add<pf::Camera>();
    Ref<SceneObject> b1 = at("Scenario1", {0, 0, 20});
    Ref<SceneObject> b2 = at("Scenario2", {91, 3, 20});
    Ref<SceneObject> marker = SceneObject::create("Marker", &b1->transform());
    marker->transform().set_local_position({5, 0, 0});
    auto& rec = at("Scenario", {})->add<ScenarioCamTrigger>();
    rec.scenario1 = b1;
    rec.scenario2 = b2;
    rec.scenario1Trigger = marker;
    frames(1);
    EXPECT_FLOAT_EQ(rec.defference1, c.defference1);
    EXPECT_FLOAT_EQ(b1->transform().position().x, c.s1);
    EXPECT_FLOAT_EQ(b2->transform().position().x, c.s2);
    EXPECT_FLOAT_EQ(b2->transform().position().y, 3);  // y and z stay as they were
    EXPECT_FLOAT_EQ(b2->transform().position().z, 20);
    rec.ResetScenarios();
    EXPECT_EQ(b1->transform().position(), (Vec3{0, 0, 20}));
    EXPECT_EQ(b2->transform().position(), (Vec3{91, 3, 20}));
    for (auto* o : {&cam, &b1, &b2}) SceneObject::destroy(**o);
    SceneObject::destroy(rec.object());
    frames(1);
  }
}

// Each object drifts 0.5 m a frame along its own x; one of the first eight that passes -400.292
// is put at 882.4983 in the same frame (by a later object's turn) or at the start of the next.
// A ninth never wraps, and a row of three wraps the three it has.
TEST_F(SceneryTest, RowDriftsLeftAndWrapsItsFirstEightObjects) {
  for (size_t count : {size_t{9}, size_t{3}}) {
    SCOPED_TRACE(count);
    auto& row = at("Row", {})->add<LoopTrack>();
    std::vector<Ref<SceneObject>> objects;
    for (size_t i = 0; i < count; ++i) {
      objects.push_back(at("Cloud", {-399.9f - 0.01f * static_cast<float>(i), 7, 150}));
      row.Objects.emplace_back(&objects.back()->transform());
    }
    const size_t wrapped = std::min(count, LoopTrack::k_wrapped);
    frames(1);
    for (size_t i = 0; i + 1 < wrapped; ++i)
      EXPECT_FLOAT_EQ(objects[i]->transform().position().x, 882.4983f) << i;
    if (wrapped == count) {  // the last one moved after every test of this frame
      EXPECT_NEAR(objects[count - 1]->transform().position().x,
                  -400.4f - 0.01f * static_cast<float>(count - 1), 1e-3f);
    }
    frames(1);
    for (size_t i = 0; i < wrapped; ++i) {
      const Vec3 p = objects[i]->transform().position();
      EXPECT_NEAR(p.x, 881.9983f, 1e-3f) << i;
      EXPECT_FLOAT_EQ(p.y, 7);
      EXPECT_FLOAT_EQ(p.z, 150);
    }
    if (count > LoopTrack::k_wrapped) {
      EXPECT_NEAR(objects[8]->transform().position().x, -400.98f, 1e-3f);
    }
    SceneObject::destroy(row.object());
    for (Ref<SceneObject>& o : objects) SceneObject::destroy(*o);
    frames(1);
  }
}

// A row object carried past the edge by another one's step (its parent) wraps at that object's
// next test in the same frame, as one that stepped past by itself does.
TEST_F(SceneryTest, RowObjectCarriedPastTheEdgeByItsParentWrapsInTheSameFrame) {
  auto& row = at("Row", {})->add<LoopTrack>();
  Ref<SceneObject> parent = at("Carrier", {0, 7, 150});
  Ref<SceneObject> child = SceneObject::create("Cloud", &parent->transform());
  child->transform().set_local_position({-400.0f, 0, 0});
  Ref<SceneObject> far = at("Far", {100, 0, 0});
  for (SceneObject* o : {parent.get(), child.get(), far.get()})
    row.Objects.emplace_back(&o->transform());
  frames(1);
  // Carried to -400.5 by the parent's step, put at 882.4983 at its own turn, then stepped.
  EXPECT_NEAR(child->transform().position().x, 881.9983f, 1e-3f);
  EXPECT_FLOAT_EQ(parent->transform().position().x, -0.5f);
  SceneObject::destroy(row.object());
  for (Ref<SceneObject>* o : {&child, &parent, &far}) SceneObject::destroy(**o);
  frames(1);
}

// Road 2 carried past 447.2114 goes back to z 0 in line with road 1 in the same frame; road 1
// there goes to z 0, and far behind it comes on one unit a frame.
TEST_F(SceneryTest, CartRideRoadsJumpBackToTheStartOfTheRide) {
  Ref<SceneObject> road1 = at("Road1", {4, 0, 447.3f});
  Ref<SceneObject> road2 = at("Road2", {-2, 1, 446.5f});
  auto& ride = at("Ride", {})->add<menuCartRide>();
  ride.mainRoad1 = road1;
  ride.mainRoad2 = road2;
  frames(1);
  EXPECT_EQ(road1->transform().position(), (Vec3{4, 0, 0}));
  EXPECT_EQ(road2->transform().position(), (Vec3{4, 1, 0}));
  frames(1);
  EXPECT_EQ(road1->transform().position(), (Vec3{4, 0, 0}));  // road 1 stays
  EXPECT_EQ(road2->transform().position(), (Vec3{4, 1, 1}));
  road1->transform().set_position({4, 0, -3200});
  frames(1);
  EXPECT_FLOAT_EQ(road1->transform().position().z, -3199);
}

// Each switch-on gives the object its full time: a switch-off left pending by an earlier one
// does not hide it early.
TEST_F(SceneryTest, SelfHidingObjectSwitchedOnTwiceStaysItsTimeAfterTheSecond) {
  Ref<SceneObject> o = at("Flash", {});
  o->set_active(false);
  auto& d = o->add<Disableit>();
  d.Timevalue = 1;
  d.CheckPos = true;
  d.pos = {1, 2, 0};
  o->set_active(true);
  EXPECT_EQ(o->transform().local_position(), (Vec3{1, 2, 0}));
  run_for(0.5);
  o->set_active(false);
  o->set_active(true);  // 0.5 s in: hidden at 1.5 s, not at 1 s
  run_for(0.75);
  EXPECT_TRUE(o->active_self());
  run_for(0.4);
  EXPECT_FALSE(o->active_self());
  o->set_active(true);
  run_for(0.5);
  EXPECT_TRUE(o->active_self()) << "no stale switch-off is left";
  run_for(0.6);
  EXPECT_FALSE(o->active_self());
}

}  // namespace
