// Crashes met on a real ride of level 1: into the pool at speed, and a bike that goes away
// during the slow motion.
#include <string>

#include "content/run.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/camera.hpp"
#include "ride/camfollow.hpp"
#include "ride/crash.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

class CrashRide : public pf::test::TestWorld {
 protected:
  pf::test::LogTap log;
  int fail_events = 0;

  CrashRide() {
    content::RunOptions level_one;
    level_one.level = 1;
    std::string error;
    EXPECT_TRUE(content::start_run(engine, level_one, &error)) << error;
    while (!RBike::obj) engine.step_frame();
    GameController::levelFailEvent.subscribe([this] { ++fail_events; });
    press("ForwardInput", 5.1);
  }
  void press(const char* target, double at_s, const char* how = "press") {
    std::string error;
    const std::string line = std::to_string(at_s) + " " + how + " " + target + "\n";
    engine.system<pf::Input>().play(*pf::InputScript::parse(line, &error));
  }
  // Rides on the throttle until the bike is past x, then lets it coast.
  void ride_to_and_coast(float x) {
    while (RBike::obj->transform().position().x < x && pf::time::now() < 30) engine.step_frame();
    ASSERT_GE(RBike::obj->transform().position().x, x);
    press("ForwardInput", 0, "release");
  }
  // A beam over the pit that the rider's head meets on the way across.
  static void put_beam_over_the_pit() {
    pf::Ref<pf::SceneObject> beam = pf::SceneObject::create("Beam");
    beam->transform().set_position({123.2f, 5.2f, 0});
    beam->add<pf::BoxCollider2D>(pf::Vec2{1, 0.6f});
  }
  int lines_with(std::string_view text) const {
    int n = 0;
    for (const auto& l : log.lines()) n += l.text.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(CrashRide, ThePoolStopsTheBikeOnceAndTheWreckKeepsItsMomentum) {
  // Let go on the ramp: the bike drops short of the far side into the pool.
  ride_to_and_coast(112);
  RBike* bike = RBike::obj.get();
  while (bike->holded == 0 && pf::time::now() < 25) engine.step_frame();
  ASSERT_EQ(bike->holded, 1);
  pf::Body3D& body3d = *bike->bike3d_col->get<pf::Body3D>();
  const pf::Vec3 v_at_crash = body3d.velocity();
  EXPECT_GT(pf::length(v_at_crash), 1);  // it fell in at speed
  frames(3);
  // Still moving: no second hand-over gave it the frozen bike's zero velocity.
  EXPECT_GT(pf::length(body3d.velocity()), 0.5f);
  run_for(3);
  EXPECT_EQ(lines_with("crash: the rider fell in the water"), 1);
  EXPECT_EQ(fail_events, 1);
  EXPECT_EQ(lines_with("level-fail page opened"), 1);
}

TEST_F(CrashRide, ACrashedBikeTumblingIntoThePoolIsNotStoppedAgain) {
  put_beam_over_the_pit();
  ride_to_and_coast(112);
  run_for(4);
  EXPECT_EQ(lines_with("crash: the rider hit Beam"), 1);
  EXPECT_EQ(lines_with("crash: the rider fell in the water"), 0);
  EXPECT_EQ(fail_events, 1);
  // The wreck went on into the pit instead of stopping in mid-air.
  EXPECT_LT(RBike::obj->bike3d_col->transform().position().y, 0);
}

TEST_F(CrashRide, SlowMotionEndsEvenWhenTheBikeIsGoneMeanwhile) {
  put_beam_over_the_pit();
  ride_to_and_coast(112);
  while (pf::time::scale() == 1 && pf::time::now() < 20) engine.step_frame();
  ASSERT_FLOAT_EQ(pf::time::scale(), 0.3f);
  pf::SceneObject::destroy(RBike::obj->object());
  run_for(1);
  EXPECT_FLOAT_EQ(pf::time::scale(), 1);
}

TEST_F(CrashRide, TheCameraHoldsOnTheWreckUntilTheFailPageOpens) {
  engine.system<pf::Input>().set_screen_size(1280, 720);
  put_beam_over_the_pit();  // the head meets it at speed
  ride_to_and_coast(112);
  RBike* bike = RBike::obj.get();
  while (bike->holded == 0 && pf::time::now() < 25) engine.step_frame();
  ASSERT_EQ(bike->holded, 1);
  const pf::SceneObject* hips = nullptr;
  for (pf::Transform* t : bike->PhChar->transform().children())
    if (t->object().name() == "Hips001") hips = &t->object();
  ASSERT_NE(hips, nullptr);
  const pf::Camera* camera = pf::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto in_view = [&](pf::Vec3 world) {
    const pf::Vec3 px = camera->world_to_screen(world);
    return px.z > 0 && px.x >= 0 && px.x <= 1280 && px.y >= 0 && px.y <= 720;
  };
  const float heading = Camfollow::Instance->heading_deg();
  while (fail_events == 0 && pf::time::now() < 25) {
    engine.step_frame();
    EXPECT_TRUE(in_view(bike->transform().position())) << "the bike at " << pf::time::now();
    EXPECT_TRUE(in_view(hips->transform().position())) << "the rider at " << pf::time::now();
    // The tumbling wreck turns, the view does not.
    EXPECT_FLOAT_EQ(Camfollow::Instance->heading_deg(), heading);
  }
  EXPECT_EQ(fail_events, 1);
}

TEST_F(CrashRide, TheStartBridgeFallsOnceTheWreckTumblesOffIt) {
  pf::Body3D* plank = pf::SceneObject::find("PlankPart")->get<pf::Body3D>();
  ASSERT_TRUE(plank && plank->kinematic());
  const float y0 = plank->position().y;
  press("LeftLean", 5.8);  // lean back until the bike goes over onto the plank
  while (pf::time::now() < 12) engine.step_frame();
  EXPECT_EQ(lines_with("crash: the rider hit PlankCollider"), 1);
  EXPECT_EQ(lines_with("bridge falls: PlankPart"), 1);
  EXPECT_FALSE(plank->kinematic());
  EXPECT_LT(plank->position().y, y0 - 1);
}

}  // namespace
