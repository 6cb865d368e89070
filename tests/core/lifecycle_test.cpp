// Object life cycle: callback order, activation, destruction and Refs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/fresh.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

// Checks the order of component callbacks, the moment at which activation, destruction and scene
// loads take effect, and what a copied object tree shares with its source. Probe appends its
// callbacks to one shared list, and tests compare that list with an expected sequence after
// stepping the world with frames() or run_for(). Destruction and scene loads wait for the end of a
// frame, so tests look at the state on both sides of a step. Refs turn false once their target is
// gone, which lets a test ask about an object that no longer exists.
std::vector<std::string> g_calls;

// Records every callback as "<object>.<callback>".
class Probe : public Copyable<Probe> {
 public:
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  // Frame entries stay out of the list unless asked for, so a test that counts entries does not
  // depend on how many frames it runs. The entry is written before the object is switched off,
  // which puts "a.frame" ahead of the "a.disable" that the switch causes.
  void on_frame() override {
    if (log_frames) note("frame");
    if (switch_off_in_frame) object().set_active(false);
  }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void note(const char* what) { g_calls.push_back(object().name() + "." + what); }
  bool log_frames = false;
  bool switch_off_in_frame = false;
};

class Lifecycle : public test::TestWorld {
 protected:
  // The list is global and would carry entries over from the previous test, breaking checks on
  // exact contents and on positions such as g_calls[4].
  void SetUp() override { g_calls.clear(); }
};

TEST_F(Lifecycle, SwitchingOnRunsCreateAndEnableInsideTheCallAndStartBeforeTheFirstFrame) {
  auto obj = SceneObject::create("a");
  obj->set_active(false);
  // The object is already off when the probe is added, so even the creation callback has to wait
  // for set_active(true).
  obj->add<Probe>().log_frames = true;
  EXPECT_TRUE(g_calls.empty());
  obj->set_active(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.enable"}));
  frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.frame"}));
  g_calls.clear();
  obj->set_active(false);
  obj->set_active(true);  // creation and start happen once only
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.disable", "a.enable"}));
}

TEST_F(Lifecycle, ComponentSwitchedOffInItsFrameGetsNoFurtherCallbacks) {
  auto obj = SceneObject::create("a");
  auto& p = obj->add<Probe>();
  p.log_frames = true;
  p.switch_off_in_frame = true;
  // Three frames are run although one entry is expected: the second and third would add more
  // "a.frame" entries if a switched-off component were still visited.
  frames(3);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.frame", "a.disable"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNone) {
  static Ref<Probe> held_in_static;  // statics outlive scenes and objects
  auto obj = SceneObject::create("a");
  held_in_static = &obj->add<Probe>();
  Ref<Transform> t = &obj->transform();
  SceneObject::destroy(*obj);
  EXPECT_TRUE(obj);  // still usable during the frame
  EXPECT_TRUE(held_in_static);
  // Ending the frame clears the Refs to the object, its component and its transform alike,
  // wherever they are stored.
  frames(1);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(held_in_static);
  EXPECT_FALSE(t);
  EXPECT_FALSE(SceneObject::find("a"));
  EXPECT_EQ(g_calls.back(), "a.destroy");
}

TEST_F(Lifecycle, DelayedDestroyCountsGameTime) {
  auto obj = SceneObject::create("a");
  SceneObject::destroy(*obj, 0.5f);
  time::set_scale(0);
  run_for(2);
  EXPECT_TRUE(obj);  // time scale 0 holds game time
  time::set_scale(1);
  // Only time at scale 1 counts toward the 0.5 s: 0.45 s is still short of it, and the next 0.1 s
  // brings the total to 0.55 s. The two seconds run at scale 0 add nothing.
  run_for(0.45);
  EXPECT_TRUE(obj);
  run_for(0.1);
  EXPECT_FALSE(obj);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
  auto parent = SceneObject::create("p");
  auto child = SceneObject::create("c", &parent->transform());
  child->add<Probe>();
  SceneObject::destroy(*parent);
  frames(1);
  EXPECT_FALSE(child);
  // The child still gets its start callback, because the parent was only marked and the frame runs
  // normally before the destruction at its end. Disable then comes before destroy.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.create", "c.enable", "c.start", "c.disable",
                                               "c.destroy"}));
}

TEST_F(Lifecycle, FindSeesActiveObjectsOnlyInCreationOrder) {
  auto a = SceneObject::create("x");
  auto b = SceneObject::create("x");
  a->set_active(false);
  EXPECT_EQ(SceneObject::find("x"), b);
  // Switching the first "x" on again puts it back ahead of the second, so the order follows
  // creation and not the latest activation.
  a->set_active(true);
  EXPECT_EQ(SceneObject::find("x"), a);
  auto parent = SceneObject::create("hidden-parent");
  auto child = SceneObject::create("deep", &parent->transform());
  parent->set_active(false);
  EXPECT_FALSE(SceneObject::find("deep"));
  // The child's own switch is untouched by its parent. It is hidden from find because an ancestor
  // is off, not because it is off itself.
  EXPECT_TRUE(child->active_self());
}

// A scene's creation and enable callbacks all come before any first frame, in scene order.
TEST_F(Lifecycle, LoadedSceneCreatesEverythingBeforeAnyFirstFrame) {
  std::vector<std::string> seen_at_load;
  scene::add("First", [] {});
  scene::add("Second", [] {
    SceneObject::create("one")->add<Probe>();
    SceneObject::create("two")->add<Probe>();
  });
  // The handler takes a snapshot of the list at the moment of loading. If it never ran, the
  // snapshot would stay empty and the comparison below would fail, so the checks inside it cannot
  // be skipped unnoticed.
  scene::loaded().subscribe([&](const SceneInfo& info) {
    seen_at_load = g_calls;
    EXPECT_EQ(info.name, "Second");
    EXPECT_EQ(info.index, 1);
  });
  scene::load("Second");
  EXPECT_TRUE(g_calls.empty());  // at the end of the frame, not now
  frames(1);
  EXPECT_EQ(seen_at_load,
            (std::vector<std::string>{"one.create", "one.enable", "two.create", "two.enable"}));
  frames(1);
  // Four entries come from the load itself, and the next frame adds one start for each of the two
  // probes, making six. The first start is therefore at index 4.
  EXPECT_EQ(g_calls.size(), 6u);
  EXPECT_EQ(g_calls[4], "one.start");
  EXPECT_EQ(scene::active().name, "Second");
}

TEST_F(Lifecycle, SceneLoadReplacesAllButKeptObjects) {
  static Ref<Probe> level_singleton;  // a game static that outlives the scene it points into
  scene::add("A", [] {
    level_singleton = &SceneObject::create("controller")->add<Probe>();
    SceneObject::create("scene-a");
    auto kept = SceneObject::create("kept");
    SceneObject::keep_across_loads(*kept);
  });
  scene::add("B", [] { SceneObject::create("scene-b"); });
  scene::load("A");
  frames(1);
  Ref<SceneObject> a = SceneObject::find("scene-a");
  Ref<SceneObject> kept = SceneObject::find("kept");
  ASSERT_TRUE(a && kept);
  // Scenes are also addressed by number, counted from 0 in the order they were added, so 1 is "B".
  scene::load(1);
  frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(level_singleton);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(SceneObject::find("scene-b"));
}

TEST_F(Lifecycle, UnknownSceneIsReportedAndIgnored) {
  // The tap has to exist before the bad load, so that it is there when the message is logged.
  test::LogTap tap;
  scene::add("Only", [] { SceneObject::create("stay"); });
  scene::load("Only");
  frames(1);
  scene::load("Nowhere");
  frames(1);
  EXPECT_TRUE(tap.contains("Nowhere"));
  EXPECT_EQ(scene::active().name, "Only");
  EXPECT_TRUE(SceneObject::find("stay"));
}

TEST_F(Lifecycle, AsyncLoadReportsProgressThenSwitches) {
  scene::add("A", [] {});
  scene::add("B", [] { SceneObject::create("b"); });
  Ref<SceneLoad> load = scene::load_async("B");
  ASSERT_TRUE(load);
  std::vector<float> progress;
  while (!load->done()) {
    progress.push_back(load->progress());
    frames(1);
    // Bounds the loop, so a load that never finishes fails the test instead of hanging it.
    ASSERT_LT(progress.size(), 20u);
  }
  EXPECT_GE(progress.size(), 3u);
  // Equal neighbours are accepted: progress may stand still between frames but must not go back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_TRUE(SceneObject::find("b"));
}

// Creation callbacks of a scene find the scene's other objects, also ones made after them.
class FindsAtCreation : public Copyable<FindsAtCreation> {
 public:
  // The object looked for is made after this component in the scene code, so the search succeeds
  // only if creation callbacks wait until the whole scene has been built.
  void on_create() override { found = SceneObject::find("Levelfail"); }
  Ref<SceneObject> found;
};

TEST_F(Lifecycle, CreationCallbacksFindTheRestOfTheirScene) {
  static Ref<FindsAtCreation> finder;
  scene::add("Level", [] {
    finder = &SceneObject::create("session")->add<FindsAtCreation>();
    auto page = SceneObject::create("Levelfail");
    SceneObject::create("hidden")->set_active(false);
  });
  scene::load("Level");
  frames(1);
  ASSERT_TRUE(finder);
  EXPECT_TRUE(finder->found);
  EXPECT_FALSE(SceneObject::find("hidden"));
}

TEST_F(Lifecycle, AReplacedAsyncLoadStillEnds) {
  scene::add("A", [] {});
  scene::add("B", [] { SceneObject::create("b"); });
  Ref<SceneLoad> first = scene::load_async("A");
  scene::load("B");
  frames(1);
  // A load that was overtaken must still report done, or code that loops until done(), as the test
  // above does, would wait forever. Its scene "A" is not the one that becomes active.
  EXPECT_TRUE(first->done());
  EXPECT_EQ(scene::active().name, "B");
  EXPECT_FALSE(scene::load_async(7));  // unknown index: none, and nothing left pending
}

// Templates: copies are named "(Clone)", refs inside the template point into the copy.
class Wheel : public Copyable<Wheel> {};
class Bike : public Copyable<Bike> {
 public:
  Ref<Wheel> wheel;
  Ref<SceneObject> outside;
};

TEST_F(Lifecycle, TemplateCopiesAreNamedCloneAndRemapInnerRefs) {
  auto outsider = SceneObject::create("outsider");
  // The builder makes one Ref that points inside the tree and one that points outside it, the two
  // cases a copy has to treat differently.
  res::add_template("Bike_1", [&]() -> SceneObject& {
    auto root = SceneObject::create("Bike_1");
    auto wheel = SceneObject::create("wheel", &root->transform());
    auto& bike = root->add<Bike>();
    bike.wheel = &wheel->add<Wheel>();
    bike.outside = outsider;
    return *root;
  });
  EXPECT_FALSE(SceneObject::find("Bike_1"));  // templates are never found
  auto copy = res::create("Bike_1", {3, 4, 0}, Quat::identity());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Bike_1(Clone)");
  EXPECT_EQ(copy->transform().position(), (Vec3{3, 4, 0}));
  Bike* bike = copy->get<Bike>();
  ASSERT_TRUE(bike && bike->wheel);
  // The inner Ref must name the wheel under this very copy. The outer one keeps its target, since
  // "outsider" is not part of the copied tree.
  EXPECT_EQ(&bike->wheel->object(), &copy->transform().child(0).object());
  EXPECT_EQ(bike->outside, outsider);
  EXPECT_NE(bike->wheel, res::get_template("Bike_1")->get<Bike>()->wheel);
  auto second = res::create("Bike_1");
  EXPECT_NE(second->get<Bike>()->wheel, bike->wheel);
}

// A Fresh field is live state: a copy of the tree starts it anew, settings beside it are copied.
class Loader : public Copyable<Loader> {
 public:
  float delay_s = 0;
  Fresh<int> loads_started;
  Fresh<float> countdown_s = 3;
  Fresh<std::vector<int>> queue;
  Ref<SceneObject> target;
  // What on_copied saw: the copy's own target, already redirected.
  int copied_calls = 0;
  std::string target_when_copied;
  // Looks through the Ref during the hook itself, so the stored name shows whether the target
  // could already be used at that time and not merely after the copy returned.
  void on_copied() override {
    ++copied_calls;
    target_when_copied = target ? target->name() : "";
  }
};

TEST_F(Lifecycle, CopiesLeaveFreshStateBehindAndKeepSettings) {
  auto original = SceneObject::create("loader");
  auto& loader = original->add<Loader>();
  loader.delay_s = 1.5f;
  loader.loads_started = 3;
  loader.countdown_s = 0.5f;
  loader.queue.push_back(7);
  auto copy = SceneObject::copy(*original);
  Loader* copied = copy->get<Loader>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->delay_s, 1.5f);
  // The original holds 3 loads, a countdown of 0.5 and one queued item, while the copy gets 0, 3
  // and an empty queue. Only delay_s comes across, with its 1.5.
  EXPECT_EQ(*copied->loads_started, 0);
  EXPECT_EQ(*copied->countdown_s, 3.0f);  // as declared, not a zero
  EXPECT_TRUE(copied->queue.empty());
  EXPECT_EQ(*loader.loads_started, 3);
  EXPECT_EQ(loader.queue.size(), 1u);
}

TEST_F(Lifecycle, FreshCopiesLikeItsValueOutsideATreeCopy) {
  // This loader is a plain local that belongs to no object, so copying it is an ordinary value
  // copy and the Fresh fields keep their contents: 4 stays 4.
  Loader loader;
  loader.loads_started = 4;
  loader.queue.push_back(1);
  const Loader other = loader;
  EXPECT_EQ(*other.loads_started, 4);
  EXPECT_EQ(other.queue.size(), 1u);
  // A conditional over two fields makes a temporary copy of one of them.
  Fresh<int*> none = nullptr;
  int value = 5;
  Fresh<int*> some = &value;
  int* picked = none ? none : some;
  EXPECT_EQ(picked, &value);
}

TEST_F(Lifecycle, CopiedHookRunsOnceOnTheCopyAfterItsReferencesMoved) {
  auto original = SceneObject::create("loader");
  auto child = SceneObject::create("part");
  child->transform().set_parent(&original->transform());
  original->add<Loader>().target = child.get();
  auto copy = SceneObject::copy(*original);
  const Loader* copied = copy->get<Loader>();
  ASSERT_TRUE(copied && copied->target);
  // The counter is an ordinary field, so the copy starts from the original's 0 and one hook call
  // makes it 1. The original must stay at 0, as the hook belongs to the copy.
  EXPECT_EQ(copied->copied_calls, 1);
  EXPECT_EQ(original->get<Loader>()->copied_calls, 0);
  // Both children are called "part", so the name alone cannot tell them apart. The pointer and the
  // parent show that the target is the copy's own child.
  EXPECT_NE(copied->target.get(), child.get());
  EXPECT_EQ(&copied->target->transform().parent()->object(), copy.get());
  EXPECT_EQ(copied->target_when_copied, "part");
}

TEST_F(Lifecycle, MissingResourceGivesNoneWithAWarning) {
  test::LogTap tap;
  EXPECT_FALSE(res::create("Bike_9"));
  EXPECT_TRUE(tap.contains("Bike_9"));
}

}  // namespace
}  // namespace pf
