// The frame loop's passes visit the components that override a callback, in creation order of
// their objects, and component queries answer by class, base classes included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/ui/gui.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

std::vector<std::string> g_calls;

class Quiet : public Copyable<Quiet> {};

class Ticker : public Copyable<Ticker> {
 public:
  void on_frame() override { g_calls.push_back(object().name() + ".frame"); }
  void on_late_frame() override { g_calls.push_back(object().name() + ".late"); }
};

// The override is private: the pass must still find it.
class HiddenStep : public Copyable<HiddenStep> {
 private:
  void on_physics_step() override { g_calls.push_back(object().name() + ".step"); }
};

// Overrides through a base class that is not itself a Copyable.
class Drawn : public Component {
 public:
  void on_gui(Gui&) override { g_calls.push_back(object().name() + ".gui"); }
};
class DrawnBox : public Copyable<DrawnBox, Drawn> {};

// Calls under its label, and runs the test's action from its frame callback.
std::function<void()> g_action;
class Labelled : public Copyable<Labelled> {
 public:
  std::string label;
  void on_frame() override {
    g_calls.push_back(label);
    if (g_action) std::exchange(g_action, nullptr)();
  }
};
Labelled& labelled(SceneObject& o, std::string label) {
  Labelled& l = o.add<Labelled>();
  l.label = std::move(label);
  return l;
}

class Passes : public test::TestWorld {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_action = nullptr;
  }
};

TEST_F(Passes, ObjectsThatGainAHookLaterStillRunInCreationOrder) {
  auto first = SceneObject::create("first");
  first->add<Quiet>();
  auto second = SceneObject::create("second");
  second->add<Ticker>();
  frames(1);
  first->add<Ticker>();  // the older object joins the frame pass after the newer one
  frames(1);             // the new component starts here
  g_calls.clear();
  frames(1);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"first.frame", "second.frame", "first.late", "second.late"}));
}

TEST_F(Passes, ComponentsSwitchedOffForAWhileRunAgainInTheirPlace) {
  engine.system<Gui>();
  auto a = SceneObject::create("a");
  labelled(*a, "a");
  auto parent = SceneObject::create("parent");
  auto b = SceneObject::create("b", &parent->transform());
  labelled(*b, "b1");
  b->add<DrawnBox>();
  Labelled& b2 = labelled(*b, "b2");
  auto c = SceneObject::create("c");
  labelled(*c, "c");
  frames(1);
  parent->set_active(false);
  b2.set_enabled(false);
  frames(2);
  parent->set_active(true);
  frames(1);
  b2.set_enabled(true);
  g_calls.clear();
  frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b1", "b2", "c", "b.gui"}));
}

TEST_F(Passes, SwitchesMadeByAnEarlierCallbackCountInTheSamePass) {
  auto first = SceneObject::create("first");
  labelled(*first, "first");
  auto off = SceneObject::create("off");  // off for a while, switched on by the callback
  labelled(*off, "off");
  auto disabled = SceneObject::create("disabled");
  Labelled& was_disabled = labelled(*disabled, "disabled");
  auto stopped = SceneObject::create("stopped");  // a later component of it is switched off
  labelled(*stopped, "stopped1");
  Labelled& stopped2 = labelled(*stopped, "stopped2");
  auto switched = SceneObject::create("switched");  // switched off by the callback
  labelled(*switched, "switched");
  auto dying = SceneObject::create("dying");
  Labelled& doomed = labelled(*dying, "doomed");
  labelled(*dying, "survivor");
  frames(1);
  off->set_active(false);
  was_disabled.set_enabled(false);
  frames(2);
  g_action = [&] {
    off->set_active(true);
    was_disabled.set_enabled(true);
    stopped2.set_enabled(false);
    switched->set_active(false);
    SceneObject::destroy(doomed);
    stopped->add<Ticker>();  // listed at once, runs from the next frame on
  };
  g_calls.clear();
  frames(1);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"first", "off", "disabled", "stopped1", "survivor"}));
  g_calls.clear();
  auto later = SceneObject::create("later");  // made after the destruction: last
  labelled(*later, "later");
  frames(2);
  const std::vector<std::string> frame{"first",         "off",      "disabled", "stopped1",
                                       "stopped.frame", "survivor", "later",    "stopped.late"};
  std::vector<std::string> two_frames = frame;
  two_frames.insert(two_frames.end(), frame.begin(), frame.end());
  EXPECT_EQ(g_calls, two_frames);
}

TEST_F(Passes, PrivateAndInheritedOverridesAreCalledAndCopiesKeepThem) {
  engine.system<Gui>();
  auto a = SceneObject::create("a");
  a->add<HiddenStep>();
  a->add<DrawnBox>();
  SceneObject::copy(*a);
  frames(7);  // 0.1 s after the first frame: five physics steps
  auto count = [](const std::string& call) {
    return std::count(g_calls.begin(), g_calls.end(), call);
  };
  EXPECT_EQ(count("a.step"), 5);
  EXPECT_EQ(count("a(Clone).step"), 5);
  EXPECT_EQ(count("a.gui"), 7);
  EXPECT_EQ(count("a(Clone).gui"), 7);
}

TEST_F(Passes, QueriesFindDerivedClassesAndSkipOthers) {
  auto o = SceneObject::create("o");
  o->add<Quiet>();
  DrawnBox& box = o->add<DrawnBox>();
  for (int round = 0; round < 2; ++round) {  // the second round answers from the table
    EXPECT_EQ(o->get<Drawn>(), &box);
    EXPECT_EQ(o->get<DrawnBox>(), &box);
    EXPECT_EQ(o->get<Ticker>(), nullptr);
    EXPECT_EQ(o->get_all<Component>().size(), 2u);
  }
  SceneObject::destroy(box);
  frames(1);
  EXPECT_EQ(o->get<Drawn>(), nullptr);
}

}  // namespace
}  // namespace pf
