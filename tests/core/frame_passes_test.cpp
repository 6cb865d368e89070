// The frame loop's passes visit the components that override a callback, in creation order of
// their objects, and component queries answer by class, base classes included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

class Passes : public test::TestWorld {
 protected:
  void SetUp() override { g_calls.clear(); }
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
