// A crash through the level scene: the rider comes loose once, the failed screen follows 0.4 s
// later outside the editor and user scenes, and a new ride starts with bike and rider apart.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/levelfail.hpp"
#include "trial/leveltarget.hpp"

namespace trial_test {
namespace {

int hinges_on(const char* name) {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
  return o ? static_cast<int>(o->get_all<pf::HingeJoint3D>().size()) : -1;
}

bool bike_meets_rider() {
  auto& p = pf::Engine::current().system<pf::Physics3D>();
  return p.layers_collide(p.layer_by_name("Motorcycle"), p.layer_by_name("Ragdoll"));
}

bool fail_screen_on() {
  return Leveltarget::Levelfailobj && Leveltarget::Levelfailobj->get<Levelfail>()->enabled();
}

// Clears the crash request every frame, the way a crash watcher of the level does; it is made
// before the bike, so it runs first in each frame.
class CrashWatcher : public pf::Copyable<CrashWatcher> {
 public:
  void on_frame() override { Motorcycle_Controller::crash = false; }
};

TEST_F(TrialTest, CrashReleasesTheLimbsOnceAndOpensTheFailedScreenLater) {
  pf::test::LogTap log;
  ride(flat());
  run_more(1);
  EXPECT_FALSE(bike_meets_rider());
  for (const char* limb : {"left hand", "right hand", "left foot", "right foot"})
    EXPECT_EQ(hinges_on(limb), 1) << limb;
  Motorcycle_Controller::crash = true;
  frames(1);
  EXPECT_TRUE(Motorcycle_Controller::crashed);
  EXPECT_FALSE(Motorcycle_Controller::isControllable);
  for (const char* limb : {"left hand", "right hand", "left foot", "right foot"})
    EXPECT_EQ(hinges_on(limb), 0) << limb;
  EXPECT_EQ(hinges_on("hips"), 4);  // the rider holds together as it falls
  EXPECT_TRUE(bike_meets_rider());
  run_more(0.35);
  EXPECT_FALSE(fail_screen_on());
  run_more(0.1);
  EXPECT_TRUE(fail_screen_on());
  EXPECT_TRUE(Leveltarget::ispaused);
  EXPECT_EQ(pf::SceneObject::find("Controls")->transform().position().x, 10);
  // Asking again changes nothing.
  Motorcycle_Controller::crash = true;
  run_more(1);
  int crashes = 0;
  for (const auto& line : log.lines()) crashes += line.text.rfind("trial: crash", 0) == 0;
  EXPECT_EQ(crashes, 1);
}

TEST_F(TrialTest, EditorAndUserScenesGetNoFailedScreen) {
  for (const char* scene : {"LevelEditor", "TutorialScene", "LEVEL_USERS"}) {
    SCOPED_TRACE(scene);
    trial::reset_run_state();
    ride(flat(), scene);
    Motorcycle_Controller::crash = true;
    run_more(1);
    EXPECT_TRUE(Motorcycle_Controller::crashed);
    EXPECT_EQ(hinges_on("left hand"), 0);
    EXPECT_FALSE(fail_screen_on());
    EXPECT_FALSE(Leveltarget::ispaused);
  }
}

TEST_F(TrialTest, ANewRideStartsWithBikeAndRiderApart) {
  ride(flat());
  Motorcycle_Controller::crash = true;
  run_more(1);
  ASSERT_TRUE(bike_meets_rider());
  pf::scene::load("TRIALTEST");
  frames(3);
  EXPECT_FALSE(bike_meets_rider());
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_TRUE(Motorcycle_Controller::isControllable);
}

TEST_F(TrialTest, ACrashClearedByTheWatcherFirstStillReleasesTheRider) {
  content::TrialLevel level = flat();
  pf::scene::add("WATCHED", [level] {
    pf::SceneObject::create("Crashsetup")->add<CrashWatcher>();
    content::build_trial_level("WATCHED", level);
  });
  pf::scene::load("WATCHED");
  run_more(1);
  Motorcycle_Controller::crash = true;  // a trigger, during the physics step
  frames(1);
  EXPECT_FALSE(Motorcycle_Controller::crash);
  EXPECT_TRUE(Motorcycle_Controller::crashed);
  EXPECT_EQ(hinges_on("right foot"), 0);
}

}  // namespace
}  // namespace trial_test
