// The level editor's tools through the real pointer path (a press found by a ray from the camera):
// Drag2's vertical drag and its stops, myDrag in the camera plane, snapper's probes, createcubes'
// markers and PolyGenerator's ground samples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy/createcubes.hpp"
#include "legacy/drag2.hpp"
#include "legacy/my_drag.hpp"
#include "legacy/poly_generator.hpp"
#include "legacy/snapper.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/quat.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/collider_pointer.hpp"
#include "platform/render/debug_lines.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using pf::Vec3;

class EditorToolsTest : public LegacyTest {
 protected:
  EditorToolsTest() { engine.system<pf::ColliderPointer>(); }

  // A camera 10 m before the plane z = 0, looking along +z.
  pf::Camera& camera(bool tagged = true) {
    Ref<SceneObject> o = SceneObject::create("Camera");
    if (tagged) o->set_tag("MainCamera");
    o->transform().set_position({0, 0, -10});
    return o->add<pf::Camera>();
  }
  static Ref<SceneObject> box(const char* name, Vec3 at, Vec3 size, const char* tag = "Untagged") {
    Ref<SceneObject> o = SceneObject::create(name);
    o->set_tag(tag);
    o->transform().set_position(at);
    o->add<pf::BoxCollider3D>(size);
    return o;
  }
  // A kinematic piece with the lift tool at the middle of the screen.
  Drag2& lift_piece() {
    Ref<SceneObject> o = box("Liftpiece", {0, 0, 0}, {2, 1, 1});
    o->add<pf::Body3D>().set_kinematic(true);
    return o->add<Drag2>();
  }
  Vec2 centre() const {
    return {static_cast<float>(in.screen_width()) / 2, static_cast<float>(in.screen_height()) / 2};
  }
  Vec3 at(const char* name) { return SceneObject::find(name)->transform().position(); }
};

// Up by 50 pixels lifts the piece 2 units (x and z stay), down by 25 sinks it 1; each way of
// ending the drag stops it, and later pointer movement leaves the piece where it is.
TEST_F(EditorToolsTest, Drag2LiftsByPointerPixelsUntilTheDragEnds) {
  enum class End { ReleaseOverPiece, ReleaseElsewhere, OtherTouchEnds };
  for (End end : {End::ReleaseOverPiece, End::ReleaseElsewhere, End::OtherTouchEnds}) {
    SCOPED_TRACE(static_cast<int>(end));
    const std::vector<SceneObject*> old = engine.live_objects();
    for (SceneObject* o : old) SceneObject::destroy(*o);
    step();
    legacy::reset_run_state();
    camera();
    Drag2& drag = lift_piece();
    step();
    const Vec2 c = centre();
    in.touch_down(0, c);
    step();
    ASSERT_TRUE(drag.canMove());
    EXPECT_EQ(snapper::iammoving.get(), &drag.object());
    in.touch_move(0, c + Vec2{30, 50});
    step();
    EXPECT_NEAR(at("Liftpiece").y, 2.0f, 1e-4f);
    in.touch_move(0, c + Vec2{30, 25});
    step();
    EXPECT_NEAR(at("Liftpiece").y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(at("Liftpiece").x, 0);
    EXPECT_FLOAT_EQ(at("Liftpiece").z, 0);
    EXPECT_FALSE(Drag2::dragStops);

    switch (end) {
      case End::ReleaseOverPiece:
        in.touch_move(0, c);
        step();
        in.touch_up(0);
        break;
      case End::ReleaseElsewhere:
        in.touch_move(0, {10, 10});
        step();
        in.touch_up(0);
        break;
      case End::OtherTouchEnds:
        in.touch_down(1, {20, 20});
        step();
        in.touch_up(1);
        break;
    }
    step();
    EXPECT_FALSE(drag.canMove());
    EXPECT_TRUE(Drag2::dragStops);
    const float y = at("Liftpiece").y;
    if (end == End::OtherTouchEnds)
      in.touch_move(0, c + Vec2{0, 200});
    else
      in.mouse_move(c + Vec2{0, 200});
    step(2);
    EXPECT_FLOAT_EQ(at("Liftpiece").y, y);
    if (end == End::OtherTouchEnds) in.touch_up(0);
    step();
  }
}

// With no camera tagged MainCamera the tool says so at its first frame, and a press seen through
// another camera still drags.
TEST_F(EditorToolsTest, Drag2WithoutMainCameraLogsAndStillDrags) {
  pf::test::LogTap log;
  camera(false);
  Drag2& drag = lift_piece();
  step();
  EXPECT_TRUE(log.contains("Can't find camera tagged MainCamera"));
  in.touch_down(0, centre());
  step();
  in.touch_move(0, centre() + Vec2{0, 10});
  step();
  EXPECT_TRUE(drag.canMove());
  EXPECT_NEAR(at("Liftpiece").y, 0.4f, 1e-4f);
}

// The piece follows the pointer at its own depth, lands under the pointer, and stays after the
// release.
TEST_F(EditorToolsTest, MyDragFollowsThePointerInTheCameraPlane) {
  pf::Camera& cam = camera();
  Ref<SceneObject> piece = box("Movepiece", {0, 0, 5}, {2, 2, 1});
  auto& drag = piece->add<myDrag>();
  step();
  EXPECT_EQ(drag.mPos(), (Vec3{0, 0, 5}));
  in.touch_down(0, centre());
  step();
  EXPECT_TRUE(drag.isBeingDrag());
  const Vec2 to = centre() + Vec2{160, -90};
  in.touch_move(0, to);
  step();
  const Vec3 p = piece->transform().position();
  EXPECT_FLOAT_EQ(p.z, 5);
  EXPECT_GT(p.x, 1);
  EXPECT_LT(p.y, -0.5f);
  const Vec3 seen = cam.world_to_screen(p);
  EXPECT_NEAR(seen.x, to.x, 0.01f);
  EXPECT_NEAR(seen.y, to.y, 0.01f);
  in.touch_up(0);
  step();
  EXPECT_FALSE(drag.isBeingDrag());
  in.mouse_move(centre());
  step();
  EXPECT_EQ(piece->transform().position(), p);
}

// While its piece is the one dragged the probe casts from ch1 and names the "oponents" it meets;
// a neighbour with another tag is passed over. Six rays are drawn, none when another piece moves.
TEST_F(EditorToolsTest, SnapperNamesNeighboursOfTheDraggedPiece) {
  pf::test::LogTap log;
  pf::log::set_min_level(pf::log::Level::Debug);
  camera();
  Drag2& drag = lift_piece();
  auto& probe = drag.object().add<snapper>();
  probe.ch1 = SceneObject::create("ch1", &drag.transform());
  probe.ch1->transform().set_local_position({-0.8f, 0, 0});
  probe.ch2 = SceneObject::create("ch2", &drag.transform());
  probe.ch2->transform().set_local_position({0.8f, 0, 0});
  box("Leftpost", {-5, 0, 0}, {1, 4, 1}, snapper::k_neighbour_tag);
  box("Toppost", {0, 4, 0}, {4, 1, 1}, "Untagged");
  box("Rightpost", {12, 0, 0}, {1, 4, 1}, snapper::k_neighbour_tag);  // beyond the gap of 10
  step();
  EXPECT_EQ(snapper::allOthers.size(), 2u);
  step();
  EXPECT_TRUE(engine.system<pf::DebugLines>().lines().empty());
  in.touch_down(0, centre());
  step(2);
  pf::log::set_min_level(pf::log::Level::Info);
  EXPECT_TRUE(log.contains("Iam alive...Liftpiece"));
  EXPECT_TRUE(log.contains("Near Left..==Leftpost"));
  EXPECT_FALSE(log.contains("Near TOP"));
  EXPECT_FALSE(log.contains("Near Right"));
  ASSERT_EQ(engine.system<pf::DebugLines>().lines().size(), 6u);
  const pf::DebugLines::Line& left = engine.system<pf::DebugLines>().lines()[0];
  EXPECT_NEAR(left.to.x, -10.8f, 1e-4f);
  EXPECT_EQ(left.from, drag.object().get<snapper>()->ch1->transform().position());
}

// One "Point" per press whose ray hits, at the hit point; a press with nothing ahead drops none.
TEST_F(EditorToolsTest, CreatecubesDropsAPointWherePressesHit) {
  pf::res::add_template("Point", []() -> SceneObject& { return *SceneObject::create("Point"); });
  pf::test::LogTap log;
  box("Ground", {0, -1, 0}, {20, 2, 20});
  Ref<SceneObject> dropper = SceneObject::create("Dropper");
  dropper->transform().set_position({2, 5, 0});
  dropper->transform().set_rotation(pf::look_rotation({0, -1, 0}, {0, 0, 1}));
  dropper->add<createcubes>();
  auto points = [] {
    int n = 0;
    for (SceneObject* o : pf::Engine::current().live_objects()) n += o->name() == "Point(Clone)";
    return n;
  };
  for (int i = 1; i <= 3; ++i) {
    in.touch_down(0, {100, 100});
    step();
    in.touch_up(0);
    step();
    EXPECT_EQ(points(), i);
  }
  Ref<SceneObject> last = SceneObject::find("Point(Clone)");
  EXPECT_NEAR(last->transform().position().x, 2, 1e-4f);
  EXPECT_NEAR(last->transform().position().y, 0, 1e-4f);
  EXPECT_TRUE(log.contains("Exists.....00"));
  EXPECT_TRUE(log.contains("Exists.....01"));

  dropper->transform().set_position({30, 5, 0});  // off the ground
  in.touch_down(0, {100, 100});
  step();
  EXPECT_EQ(points(), 3);
}

// 150 samples 0.5 apart from start towards end over flat ground; where the ground stops, so do
// the samples; with no ground there are none; with start on end every ray starts at start.
TEST_F(EditorToolsTest, PolyGeneratorSamplesTheGroundBelowTheStretch) {
  Ref<SceneObject> ground = box("Ground", {20, -1, 0}, {200, 2, 4});
  Ref<SceneObject> a = SceneObject::create("Start");
  a->transform().set_position({0, 10, 0});
  Ref<SceneObject> b = SceneObject::create("End");
  b->transform().set_position({3, 10, 0});  // nearer than the 75 m sampled
  auto& poly = SceneObject::create("Sampler")->add<PolyGenerator>();
  poly.start = a;
  poly.end = b;
  step();
  EXPECT_EQ(poly.dir(), (Vec3{3, 0, 0}));
  ASSERT_EQ(poly.points().size(), 150u);
  for (size_t i = 0; i < poly.points().size(); ++i) {
    EXPECT_NEAR(poly.points()[i].x, 0.5f * static_cast<float>(i), 1e-3f);
    EXPECT_NEAR(poly.points()[i].y, 0, 1e-3f);
  }
  EXPECT_EQ(engine.system<pf::DebugLines>().lines().size(), 149u);

  ground->transform().set_position({-79.75f, -1, 0});  // now ends at x 20.25
  step();
  EXPECT_EQ(poly.points().size(), 41u);  // x 0 to 20

  b->transform().set_position(a->transform().position());
  step();
  ASSERT_EQ(poly.points().size(), 150u);
  for (const Vec3& p : poly.points()) EXPECT_NEAR(pf::length(p), 0, 1e-3f);

  SceneObject::destroy(*ground);
  step(2);
  EXPECT_TRUE(poly.points().empty());
  EXPECT_TRUE(engine.system<pf::DebugLines>().lines().empty());
}

}  // namespace
}  // namespace legacy::test
