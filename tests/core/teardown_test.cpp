// Destruction, scene unloading and callback pairing when game code changes things from inside
// its own callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

std::vector<std::string> g_log;

class Note : public Copyable<Note> {
 public:
  void on_create() override { g_log.push_back(object().name() + ".create"); }
  void on_enable() override { g_log.push_back(object().name() + ".enable"); }
  void on_disable() override { g_log.push_back(object().name() + ".disable"); }
};

// Adds one more component on every enabling, and may switch a sibling on.
class Adder : public Copyable<Adder> {
 public:
  bool add = true;
  Ref<Component> sibling;
  void on_enable() override {
    if (add) object().add<Note>();
    if (sibling) sibling->set_enabled(true);
  }
};

class Teardown : public test::TestWorld {
 protected:
  void SetUp() override { g_log.clear(); }
};

TEST_F(Teardown, EnableAndDisableCallbacksComeInPairs) {
  {
    // A component added from an enable callback is enabled once.
    auto obj = SceneObject::create("added");
    obj->set_active(false);
    obj->add<Adder>();
    obj->set_active(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"added.create", "added.enable"}));
  }
  {
    // A sibling switched on from an enable callback while the object wakes again.
    g_log.clear();
    auto obj = SceneObject::create("sibling");
    obj->set_active(false);
    auto& adder = obj->add<Adder>();
    adder.add = false;
    auto& note = obj->add<Note>();
    obj->set_active(true);
    obj->set_active(false);
    note.set_enabled(false);
    adder.sibling = &note;
    g_log.clear();
    obj->set_active(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"sibling.enable"}));
  }
  {
    // Marked for destruction, then its object switched off: one disable, not none.
    g_log.clear();
    auto obj = SceneObject::create("marked");
    auto& note = obj->add<Note>();
    SceneObject::destroy(note);
    obj->set_active(false);
    frames(1);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"marked.create", "marked.enable", "marked.disable"}));
  }
}

// Moves its object under `haven` when disabled.
class Flee : public Copyable<Flee> {
 public:
  Ref<SceneObject> haven;
  void on_disable() override {
    if (haven) transform().set_parent(&haven->transform());
  }
};

TEST_F(Teardown, AChildThatLeavesItsDyingParentInACallbackDiesWithIt) {
  auto haven = SceneObject::create("haven");
  auto parent = SceneObject::create("parent");
  auto child = SceneObject::create("child", &parent->transform());
  child->add<Flee>().haven = haven;
  SceneObject::destroy(*parent);
  frames(1);
  EXPECT_FALSE(child);
  EXPECT_EQ(haven->transform().child_count(), 0);  // no link to freed memory is left
  frames(1);
}

// Gives its dying object a new child and a new component.
class Spawner : public Copyable<Spawner> {
 public:
  static inline Ref<SceneObject> late;
  void on_destroy() override {
    late = SceneObject::create("late", &transform());
    object().add<Note>();
  }
};

TEST_F(Teardown, WhatADestroyCallbackAddsToItsObjectDiesWithIt) {
  auto parent = SceneObject::create("parent");
  parent->add<Spawner>();
  parent->add<Note>();  // the list of components grows while it is walked
  SceneObject::destroy(*parent);
  frames(1);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(Spawner::late);
  for (SceneObject* o : engine.live_objects()) EXPECT_EQ(o->parent(), nullptr) << o->name();
  frames(1);
}

class Drop : public Copyable<Drop> {
 public:
  void on_destroy() override { SceneObject::create("debris"); }
};

TEST_F(Teardown, ObjectsMadeWhileASceneUnloadsGoWithIt) {
  scene::add("A", [] { SceneObject::create("crate")->add<Drop>(); });
  scene::add("B", [] {});
  scene::load("A");
  frames(1);
  scene::load("B");
  frames(1);
  EXPECT_FALSE(SceneObject::find("debris"));
  EXPECT_TRUE(engine.live_objects().empty());
}

// Scene code makes a root, another root, then a child of the first.
TEST_F(Teardown, SceneCallbacksRunInCreationOrderNotTreeOrder) {
  scene::add("S", [] {
    auto a = SceneObject::create("a");
    a->add<Note>();
    SceneObject::create("b")->add<Note>();
    SceneObject::create("c", &a->transform())->add<Note>();
  });
  scene::load("S");
  frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable",
                                             "c.create", "c.enable"}));
}

class Looper : public Copyable<Looper> {
 public:
  Routine count() {
    for (;;) {
      ++loops;
      co_await next_frame();
    }
  }
  int loops = 0;
};

// The routine's code belongs to `caller`, but `keeper` owns it: once the caller is destroyed
// its code has nothing left to run on.
TEST_F(Teardown, ARoutineEndsWhenTheComponentWhoseCodeItIsIsDestroyed) {
  auto caller = SceneObject::create("caller");
  auto keeper = SceneObject::create("keeper");
  auto& c = caller->add<Looper>();
  auto& k = keeper->add<Looper>();
  k.start_routine(c.count());
  frames(1);
  SceneObject::destroy(*caller);
  frames(3);
  EXPECT_EQ(engine.scheduler().routine_count(), 0u);
  EXPECT_EQ(k.loops, 0);
}

}  // namespace
}  // namespace pf
