// The bike rig on edge-chain ground: rolling, ground rays, and repeatable runs.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "content/demo/wheel_rig.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace pf {
namespace {

using content::demo::k_wheel_radius;

// Counts frames, not physics steps. A frame may run no step at all, so a count passed here is
// settling time and not an exact amount of simulated motion.
void run_frames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.step_frame();
}

Vec2 pos2(const Ref<SceneObject>& o) {
  return to_vec2(o->transform().position());
}

TEST(BikeRig, RollsDownASlopeGivenLeftToRight) {
  Engine engine;
  // 1 in 4 downhill to the right; content lists the points left to right.
  content::demo::build_ground({{-40, 10}, {40, -10}});
  // The ground line passes through (0, 0), so a rig placed at y = 1 starts above it and drops on.
  content::demo::Rig bike = content::demo::build_rig({0, 1.0f});
  ASSERT_TRUE(bike.rear_joint->in_world());
  ASSERT_TRUE(bike.front_joint->in_world());
  EXPECT_NEAR(bike.body_rb->mass(), 200, 1e-3);
  const Vec2 start = pos2(bike.body);

  engine.run_for(3.0);

  const Vec2 end = pos2(bike.body);
  // The two bounds belong together: on a 1 in 4 slope, 2 units to the right lower the ground by 2
  // / 4 = 0.5.
  EXPECT_GT(end.x, start.x + 2);
  EXPECT_LT(end.y, start.y - 0.5f);
  // Still on top of the line (it falls through a chain facing the wrong way).
  for (const Ref<SceneObject>& wheel : {bike.rear, bike.front}) {
    const Vec2 w = pos2(wheel);
    // The line from (-40, 10) to (40, -10) is y = -x / 4. A wheel at x = 8 has ground at -2, so
    // its centre must stay above -1.7.
    const float ground_y = -w.x / 4;
    EXPECT_GT(w.y, ground_y + 0.3f) << wheel->name();
  }
  // Wheels keep their place on the body: the suspension holds.
  EXPECT_NEAR(distance(pos2(bike.rear), pos2(bike.front)), 1.5f, 0.1f);
}

class RestingBike : public ::testing::Test {
 protected:
  void SetUp() override {
    ground_ = content::demo::build_ground({{-50, 0}, {50, 0}});
    bike_ = content::demo::build_rig({0, k_wheel_radius + 0.05f});
    run_frames(engine_, 90);
  }
  // Declared first, so it is constructed before the references below and destroyed after them;
  // members are torn down in reverse order.
  Engine engine_;
  Ref<SceneObject> ground_;
  content::demo::Rig bike_;
};

TEST_F(RestingBike, GroundRayFromJustUnderAWheelHitsTheGroundNotTheWheel) {
  for (const Ref<SceneObject>& wheel : {bike_.rear, bike_.front}) {
    const Vec2 c = pos2(wheel);
    // A resting wheel's centre sits at its radius plus the skin above the line. If the rig has not
    // settled there, the ray start computed below means nothing, hence the fatal check.
    ASSERT_NEAR(c.y, k_wheel_radius + EdgeChainCollider2D::k_skin, 0.02f);
    // As the drive model casts it: from r + 0.01 below the centre, r + 0.02 long.
    const Hit2D hit =
        raycast_2d(c - Vec2{0, k_wheel_radius + 0.01f}, {0, -1}, k_wheel_radius + 0.02f);
    ASSERT_TRUE(hit) << wheel->name();
    EXPECT_EQ(&hit.collider->object(), ground_.get());
    // The hit point is expected on the line itself at y = 0, without the skin that the resting
    // wheel shows.
    EXPECT_NEAR(hit.point.y, 0, 1e-4);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4);
  }
}

TEST_F(RestingBike, RaysPassThroughTriggersAndStartInsideShapes) {
  Ref<SceneObject> zone = SceneObject::create("zone");
  zone->transform().set_position({5, 0.5f, 0});
  // The zone spans x 4 to 6 and y 0 to 1, so the ray at x = 5 has to cross it. Stopping at the
  // zone would give distance 1; the ground gives 2.
  zone->add<BoxCollider2D>(Vec2{2, 1}).set_trigger(true);

  const Hit2D through = raycast_2d({5, 2}, {0, -1}, 3);
  ASSERT_TRUE(through);
  EXPECT_EQ(&through.collider->object(), ground_.get());
  EXPECT_NEAR(through.distance, 2, 1e-4);

  // From the rear wheel's centre the wheel itself is not reported; the ground below is.
  const Vec2 c = pos2(bike_.rear);
  const Hit2D from_inside = raycast_2d(c, {0, -1}, 2);
  ASSERT_TRUE(from_inside);
  EXPECT_EQ(&from_inside.collider->object(), ground_.get());

  EXPECT_FALSE(raycast_2d({5, 2}, {0, 1}, 10));
}

TEST_F(RestingBike, TurningASuspensionAxisKeepsItsSpringAndRestPosition) {
  const float stiffness = bike_.front_joint->stiffness();
  // Keeps the equality below from passing on two zero or negligible values.
  ASSERT_GT(stiffness, 1000);
  const float wheelbase = distance(pos2(bike_.rear), pos2(bike_.front));
  bike_.front_joint->set_suspension_angle(90);
  ASSERT_TRUE(bike_.front_joint->in_world());
  EXPECT_FLOAT_EQ(bike_.front_joint->stiffness(), stiffness);
  // Gives the changed joint time to pull the wheel away if its rest position had moved with the
  // axis.
  run_frames(engine_, 60);
  EXPECT_NEAR(distance(pos2(bike_.rear), pos2(bike_.front)), wheelbase, 0.05f);
  EXPECT_NEAR(pos2(bike_.front).y, k_wheel_radius + EdgeChainCollider2D::k_skin, 0.02f);
}

TEST(BikeRig, ACopiedRigRidesOnItsOwnWheels) {
  Engine engine;
  content::demo::build_ground({{-50, 0}, {50, 0}});
  content::demo::Rig bike = content::demo::build_rig({0, k_wheel_radius + 0.05f});
  Ref<SceneObject> copy =
      SceneObject::copy(*bike.root, {10, k_wheel_radius + 0.05f, 0}, Quat::identity());
  run_frames(engine, 90);

  SceneObject* body = &copy->transform().child(0).object();
  ASSERT_EQ(body->name(), "RigBody");
  const std::vector<WheelJoint2D*> joints = body->get_all<WheelJoint2D>();
  ASSERT_EQ(joints.size(), 2u);
  for (WheelJoint2D* j : joints) {
    ASSERT_TRUE(j->in_world());
    ASSERT_NE(j->connected_body(), nullptr);
    // The wheels are children of the rig's root. A joint still tied to the original would report
    // the original root as parent here.
    EXPECT_EQ(j->connected_body()->object().parent(), copy.get()) << "points into the copy";
    EXPECT_GT(j->stiffness(), 20000) << "converted with the copy's own masses";
    const Vec2 w = to_vec2(j->connected_body()->transform().position());
    EXPECT_NEAR(w.y, k_wheel_radius + EdgeChainCollider2D::k_skin, 0.02f);
    EXPECT_GT(w.x, 8);
  }
  EXPECT_LT(pos2(bike.body).x, 2) << "the original stays where it was";
}

TEST(BikeRig, SameRunGivesBitIdenticalPoses) {
  auto run = [] {
    Engine engine;
    content::demo::build_ground({{-40, 10}, {0, 0}, {10, 0}, {12, 0.5f}, {14, 0}, {60, 0}});
    content::demo::Rig bike = content::demo::build_rig({-20, 6.5f});
    for (int i = 0; i < 300; ++i) engine.step_frame();
    // Poses are kept as raw bits, so even 0.0 against -0.0 counts as a difference, which comparing
    // floats would let through.
    std::vector<uint32_t> bits;
    for (const Ref<SceneObject>& o : {bike.body, bike.rear, bike.front}) {
      const Vec3 p = o->transform().position();
      bits.push_back(std::bit_cast<uint32_t>(p.x));
      bits.push_back(std::bit_cast<uint32_t>(p.y));
      bits.push_back(std::bit_cast<uint32_t>(o->get<Body2D>()->angular_velocity_deg()));
    }
    return bits;
  };
  // The engine is local to the lambda, so the first world is gone before the second run builds its
  // own.
  const std::vector<uint32_t> first = run();
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace pf
