// Contact and trigger delivery, and the layer collision matrix.
#include <gtest/gtest.h>

#include <functional>

#include "tests/physics3d/physics3d_test_support.hpp"

namespace pf::test3d {
namespace {

// The floor has no Body3D and the crate has one, so the two recorders show what each side hears
// about the same pair: the same phases, mirrored normals and a different other_body.
TEST_F(World3DTest, FallingBoxReportsBeginStayEndToBothSides) {
  SceneObject& floor = box("floor", {0, 0, 0}, {10, 1, 10}, false);
  SceneObject& crate = box("crate", {0, 2, 0}, {1, 1, 1}, true);
  auto& floor_rec = floor.add<Recorder>();
  auto& crate_rec = crate.add<Recorder>();

  run_steps(100);  // falls for ~0.45 s, then rests
  // Stops the test here if nothing was recorded, because front() on an empty vector is undefined.
  ASSERT_FALSE(crate_rec.contacts.empty());
  // This refers into the recorder's vector, which may reallocate as later steps append events, so
  // it is read only before the next run_steps.
  const Recorder::Event& begin = crate_rec.contacts.front();
  EXPECT_EQ(begin.phase, ContactPhase::Begin);
  EXPECT_EQ(begin.other, "floor");
  // Delivered after the step's write-back: the crate's transform is already at the floor.
  EXPECT_NEAR(begin.self_y, 1.0f, 0.1f);
  EXPECT_NEAR(begin.contact.normal.y, 1.0f, 1e-3f);     // pushes the crate up
  // A drop of 1 m, from height 2 to the resting height 0.5 + 0.5 = 1, gives about sqrt(2 * 9.81 *
  // 1) = 4.4 m/s, so -3 leaves room.
  EXPECT_LT(begin.contact.relative_velocity.y, -3.0f);  // impact speed, not the rest speed
  EXPECT_EQ(begin.contact.other_body, nullptr);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
  EXPECT_EQ(phases(crate_rec.contacts), "Begin Stay");
  ASSERT_FALSE(floor_rec.contacts.empty());
  EXPECT_EQ(floor_rec.contacts.front().other, "crate");
  EXPECT_EQ(floor_rec.contacts.front().contact.other_body, crate.get<Body3D>());
  EXPECT_NEAR(floor_rec.contacts.front().contact.normal.y, -1.0f, 1e-3f);
  // phases() folds repeated Stays, so the raw counts are compared too: a Stay delivered to one
  // side only would show here.
  EXPECT_EQ(floor_rec.contacts.size(), crate_rec.contacts.size());

  crate.transform().set_position({0, 5, 0});  // teleport away
  run_steps(1);
  EXPECT_EQ(phases(crate_rec.contacts), "Begin Stay End");
  EXPECT_EQ(phases(floor_rec.contacts), "Begin Stay End");
  const size_t count = crate_rec.contacts.size();
  run_steps(5);
  EXPECT_EQ(crate_rec.contacts.size(), count);  // nothing after End
}

// Ways a collider can pass through a static trigger volume.
struct TriggerCase {
  // Also becomes the suffix of the test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  // Places the object as well: at {0, 3, 0} above the zone to fall through it, or at {-3, 0, 0}
  // beside it.
  std::function<void(SceneObject&)> setup;  // called on a fresh object at x = -3
  bool moved_by_transform;                  // the test loop moves it along +x
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TriggerCase; failures then print the name rather than raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) {
  *os << c.name;
}

class TriggerTest : public World3DTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, BeginStayEnd) {
  SceneObject& zone = *SceneObject::create("zone");
  zone.add<BoxCollider3D>(Vec3{2, 2, 2}).set_trigger(true);
  auto& zone_rec = zone.add<Recorder>();

  SceneObject& mover = *SceneObject::create("mover");
  GetParam().setup(mover);
  auto& mover_rec = mover.add<Recorder>();

  // A moved collider travels 150 * 0.05 = 7.5 m, from x = -3 to 4.5. It overlaps the zone while
  // |x| < 1 + 0.25, so it has steps before, inside and after the volume.
  for (int i = 0; i < 150; ++i) {
    if (GetParam().moved_by_transform) mover.transform().translate({0.05f, 0, 0}, Space::World);
    run_steps(1);
  }
  // Only Stays are folded, so a repeated Begin or End, as from an overlap lost and found again,
  // would fail this.
  EXPECT_EQ(phases(zone_rec.triggers), "Begin Stay End");
  EXPECT_EQ(phases(mover_rec.triggers), "Begin Stay End");
  ASSERT_FALSE(zone_rec.triggers.empty());
  EXPECT_EQ(zone_rec.triggers.front().other, "mover");
  EXPECT_EQ(mover_rec.triggers.front().other, "zone");
  EXPECT_TRUE(zone_rec.contacts.empty());
  EXPECT_TRUE(mover_rec.contacts.empty());
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerTest,
                         ::testing::Values(TriggerCase{"FallingBody",
                                                       [](SceneObject& o) {
                                                         o.transform().set_position({0, 3, 0});
                                                         o.add<Body3D>();
                                                         o.add<SphereCollider3D>(0.25f);
                                                       },
                                                       false},
                                           TriggerCase{"BodylessCollider",
                                                       [](SceneObject& o) {
                                                         // Neither this collider nor the zone has a body, yet
                                                         // the overlap must still be reported to both.
                                                         o.transform().set_position({-3, 0, 0});
                                                         o.add<SphereCollider3D>(0.25f);
                                                       },
                                                       true},
                                           TriggerCase{"KinematicBody",
                                                       [](SceneObject& o) {
                                                         o.transform().set_position({-3, 0, 0});
                                                         o.add<Body3D>().set_kinematic(true);
                                                         o.add<SphereCollider3D>(0.25f);
                                                       },
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(World3DTest, LayerMatrixSwitchesContactsOffAndOn) {
  // The fixture makes a new engine for each test, so the name is still unknown here and the lookup
  // gives -1.
  EXPECT_EQ(physics.layer_by_name("Ground"), -1);
  physics.set_layer_name(8, "Ground");
  physics.set_layer_name(9, "Props");
  const int ground = physics.layer_by_name("Ground");
  const int props = physics.layer_by_name("Props");
  ASSERT_EQ(ground, 8);
  ASSERT_EQ(props, 9);

  SceneObject& floor = box("floor", {0, 0, 0}, {10, 1, 10}, false, ground);
  // The crate starts at its resting height, 0.5 + 0.5 = 1, so 20 steps are enough to have it in
  // contact.
  SceneObject& crate = box("crate", {0, 1, 0}, {1, 1, 1}, true, props);
  auto& rec = crate.add<Recorder>();
  run_steps(20);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
  EXPECT_EQ(phases(rec.contacts), "Begin Stay");

  physics.set_layers_collide(props, ground, false);
  // Asked with the layers in the opposite order to the call above.
  EXPECT_FALSE(physics.layers_collide(ground, props));  // symmetric
  EXPECT_TRUE(physics.layers_collide(props, props));
  run_steps(1);
  EXPECT_EQ(phases(rec.contacts), "Begin Stay End");  // the resting contact stops at once
  run_steps(50);
  EXPECT_LT(crate.transform().position().y, -1.0f);  // fell through

  physics.set_layers_collide(ground, props, true);
  // The crate is below the floor by now, so it is put back 1 m above its resting height; 60 steps
  // of 0.02 s give it 1.2 s to land.
  crate.transform().set_position({0, 2, 0});
  run_steps(60);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
  EXPECT_EQ(phases(rec.contacts), "Begin Stay End Begin Stay");
  (void)floor;
}

TEST_F(World3DTest, HandlerDestroyingTheOtherObjectIsSafe) {
  struct Smasher : Copyable<Smasher> {
    void on_contact_3d(ContactPhase phase, const Contact3D& c) override {
      // Acts on Begin alone, so the other object is switched off and destroyed once, at first
      // touch.
      if (phase == ContactPhase::Begin) {
        c.other->object().set_active(false);  // releases its collider mid-dispatch
        SceneObject::destroy(c.other->object());
      }
    }
  };
  SceneObject& floor = box("floor", {0, 0, 0}, {10, 1, 10}, false);
  floor.add<Smasher>();
  SceneObject& crate = box("crate", {0, 2, 0}, {1, 1, 1}, true);
  crate.add<Recorder>();
  // The plain reference cannot tell whether the crate still exists; the Ref tests false once it is
  // destroyed.
  Ref<SceneObject> crate_ref(&crate);
  // The crate lands after about 23 steps, so the remaining ones run the world on after the
  // destruction.
  run_steps(60);
  EXPECT_FALSE(crate_ref);
}

}  // namespace
}  // namespace pf::test3d
