// Crashes: which contacts crash the bike, what the crash hands over to the 3D bodies and when,
// the bomb, the track pieces that switch to 3D and back, and the breakable chain links.
#include <string>
#include <vector>

#include "content/theme/theme_scene.hpp"
#include "menus/level_pages.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"
#include "ride/crash.hpp"
#include "ride/level_finish_trigger.hpp"
#include "tests/ride/ride_fixture.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

class Crash : public ride_test::RideTest {
 protected:
  RBike* bike = nullptr;
  RCollisionTester* tester = nullptr;
  LevelFail_Zorvak* fail_page = nullptr;

  // Level ground, a controller with a fail page, and the bike at rest on the ground.
  void make_level() {
    content::build_ground({{-100, 0}, {300, 0}});
    Ref<SceneObject> page = SceneObject::create("FailPage");
    page->set_active(false);
    fail_page = &page->add<LevelFail_Zorvak>();
    SceneObject::create("Controller")->add<GameController>()._levelfailpage = fail_page;
    bike = pf::res::create("Bike_1", {0, 0.5f, 0}, pf::Quat{})->get_in_children<RBike>();
    tester = SceneObject::find("RiderBody")->get<RCollisionTester>();
    run_for(1);
  }
  // A collider to crash into, named and tagged as given.
  static pf::BoxCollider2D& thing(const char* name, const char* tag = "Untagged") {
    Ref<SceneObject> o = SceneObject::create(name);
    o->set_tag(tag);
    o->transform().set_position({50, 50, 0});
    return o->add<pf::BoxCollider2D>();
  }
  void touch(pf::Collider2D& other) {
    pf::Contact2D c;
    c.self = tester->object().get<pf::Collider2D>();
    c.other = &other;
    tester->on_contact_2d(pf::ContactPhase::Begin, c);
  }
  pf::Body3D& body3d() { return *bike->bike3d_col->get<pf::Body3D>(); }
  pf::Body3D& hips() { return *SceneObject::find("Hips001")->get<pf::Body3D>(); }
};

enum class Touch { Contact, Trigger };
struct FilterCase {
  const char* name;
  const char* other_name;
  const char* other_tag;
  const char* own_tag;
  Touch how;
  bool crashes;
  bool slow_motion;
};

class CrashFilter : public Crash, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(CrashFilter, CrashesOnlyWhenTheRulesSay) {
  const FilterCase& c = GetParam();
  make_level();
  tester->object().set_tag(c.own_tag);
  pf::BoxCollider2D& other = thing(c.other_name, c.other_tag);
  if (c.how == Touch::Contact)
    touch(other);
  else
    tester->on_trigger_2d(pf::ContactPhase::Begin, other);
  EXPECT_EQ(bike->holded, c.crashes ? 1 : 0);
  EXPECT_FLOAT_EQ(pf::time::scale(), c.slow_motion ? 0.3f : 1.0f);
  EXPECT_EQ(bike->body->kinematic(), c.crashes);
}

INSTANTIATE_TEST_SUITE_P(Contacts, CrashFilter,
                         ::testing::Values(FilterCase{"Ground", "Ground", "Untagged", "Untagged",
                                                      Touch::Contact, true, true},
                                           FilterCase{"Opponent", "BikeCollisionBody", "Opponent",
                                                      "Untagged", Touch::Contact, false, false},
                                           FilterCase{"OpponentsOwnTester", "Ground", "Untagged",
                                                      "Opponent", Touch::Contact, false, false},
                                           FilterCase{"Water", "waterTrigger", "Untagged",
                                                      "Untagged", Touch::Trigger, true, false},
                                           FilterCase{"OtherTrigger", "Booster", "Untagged",
                                                      "Untagged", Touch::Trigger, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Crash, OnceABikeSecondContactChangesNothing) {
  make_level();
  touch(thing("Ground"));
  run_for(3);  // slow motion over, camera released
  ASSERT_EQ(bike->holded, 2);
  touch(thing("Rock"));
  EXPECT_EQ(bike->holded, 2);
  EXPECT_FLOAT_EQ(pf::time::scale(), 1);
}

TEST_F(Crash, HandsTheMomentumToTheRagdollAndTheBodyThenSlowsTimeAndFails) {
  make_level();
  bike->body->set_velocity({10, 2});
  const double t0 = pf::time::now();
  touch(thing("Ground"));
  EXPECT_EQ(hips().velocity(), (pf::Vec3{30, 2, 0}));
  EXPECT_EQ(body3d().velocity(), (pf::Vec3{20, 2, 0}));
  EXPECT_FALSE(body3d().kinematic());
  EXPECT_TRUE(bike->frontwheel->kinematic() && bike->backwheel->kinematic());
  EXPECT_EQ(bike->body->velocity(), (pf::Vec2{0, 0}));
  // The bike now rides in its 3D body; the ragdoll goes its own way.
  EXPECT_EQ(bike->object().parent(), &bike->bike3d_col.get()->transform().object());
  EXPECT_EQ(bike->PhChar->parent(), nullptr);
  EXPECT_FALSE(bike->rightLeg->active_self());

  std::optional<double> fast_at, fail_at, released_at;
  while (pf::time::now() - t0 < 3) {
    engine.step_frame();
    const double t = pf::time::now() - t0;
    if (!fast_at && pf::time::scale() == 1) fast_at = t;
    if (!fail_at && fail_page->opened) fail_at = t;
    if (!released_at && bike->holded == 2) released_at = t;
  }
  ASSERT_TRUE(fast_at && fail_at && released_at);
  constexpr double frame = 1.0 / 60;
  EXPECT_NEAR(*fast_at, 0.2, 0.3 * frame + 1e-6);  // game time runs at 0.3 meanwhile
  EXPECT_NEAR(*fail_at, 0.5, frame + 1e-6);
  EXPECT_NEAR(*released_at, 2.2, frame + 1e-6);
  // The 3D body keeps tumbling on the level's 3D ground instead of falling through it.
  EXPECT_GT(body3d().position().y, -1);
}

TEST_F(Crash, ACrashedBikeSlidingThroughTheFinishWithinHalfASecondCompletes) {
  make_level();
  Ref<SceneObject> finish = SceneObject::create("Finish");
  finish->transform().set_position({6, 7, 0});
  finish->add<pf::BoxCollider2D>(pf::Vec2{1, 16}).set_trigger(true);
  finish->add<LevelFinishTrigger>();
  bike->body->set_velocity({10, 0});
  touch(thing("Ground"));  // the 3D body carries the frozen bike on at 20 m/s
  run_for(1);
  EXPECT_TRUE(GameController::isLevelCompleted);
  EXPECT_EQ(fail_page->opened, 0);
}

// Momentum of the awake ragdoll, kg m/s.
pf::Vec3 ragdoll_momentum() {
  pf::Vec3 p{};
  for (auto* b : SceneObject::find("PhChar")->get_all_in_children<pf::Body3D>())
    p += b->velocity() * b->mass();
  return p;
}

TEST(Bomb, PushesTheBikeAndTheHipsWithoutSlowMotionAndOnlyOnce) {
  // The same crash with and without the bomb: the difference is the bomb's push.
  auto run = [](bool bomb, pf::Vec3& ragdoll, pf::Vec3& bike3d, float& scale, int& fails) {
    pf::test::TempDir dir;
    pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
    content::reset_run_state();
    content::register_all();
    content::build_ground({{-100, 0}, {300, 0}});
    RBike* bike = pf::res::create("Bike_1", {0, 0.5f, 0}, pf::Quat{})->get_in_children<RBike>();
    engine.run_for(1);
    if (bomb) {
      bike->Exploid();
      bike->Exploid();  // a second bomb does nothing
    } else {
      bike->ConvertBodyTo3D(0.5f);
      bike->ConvertAnimToPhyChar();
    }
    scale = pf::time::scale();
    const uint64_t steps = engine.physics_steps();
    while (engine.physics_steps() == steps) engine.step_frame();
    ragdoll = ragdoll_momentum();
    bike3d = bike->bike3d_col->get<pf::Body3D>()->velocity() *
             bike->bike3d_col->get<pf::Body3D>()->mass();
    fails = 0;
    GameController::levelFailEvent.subscribe([&fails] { ++fails; });
    engine.run_for(1);
  };
  pf::Vec3 ragdoll_bomb, bike_bomb, ragdoll_plain, bike_plain;
  float scale = 0;
  int fails_bomb = 0, fails_plain = 0;
  run(true, ragdoll_bomb, bike_bomb, scale, fails_bomb);
  EXPECT_FLOAT_EQ(scale, 1);
  run(false, ragdoll_plain, bike_plain, scale, fails_plain);
  const float dt = 0.02f;
  // The layer's drag takes a few per cent off in the step; the direction and size must hold.
  const pf::Vec3 ragdoll_push = (ragdoll_bomb - ragdoll_plain) / dt;
  const pf::Vec3 bike_push = (bike_bomb - bike_plain) / dt;
  EXPECT_NEAR(ragdoll_push.x, -500, 40);
  EXPECT_NEAR(ragdoll_push.y, 6000, 400);
  EXPECT_NEAR(bike_push.x, 100, 10);
  EXPECT_NEAR(bike_push.y, 100, 10);
  EXPECT_EQ(fails_bomb, 1);
}

TEST_F(Crash, APieceHitSwitchesTo3DAndTheNextBikeSwitchesItBack) {
  pf::add_mesh(
      pf::Mesh::prism("Mesh/TestPart", {{-1, -0.2f}, {1, -0.2f}, {1, 0.2f}, {-1, 0.2f}}, 2));
  Ref<SceneObject> piece = SceneObject::create("Piece");
  piece->transform().set_position({60, 60, 0});
  piece->add<pf::Body2D>().set_type(pf::BodyType2D::Kinematic);
  auto& converter = piece->add<CollisionConverter>();
  Ref<SceneObject> part = SceneObject::create("Part", &piece->transform());
  part->add<pf::MeshRenderer>().mesh = "Mesh/TestPart";
  Ref<SceneObject> holder = SceneObject::create("PartCollider", &part->transform());
  auto& collider = holder->add<pf::BoxCollider2D>(pf::Vec2{2, 0.4f});
  Ref<SceneObject> gone = SceneObject::create("Gone");
  auto& gone_piece = gone->add<CollisionConverter>();
  make_level();
  ASSERT_EQ(converter.MColliders.size(), 1u);
  ASSERT_EQ(converter.PCollisers.size(), 1u);
  EXPECT_TRUE(converter.MColliders[0]->enabled());  // both kinds are on until a crash

  touch(collider);
  frames(1);
  EXPECT_EQ(converter._in, "3D");
  EXPECT_FALSE(holder->active_self());
  EXPECT_TRUE(converter.MColliders[0]->enabled());
  ASSERT_NE(piece->get<pf::Body2D>(), nullptr);  // out of the world, kept to be given back
  EXPECT_FALSE(piece->get<pf::Body2D>()->in_world());
  RCollisionTester::Allcollisionconverters.emplace_back(&gone_piece);
  SceneObject::destroy(*gone);
  frames(1);

  // The next bike's tester puts the pieces back, skipping the one that is gone.
  pf::res::create("Bike_1", {20, 0.5f, 0}, pf::Quat{});
  frames(2);
  EXPECT_EQ(converter._in, "2D");
  EXPECT_TRUE(holder->active_self());
  EXPECT_FALSE(converter.MColliders[0]->enabled());
  EXPECT_TRUE(piece->get<pf::Body2D>()->in_world());  // the respawned bike rides it again
  EXPECT_EQ(collider.body(), piece->get<pf::Body2D>());
  EXPECT_TRUE(RCollisionTester::Allcollisionconverters.empty());
}

TEST_F(Crash, APieceWithoutItsColliderIsReported) {
  pf::add_mesh(
      pf::Mesh::prism("Mesh/TestPart", {{-1, -0.2f}, {1, -0.2f}, {1, 0.2f}, {-1, 0.2f}}, 2));
  Ref<SceneObject> piece = SceneObject::create("Piece");
  auto& converter = piece->add<CollisionConverter>();
  Ref<SceneObject> part = SceneObject::create("Lonely", &piece->transform());
  part->add<pf::MeshRenderer>().mesh = "Mesh/TestPart";
  SceneObject::create("Empty", &part->transform());
  pf::test::LogTap log;
  frames(1);
  EXPECT_TRUE(log.contains("MISSING 2D COLLIDER -Lonely"));
  EXPECT_EQ(converter.MColliders.size(), 1u);
}

// A chain of `n` links hanging from a fixed anchor.
std::vector<Breakable*> hang_chain(int n, bool shared_budget) {
  // Built switched off, so the links wake with their settings in place.
  Ref<SceneObject> chain = SceneObject::create("Chain");
  chain->set_active(false);
  chain->transform().set_position({0, 20, 0});
  Ref<SceneObject> anchor = SceneObject::create("Anchor", &chain->transform());
  pf::Body2D* above = &anchor->add<pf::Body2D>();
  above->set_type(pf::BodyType2D::Static);
  std::vector<Breakable*> links;
  for (int i = 0; i < n; ++i) {
    Ref<SceneObject> link = SceneObject::create("Link", &chain->transform());
    link->transform().set_local_position({0, -0.5f * (static_cast<float>(i) + 0.5f), 0});
    link->add<pf::BoxCollider2D>(pf::Vec2{0.15f, 0.45f});
    auto& body = link->add<pf::Body2D>();
    auto& hinge = link->add<pf::HingeJoint2D>();
    hinge.set_anchor({0, 0.25f});
    hinge.set_connected_body(above);
    auto& b = link->add<Breakable>();
    b.limitBreakCount = shared_budget;
    links.push_back(&b);
    above = &body;
  }
  chain->set_active(true);
  return links;
}

int broken_links(const std::vector<Breakable*>& links) {
  int n = 0;
  for (auto* l : links) n += l->broken;
  return n;
}

TEST_F(Crash, ChainLinksBreakAfterTheirFirstSecondWithinTheirBudget) {
  auto solo = hang_chain(5, false);
  auto zigzag = [&] {
    for (size_t i = 0; i < solo.size(); ++i)
      solo[i]->transform().set_euler({0, 0, i % 2 ? -80.0f : 80.0f});
  };
  // Bent hard at once: nothing breaks in the first second.
  zigzag();
  frames(3);
  EXPECT_EQ(broken_links(solo), 0);
  run_for(1.2);
  zigzag();
  frames(2);
  // Every link below the first is bent against the one above it (the first hangs from the
  // anchor, which is no link); each has one break of its own.
  EXPECT_EQ(broken_links(solo), 4);
  for (auto* l : solo) {
    EXPECT_LE(l->breakCount, 1);
    if (l->broken) {
      EXPECT_TRUE(l->object().get<pf::Collider2D>()->trigger());
    }
  }
}

TEST_F(Crash, ASharedBudgetStopsTheWholeChainAfterThreeBreaks) {
  auto links = hang_chain(8, true);
  run_for(1.2);
  // Pull every link far from the one above it, many times over.
  for (int round = 0; round < 8; ++round) {
    for (size_t i = 0; i < links.size(); ++i)
      links[i]->transform().set_position({static_cast<float>(i) * 3.0f, 20, 0});
    frames(2);
  }
  EXPECT_EQ(broken_links(links), 3);
  for (auto* l : links) EXPECT_GE(l->breakCount, 3);
}

// A chain at rest is not tested again each step while nothing moves, but a tighter limit set on a
// resting link still breaks it at once.
TEST_F(Crash, ARestingLinkBreaksWhenItsLimitsTightenWithoutAMove) {
  auto links = hang_chain(3, false);
  run_for(3);  // settled and asleep
  EXPECT_EQ(broken_links(links), 0);
  links[2]->breakDistance = 0.1f;  // the links' centres stand 0.5 m apart
  frames(2);
  EXPECT_TRUE(links[2]->broken);
  EXPECT_FALSE(links[1]->broken);
}

// A piece whose trigger part stands around the resting bike's rider.
CollisionConverter& piece_around_the_rider() {
  pf::add_mesh(pf::Mesh::prism("Mesh/Cage", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2));
  Ref<SceneObject> piece = SceneObject::create("Cage");
  piece->transform().set_position({-0.15f, 1.4f, 0});
  auto& converter = piece->add<CollisionConverter>();
  Ref<SceneObject> part = SceneObject::create("CagePart", &piece->transform());
  part->add<pf::MeshRenderer>().mesh = "Mesh/Cage";
  Ref<SceneObject> holder = SceneObject::create("CageTrigger", &part->transform());
  holder->add<pf::BoxCollider2D>(pf::Vec2{2, 2}).set_trigger(true);
  return converter;
}

TEST_F(Crash, APieceWhoseTriggerHoldsTheRiderTurns3DOnlyWhileTheBikeIsCrashed) {
  make_level();
  CollisionConverter& cage = piece_around_the_rider();
  run_for(0.5);
  EXPECT_EQ(cage._in, "2D");  // riding (holded 0): the rider sits in it and nothing happens
  touch(thing("Ground"));
  ASSERT_EQ(bike->holded, 1);
  run_for(0.2);  // a few steps of the slow motion
  EXPECT_EQ(cage._in, "3D");
}

TEST_F(Crash, APieceTriggerAfterTheCameraReleaseStays2D) {
  make_level();
  touch(thing("Ground"));
  run_for(3);
  ASSERT_EQ(bike->holded, 2);
  CollisionConverter& cage = piece_around_the_rider();
  cage.transform().set_position(tester->transform().position());
  run_for(0.5);
  EXPECT_EQ(cage._in, "2D");
}

}  // namespace
