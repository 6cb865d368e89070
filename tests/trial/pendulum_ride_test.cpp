// The trial bike rides over a pendulum switch: the pendulums that wait for it hang still until
// a wheel meets the switch, then all swing together.
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/quat.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "track/clock_movers.hpp"
#include "track/pendulum_trigger.hpp"

namespace trial_test {
namespace {

TEST_F(TrialTest, APendulumSwitchRiddenOverStartsEveryPendulumThatWaitsForIt) {
  ride(flat(120));
  // A plate flush with the track 20 m on, and over the track two pendulums that wait for it.
  pf::Ref<pf::SceneObject> plate = pf::SceneObject::create("PendulumSwitch");
  plate->transform().set_position({20, 0.02f, 0});
  plate->add<pf::BoxCollider3D>(pf::Vec3{1.5f, 0.04f, 4});
  plate->add<pendulumTrigger>();
  std::vector<pf::Ref<pf::SceneObject>> pendulums;
  for (float x : {40.0f, 60.0f}) {
    pf::Ref<pf::SceneObject> p = pf::SceneObject::create("Pendulum");
    p->transform().set_position({x, 8, 0});
    auto& pend = p->add<Pend>();
    pend.Angles = {0, 0, 1};
    pend.pendTrigger = plate;
    pendulums.push_back(p);
  }
  auto swung = [&](const pf::SceneObject& p) {
    return pf::angle_deg(p.transform().rotation(), pf::Quat{});
  };
  run_more(1.5);
  hold("Accel", true);
  while (frame_position().x < 18 && pf::time::now() < 20) {
    frames(1);
    for (const auto& p : pendulums) ASSERT_LT(swung(*p), 1e-3f);
  }
  EXPECT_FALSE(pendulumTrigger::canMovePend);
  run_more(2);
  EXPECT_GT(frame_position().x, 22) << "the bike rode over the switch";
  EXPECT_TRUE(pendulumTrigger::canMovePend);
  EXPECT_GT(swung(*pendulums[0]), 1);
  EXPECT_LT(
      pf::angle_deg(pendulums[0]->transform().rotation(), pendulums[1]->transform().rotation()),
      1e-3f)
      << "both swing the one swing of the clock";
}

}  // namespace
}  // namespace trial_test
