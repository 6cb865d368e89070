// The small scene scripts through their real events: presses on 3D colliders, a trigger, ray
// casts, the frame clock; and the day countdown.
#include <gtest/gtest.h>

#include <string>

#include "legacy/legacy_buttons.hpp"
#include "legacy/timers.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/collider_pointer.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

class LegacyButtonsTest : public LegacyTest {
 protected:
  pf::test::LogTap log;
  pf::Camera* cam = nullptr;
  int loads_of_menu = 0;
  int loads_of_bike = 0;

  LegacyButtonsTest() {
    engine.system<pf::ColliderPointer>();
    pf::scene::add("Menu", [this] { build(); });
    pf::scene::add(k_bike_testing_scene, [] {});
    pf::scene::loaded().subscribe([this](const pf::SceneInfo& s) {
      (s.name == "Menu" ? loads_of_menu : loads_of_bike) += 1;
    });
    pf::scene::load("Menu");
    frames(1);
  }
  // A camera looking along +z at the origin and a row of named boxes on it.
  void build() {
    pf::Ref<pf::SceneObject> c = pf::SceneObject::create("Main Camera");
    c->set_tag("MainCamera");
    c->transform().set_position({0, 0, -10});
    cam = &c->add<pf::Camera>();
    cam->orthographic = true;
    box("resetbtn", {-4, 0, 0});
    box("MyLevel_12", {-2, 0, 0});
    box("Level_3", {0, 0, 0});
    box("Level7", {2, 0, 0});
    box("Levelx", {4, 0, 0});
    box("Level9", {0, -3, 150});  // beyond the picker's reach
    pf::SceneObject::create("Picker")->add<Gotolevel>().Cam = cam;
  }
  void box(const char* name, pf::Vec3 at) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::create(name);
    o->transform().set_position(at);
    o->add<pf::BoxCollider3D>(pf::Vec3{1, 1, 1});
    o->add<ButtonClick>();
  }
  // Presses and releases a finger over a world point.
  void tap_world(pf::Vec3 at) {
    const pf::Vec3 p = pf::Camera::main()->world_to_screen(at);
    in.touch_down(0, {p.x, p.y});
    frames(1);
    in.touch_up(0);
    frames(1);
  }
};

TEST_F(LegacyButtonsTest, ButtonsActByTheirObjectsName) {
  tap_world({-2, 0, 0});
  EXPECT_TRUE(log.contains("l_12:=Level"));  // cut by position: from the seventh character on
  tap_world({0, 0, 0});
  EXPECT_TRUE(log.contains("3:=Level"));
  EXPECT_EQ(loads_of_menu, 1);

  // The reset button reloads on the press, not on the release.
  const pf::Vec3 p = pf::Camera::main()->world_to_screen({-4, 0, 0});
  in.touch_down(0, {p.x, p.y});
  frames(1);
  EXPECT_EQ(loads_of_menu, 2);
  in.touch_up(0);
  frames(2);
  EXPECT_EQ(loads_of_menu, 2);
}

TEST_F(LegacyButtonsTest, TheLevelPickerReadsTheNumberAfterLevelWithinReach) {
  tap_world({2, 0, 0});
  EXPECT_TRUE(log.contains("i value 7"));
  tap_world({4, 0, 0});  // "Levelx": no number, no throw, a diagnostic
  EXPECT_TRUE(log.contains("\"Levelx\" holds no level number"));
  tap_world({0, -3, 150});
  EXPECT_FALSE(log.contains("i value 9"));
}

TEST_F(LegacyButtonsTest, OnlyAHelmetTriggerOpensTheBikeTestingScene) {
  for (const char* name : {"visor", "helmet"}) {
    pf::Ref<pf::SceneObject> t = pf::SceneObject::create(name);
    t->transform().set_position({0, 5, 0});
    t->add<pf::BoxCollider3D>(pf::Vec3{2, 2, 2}).set_trigger(true);
    t->add<ButtonClick>();
    pf::Ref<pf::SceneObject> ball = pf::SceneObject::create("Ball");
    ball->transform().set_position({0, 9, 0});
    ball->add<pf::SphereCollider3D>(0.3f);
    ball->add<pf::Body3D>();
    run_for(1.5);
    EXPECT_EQ(loads_of_bike, std::string(name) == "helmet" ? 1 : 0) << name;
    if (t) pf::SceneObject::destroy(*t);
    if (ball) pf::SceneObject::destroy(*ball);
    frames(1);
  }
}

TEST(Parsing, WholeNumbersFromNamesNeverThrow) {
  EXPECT_EQ(parse_whole_number("7"), 7);
  EXPECT_EQ(parse_whole_number("-12"), -12);
  EXPECT_EQ(parse_whole_number("+3"), 3);
  for (const char* bad : {"", "x", "7a", " 7", "99999999999", "-", "+"})
    EXPECT_EQ(parse_whole_number(bad), std::nullopt) << bad;
  EXPECT_EQ(dummyClass::FindDifference(68, 13), 55);
  EXPECT_EQ(dummyClass::FindDifference(13, 68), 55);
}

class CountdownTest : public LegacyTest {};

TEST_F(CountdownTest, CountsDownFromADayAndALongFrameNeverLeavesNegativeSeconds) {
  pf::Ref<pf::SceneObject> label = pf::SceneObject::create("CountDowntimer");
  auto& shown = label->add<pf::ScreenText>();
  auto& t = pf::SceneObject::create("Clock")->add<timers>();
  EXPECT_TRUE(t.object().kept_across_loads());
  frames(1);
  EXPECT_EQ(shown.font_size, 1280 / 60);
  EXPECT_EQ(shown.text, "");  // idle until started
  t.startime = true;
  frames(1);
  EXPECT_EQ(shown.text, "23:59:59");
  t.sec = 1.01f;
  frames(1);
  EXPECT_EQ(shown.text, "23:58:60");  // the frame of a minute change shows 60
  // One long frame of 1.5 s of game time carries the seconds from 1.2 past 0.
  t.sec = 1.2f;
  engine.set_time_scale(5);
  engine.step_frame_real(300000);
  engine.set_time_scale(1);
  EXPECT_EQ(t.sec, 60);
  EXPECT_EQ(t.min, 57);
  EXPECT_EQ(shown.text, "23:57:60");
  t.min = 1;
  t.sec = 1.01f;
  frames(1);
  EXPECT_EQ(shown.text, "22:60:60");
}

}  // namespace
}  // namespace legacy::test
