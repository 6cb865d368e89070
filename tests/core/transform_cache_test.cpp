// World poses read after a change anywhere up the chain are the new ones, though transforms
// keep their world values between changes.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/core/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformCache : public test::TestWorld {};

TEST_F(TransformCache, EveryChangeUpTheChainReachesWhatWasReadBelow) {
  auto root = SceneObject::create("root");
  auto mid = SceneObject::create("mid", &root->transform());
  auto leaf = SceneObject::create("leaf", &mid->transform());
  Transform& t = leaf->transform();
  mid->transform().set_local_position({1, 0, 0});
  t.set_local_position({1, 0, 0});
  // Read everything once so each level holds its values, then change one level at a time.
  auto read_all = [&] {
    (void)t.position();
    (void)t.rotation();
    (void)t.to_local({0, 0, 0});
  };
  read_all();
  expect_near(t.position(), {2, 0, 0});

  root->transform().set_position({0, 5, 0});  // a top-level move (only rotations read before)
  expect_near(t.position(), {2, 5, 0});
  read_all();
  root->transform().set_euler({0, 0, 90});
  expect_near(t.position(), {0, 7, 0});
  expect_near(t.up(), {-1, 0, 0});
  read_all();
  root->transform().set_local_scale({2, 2, 2});
  expect_near(t.position(), {0, 9, 0});
  expect_near(t.to_local({0, 9, 0}), {0, 0, 0});
  read_all();
  mid->transform().set_parent(nullptr);  // keeps its world pose; the leaf follows
  expect_near(t.position(), {0, 9, 0});
  mid->transform().set_position({0, 0, 0});
  expect_near(t.position(), {0, 2, 0});
  read_all();
  mid->transform().set_parent(&root->transform(), false);
  expect_near(t.position(), {-4, 5, 0});
}

// A move keeps the world rotations (and their inverses) cached here and below: they do not
// depend on it. A turn after moves must still reach every rotation and position read below,
// and a world rotation set below.
TEST_F(TransformCache, MovesKeepRotationsAndATurnAfterThemStillReachesEverything) {
  auto root = SceneObject::create("root");
  auto mid = SceneObject::create("mid", &root->transform());
  auto leaf = SceneObject::create("leaf", &mid->transform());
  Transform& t = leaf->transform();
  mid->transform().set_local_euler({0, 0, 90});
  t.set_local_position({1, 0, 0});
  expect_near(t.position(), {0, 1, 0});
  expect_near(t.up(), {-1, 0, 0});
  root->transform().set_position({0, 5, 0});
  mid->transform().set_local_position({2, 0, 0});
  expect_near(t.up(), {-1, 0, 0});  // read alone first: the positions below are still stale
  expect_near(t.position(), {2, 6, 0});
  t.set_position({0, 0, 0});
  expect_near(t.local_position(), {-5, 2, 0});
  t.set_rotation(Quat{});  // upright in the world: a quarter turn back against mid's
  expect_near(t.up(), {0, 1, 0});
  root->transform().set_euler({0, 0, 90});  // a turn at the top after moves only
  expect_near(t.up(), {-1, 0, 0});
  expect_near(t.position(), {5, 5, 0});
  expect_near(mid->transform().up(), {0, -1, 0});
  t.set_rotation(Quat{});  // against the turned chain now
  expect_near(t.up(), {0, 1, 0});
}

// Physics skips objects whose stamp stands, so every change that can move a pose read below must
// move the stamp, and reading alone must not.
TEST_F(TransformCache, TheWorldStampMovesWithEveryChangeUpTheChainAndOnlyThen) {
  auto root = SceneObject::create("root");
  auto mid = SceneObject::create("mid", &root->transform());
  auto leaf = SceneObject::create("leaf", &mid->transform());
  auto other = SceneObject::create("other");
  Transform& t = leaf->transform();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"own move", [&] { t.set_local_position({0, 1, 0}); }},
      {"parent's move", [&] { mid->transform().set_position({2, 0, 0}); }},
      {"root's turn", [&] { root->transform().set_euler({0, 0, 30}); }},
      {"root's scale", [&] { root->transform().set_local_scale({2, 1, 1}); }},
      {"new parent", [&] { mid->transform().set_parent(&other->transform(), false); }},
      {"new parent's move", [&] { other->transform().set_position({0, 0, 3}); }},
  };
  for (const auto& [what, change] : changes) {
    (void)t.position();  // a pose read, as the physics sync reads it
    (void)t.rotation();
    const uint64_t read_at = t.world_stamp();
    (void)t.position();
    (void)mid->transform().rotation();
    EXPECT_EQ(t.world_stamp(), read_at) << what << ": reading moved the stamp";
    change();
    EXPECT_NE(t.world_stamp(), read_at) << what;
  }
}

TEST_F(TransformCache, ATurnOfTheRootReachesARotationReadAlone) {
  auto root = SceneObject::create("root");
  auto leaf = SceneObject::create("leaf", &root->transform());
  expect_near(leaf->transform().up(), {0, 1, 0});
  root->transform().set_euler({0, 0, 90});
  expect_near(leaf->transform().up(), {-1, 0, 0});
}

TEST_F(TransformCache, ACopiedTreeStandsWhereTheOriginalDoes) {
  auto root = SceneObject::create("root");
  auto child = SceneObject::create("child", &root->transform());
  child->transform().set_local_position({0, 1, 0});
  root->transform().set_position({3, 0, 0});
  expect_near(child->transform().position(), {3, 1, 0});
  auto copy = SceneObject::copy(child->transform().object());
  expect_near(copy->transform().position(), {3, 1, 0});
  auto moved = SceneObject::copy(*root, {0, 0, 4}, Quat{});
  expect_near(moved->transform().child(0).position(), {0, 1, 4});
}

}  // namespace
}  // namespace pf
