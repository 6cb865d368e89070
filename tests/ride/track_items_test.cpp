// What the bike meets on the track besides the ground: the first level's control hints, stars,
// pick-ups with their floating text, bombs and save points.
#include <string>

#include "content/run.hpp"
#include "content/theme/theme_scene.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_script.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "ride/camfollow.hpp"
#include "ride/help.hpp"
#include "ride/pickups.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// ---- Control hints, in the level scene as the game starts it.

class Hints : public ride_test::RideTest {
 protected:
  // Returns void because ASSERT_TRUE needs it. An empty script leaves run.script unset; a script
  // that fails to parse leaves its reason in `error`, which the assertion prints if the run does
  // not start.
  void start(int level, std::string_view script = "") {
    content::RunOptions run;
    run.level = level;
    std::string error;
    if (!script.empty()) run.script = pf::InputScript::parse(script, &error);
    ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
    frames(2);
  }
  // Reads the opacity from the hint's own image: 0 is invisible and 1 fully shown.
  static float alpha(const pf::Ref<pf::Transform>& hint) {
    return hint->object().get<pf::UiImage>()->color.a;
  }
};

// Throttle, brake, lean back, lean forward: each fully shown in its own time, the others not.
TEST_F(Hints, ShowOneAfterAnotherInTheFirstLevelAndGoAtThirteenSeconds) {
  start(1);
  Help* help = Help::obj.get();
  ASSERT_TRUE(help);
  EXPECT_EQ(alpha(help->forwardbtn), 0);
  // The hint is a pointer to a member of Help, so the loop below can compare it with each of the
  // four fields.
  struct Shown {
    double at_s;
    pf::Ref<pf::Transform> Help::*hint;
  };
  // The times must rise, since run_until only moves forward. At 8.05 s, for example, backwardbtn
  // should read 1 and the other three 0, which also proves that forwardbtn has faded out again.
  for (const Shown& s : {Shown{5.75, &Help::forwardbtn}, Shown{8.05, &Help::backwardbtn},
                         Shown{9.75, &Help::leftlean}, Shown{11.05, &Help::rightlean}}) {
    run_until(s.at_s);
    for (auto h : {&Help::forwardbtn, &Help::backwardbtn, &Help::leftlean, &Help::rightlean})
      EXPECT_NEAR(alpha(help->*h), h == s.hint ? 1 : 0, 0.02) << s.at_s;
  }
  EXPECT_TRUE(help->object().active_self());
  run_until(13.05);
  EXPECT_FALSE(help->object().active_self());
  EXPECT_TRUE(Help::helpshown);
}

TEST_F(Hints, ATouchOnTheHelpPutsItAway) {
  // The script clicks the object named Help at 6 s. The checks at 5.9 s and 6.2 s bracket the
  // click and lie well before 13 s, when the hints would go by themselves.
  start(1, "6 click Help\n");
  run_until(5.9);
  ASSERT_TRUE(Help::obj->object().active_self());
  run_until(6.2);
  EXPECT_FALSE(Help::obj->object().active_self());
}

TEST_F(Hints, OtherLevelsHaveNone) {
  start(2);
  // The help object exists in this level too but is switched off, and helpshown stays false
  // because nothing was shown.
  ASSERT_TRUE(Help::obj);
  EXPECT_FALSE(Help::obj->object().active_self());
  EXPECT_FALSE(Help::helpshown);
}

// ---- Stars, pick-ups and their text, in a small scene without gravity.

class Items : public ride_test::RideTest {
 protected:
  // A body carrying a trigger named `name` (tagged `tag`) at x, y.
  static pf::Body2D& carrier(const char* name, pf::Vec2 at, const char* tag = "Untagged") {
    // The body sits on the parent, while the name and tag under test go on the child that holds
    // the trigger. Without gravity the carrier stays where it was placed.
    Ref<SceneObject> o = SceneObject::create(std::string(name) + "Carrier");
    o->transform().set_position({at.x, at.y, 0});
    auto& body = o->add<pf::Body2D>();
    body.set_gravity_scale(0);
    Ref<SceneObject> c = SceneObject::create(name, &o->transform());
    c->set_tag(tag);
    c->add<pf::CircleCollider2D>(0.3f).set_trigger(true);
    return body;
  }
};

TEST_F(Items, AStarCountsOnceWhenTwoBodiesTakeItInOneStep) {
  Ref<SceneObject> star = SceneObject::create("Star");
  Ref<SceneObject> trigger = SceneObject::create("StarTrigger", &star->transform());
  trigger->add<pf::BoxCollider2D>(pf::Vec2{1, 2}).set_trigger(true);
  trigger->add<BikeTrigger>().Type = BikeTrigger::triggerType::isStar;
  carrier("HeadCollision", {0, 0});  // not a star's collector
  frames(3);
  EXPECT_TRUE(star);
  pf::test::LogTap log;
  // Both carriers are added before the next frame and both overlap the 1 by 2 star box, so the
  // star is met twice in one step. The second one differs by its Opponent tag.
  carrier("BikeCollisionBody", {0, 0});
  carrier("BikeCollisionBody", {0, 0.2f}, "Opponent");
  frames(3);
  // The count is static; expecting exactly 1 relies on the fixture resetting the run state. The
  // trigger is a child of the star, yet the whole star goes.
  EXPECT_EQ(GameController::starsCollected, 1);
  EXPECT_FALSE(star);
  EXPECT_TRUE(log.contains("star collected (1)"));
}

TEST_F(Items, APickUpGoesOnceAndItsTextFloatsInAndOut) {
  Ref<SceneObject> canvas = SceneObject::create("Canvas");
  canvas->add<pf::UiCanvas>();
  Ref<SceneObject> text = SceneObject::create("InfoText", &canvas->transform());
  // Starts off the origin so that both axes can be checked: showing the text changes its y but
  // must leave x at 1.
  text->transform().set_local_position({1, 6, 0});
  auto& shown = text->add<pf::UiText>();
  InfoText& info = text->add<InfoText>();
  Ref<SceneObject> pickup = SceneObject::create("Pickup");
  pickup->add<pf::CircleCollider2D>(0.4f).set_trigger(true);
  pickup->add<GainCoinScript>();
  carrier("Wheel", {0, 0});  // not a collector
  // Gives the wheel time to take the pick-up if it could, and shows that the text is invisible
  // before anything is collected.
  run_until(1.5);
  EXPECT_TRUE(pickup);
  EXPECT_NEAR(shown.color.a, 0, 1e-3);

  pf::test::LogTap log;
  pf::Body2D& bike = carrier("HeadCollision", {0, 0});
  // A second, wider trigger on the same body also overlaps the pick-up, so the one bike reaches it
  // twice. The count of log lines below must still be 1.
  Ref<SceneObject> ring = SceneObject::create("StarCollider", &bike.transform());
  ring->add<pf::CircleCollider2D>(1.0f).set_trigger(true);
  frames(2);
  EXPECT_FALSE(pickup);
  // Read after the two frames in which the pick-up went, so the times below run from slightly
  // after the collection; the sample points leave room for that.
  const double t0 = pf::time::now();
  EXPECT_NEAR(text->transform().local_position().y, InfoText::k_shown_y, 1e-4);
  EXPECT_NEAR(text->transform().local_position().x, 1, 1e-4);
  // The three samples follow the fade: fully shown at 1.4 s, already fading at 2.0 s, and gone at
  // 2.7 s with the text back at its parked height.
  run_until(t0 + 1.4);
  EXPECT_NEAR(shown.color.a, 1, 0.05);
  run_until(t0 + 2.0);
  EXPECT_LT(shown.color.a, 0.9f);
  run_until(t0 + 2.7);
  EXPECT_NEAR(shown.color.a, 0, 0.02);
  EXPECT_NEAR(text->transform().local_position().y, InfoText::k_parked_y, 1e-4);
  int taken = 0;
  // Adds 1 for each line that matches exactly, so a second collection would show as 2.
  for (const auto& l : log.lines()) taken += l.text == "pick-up collected";
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(&info, InfoText::obj.get());
}

// ---- Bombs and save points under the real bike.

class UnderTheBike : public ride_test::RideTest {
 protected:
  RBike* bike = nullptr;
  // The bike starts half a unit above flat ground and gets a second to settle. Tests read its
  // position only after this, so items are placed where it really stands.
  void make_level() {
    content::build_ground({{-100, 0}, {300, 0}});
    bike = pf::res::create("Bike_1", {0, 0.5f, 0}, pf::Quat{})->get_in_children<RBike>();
    run_for(1);
  }
  // A trigger at `at` of `size`, tagged as given, with a BikeTrigger of `type`.
  static void place(pf::Vec2 at, pf::Vec2 size, const char* tag,
                    BikeTrigger::triggerType type = BikeTrigger::triggerType::isSavePoint) {
    Ref<SceneObject> o = SceneObject::create("Item");
    o->set_tag(tag);
    o->transform().set_position({at.x, at.y, 0});
    o->add<pf::BoxCollider2D>(size).set_trigger(true);
    o->add<BikeTrigger>().Type = type;
  }
  // Gives the wheel's current world position without z, ready to be passed to place().
  pf::Vec2 wheel_at(const pf::Ref<pf::Body2D>& wheel) const {
    const pf::Vec3 p = wheel->transform().position();
    return {p.x, p.y};
  }
};

TEST_F(UnderTheBike, ABombUnderAWheelBlowsTheBikeUpOnceAndOneAtTheBodyDoesNothing) {
  make_level();
  const pf::Vec3 body = bike->body->transform().position();
  place({body.x, body.y + 0.6f}, {0.2f, 0.2f}, "Bomb");  // the body only
  // After a second at rest the bike may be asleep, and a sleeping body might not notice a trigger
  // that appears on top of it. Waking it makes the overlap count.
  bike->body->wake_up();
  frames(3);
  EXPECT_FALSE(bike->IsExploided);
  EXPECT_EQ(bike->holded, 0);

  pf::test::LogTap log;
  // One bomb under each wheel, both placed before the next frame. Two wheels are hit together, yet
  // the bike must explode once: holded goes from 0 to 1 and one \"bomb crash\" is logged.
  place(wheel_at(bike->frontwheel), {0.4f, 0.4f}, "Bomb");
  place(wheel_at(bike->backwheel), {0.4f, 0.4f}, "Bomb");
  bike->body->wake_up();
  frames(3);
  EXPECT_TRUE(bike->IsExploided);
  EXPECT_EQ(bike->holded, 1);
  int blasts = 0;
  for (const auto& l : log.lines()) blasts += l.text == "bomb crash";
  EXPECT_EQ(blasts, 1);
  EXPECT_FALSE(bike->bike3d_col->get<pf::Body3D>()->kinematic());  // the 3D body took over
}

TEST_F(UnderTheBike, ASavePointKeepsWhereThePlayerPassed) {
  make_level();
  const pf::Vec3 body = bike->body->transform().position();
  // The box is centred on the bike and 5 high, so the bike is inside from the first step. The
  // saved x is compared with the body's x from before the box was placed.
  place({body.x, body.y}, {1, 5}, "Untagged");
  bike->body->wake_up();
  frames(3);
  EXPECT_TRUE(bike->passed_save_point);
  EXPECT_NEAR(bike->SafePointPos_MultiPlayer.x, body.x, 1e-4);
}

// The bike's 3D body meets the track's camera volumes.
TEST_F(UnderTheBike, ViewVolumesPickTheCamerasView) {
  // The camera exists before the bike and the volumes, so it is there to receive every change of
  // view.
  auto& cam = SceneObject::create("Main Camera")->add<Camfollow>();
  make_level();
  const pf::Vec3 at = bike->body->transform().position();
  // The order matters: each volume must also undo the one before. Longview3 has to clear
  // Islongview as it sets IsFrontview, and Normalview, coming last, has to clear IsFrontview.
  for (const char* tag : {"Longview2", "Longview3", "Normalview"}) {
    SCOPED_TRACE(tag);
    Ref<SceneObject> volume = SceneObject::create("ViewTrigger");
    volume->set_tag(tag);
    volume->transform().set_position(at);
    volume->add<pf::BoxCollider3D>(pf::Vec3{2, 10, 3}).set_trigger(true);
    frames(3);
    EXPECT_EQ(cam.Islongview, std::string(tag) == "Longview2");
    EXPECT_EQ(cam.IsFrontview, std::string(tag) == "Longview3");
    // The old volume is removed and two frames pass, so that the next one is entered alone.
    SceneObject::destroy(*volume);
    frames(2);
  }
}

}  // namespace
