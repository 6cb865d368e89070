// The demonstration scene as bikegame runs it: the rig rolls down the slope, the same way twice.
#include <gtest/gtest.h>

#include <cstring>

#include "content/run.hpp"
#include "platform/core/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct End {
  pf::Vec3 start, body, rear, front;
};

End ride_demo(double seconds) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
  content::RunOptions run;
  run.scene = "Demo";
  EXPECT_TRUE(content::start_run(engine, run, nullptr));
  engine.step_frame();
  End e;
  e.start = pf::SceneObject::find("RigBody")->transform().position();
  engine.run_for(seconds);
  e.body = pf::SceneObject::find("RigBody")->transform().position();
  e.rear = pf::SceneObject::find("RearWheel")->transform().position();
  e.front = pf::SceneObject::find("FrontWheel")->transform().position();
  return e;
}

TEST(DemoScene, RigRollsDownTheSlopeOnItsWheels) {
  const End e = ride_demo(6);
  EXPECT_GT(e.body.x, e.start.x + 5);
  EXPECT_LT(e.body.y, e.start.y - 1);
  // Still upright: the body rides above both wheels.
  EXPECT_GT(e.body.y, e.rear.y);
  EXPECT_GT(e.body.y, e.front.y);
  EXPECT_GT(e.front.x, e.rear.x);
}

TEST(DemoScene, TwoRunsEndBitForBitAlike) {
  const End a = ride_demo(4), b = ride_demo(4);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

}  // namespace
