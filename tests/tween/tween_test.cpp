// Tweens on scene objects: defaults, timing, replacement, loops, paths, fades, values, UI rects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"
#include "tests/support/test_world.hpp"

namespace pf::tween {
namespace {

// Counts completions and collects update values sent to its object by name.
class Recorder : public Copyable<Recorder> {
 public:
  // The names are how a tween's "oncomplete" and "onupdate" arguments reach the two private
  // methods, so they must match the strings the tests pass.
  Recorder() {
    expose("Done", &Recorder::done);
    expose("OnValue", &Recorder::on_value);
  }
  int completions = 0;
  std::vector<float> values;

 private:
  void done() { ++completions; }
  void on_value(float v) { values.push_back(v); }
};

// Starts a chain of three moves from its first frame, each started by the last one's completion.
class Chain : public Copyable<Chain> {
 public:
  Chain() { expose("Next", &Chain::next); }
  void on_start() override { next(); }

 private:
  void next() {
    // The count goes up on each call, so the calls that see 0, 1 and 2 each start a move. The
    // fourth call, sent by the third move's completion, sees 3 and ends the chain three units on.
    if (links_++ < 3)
      move_by(object(), {{"x", 1}, {"time", 0.5}, {"easetype", "linear"}, {"oncomplete", "Next"}});
  }
  int links_ = 0;
};

class TweenTest : public test::TestWorld {
 protected:
  SceneObject& make(std::string name, Vec3 position = {}, SceneObject* parent = nullptr) {
    SceneObject& o = *SceneObject::create(std::move(name), parent ? &parent->transform() : nullptr);
    // The position is set in world coordinates after parenting: a child made at x 100 under a
    // parent at x 100 ends up with local x 0.
    o.transform().set_position(position);
    return o;
  }
  Recorder& recorder(SceneObject& o) { return o.add<Recorder>(); }
  float x(const SceneObject& o) const { return o.transform().position().x; }
};

TEST_F(TweenTest, DefaultsAreOneSecondEaseOutExpoInWorldCoordinates) {
  SceneObject& parent = make("Parent", {100, 0, 0});
  SceneObject& world = make("World", {100, 0, 0}, &parent);
  SceneObject& local = make("Local", {100, 0, 0}, &parent);
  // Both children start at local x 0, which is world x 100, so world target 110 and local target
  // 10 name the same spot and the two must move as one.
  move_to(world, {{"x", 110}});
  move_to(local, {{"x", 10}, {"islocal", true}});
  // A frame lasts 1/60 s, so 30 frames are half of the default second.
  frames(30);
  EXPECT_NEAR(x(world), 100 + 10 * evaluate(Ease::OutExpo, 0.5f), 1e-3f);
  EXPECT_NEAR(x(local), x(world), 1e-3f);
  frames(29);
  EXPECT_TRUE(is_tweening(world));
  frames(1);
  EXPECT_FALSE(is_tweening(world));
  EXPECT_FALSE(is_tweening(local));
  EXPECT_EQ(x(world), 110);
  EXPECT_NEAR(world.transform().local_position().x, 10, 1e-4f);
  EXPECT_EQ(local.transform().local_position().x, 10);
}

TEST_F(TweenTest, WholeNumbersDoublesAndAnyKeyCaseMeanTheSame) {
  const Args tables[] = {
      {{"x", 10}, {"time", 2}, {"easetype", "linear"}},
      {{"X", 10.0}, {"TIME", 2.0}, {"EaseType", "LINEAR"}},
      {{"Position", Vec3{10, 0, 0}}, {"Time", 2.0f}, {"easeType", Ease::Linear}},
  };
  std::vector<SceneObject*> objects;
  for (const Args& a : tables) {
    objects.push_back(&make("Mover"));
    move_to(*objects.back(), a);
  }
  // Half of the two seconds gives 5. A table whose time was not read would run for the default
  // second and already stand at 10.
  frames(60);
  for (SceneObject* o : objects) EXPECT_NEAR(x(*o), 5, 1e-4f);
}

TEST_F(TweenTest, FromTweensJumpAtTheCallAndReturnToWhereTheObjectWas) {
  SceneObject& mover = make("Mover", {1, 2, 3});
  SceneObject& grower = make("Grower");
  grower.transform().set_local_scale({2, 2, 2});
  move_from(mover, {{"y", 1000}, {"delay", 0.5}});
  scale_from(grower, {{"x", 3}, {"y", 3.0}});
  EXPECT_EQ(mover.transform().position(), (Vec3{1, 1000, 3}));  // even while the delay runs
  EXPECT_EQ(grower.transform().local_scale(), (Vec3{3, 3, 2}));
  frames(30);
  EXPECT_EQ(mover.transform().position().y, 1000);  // the delay is only just over
  frames(30);
  EXPECT_EQ(grower.transform().local_scale(), (Vec3{2, 2, 2}));
  frames(30);
  EXPECT_EQ(mover.transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(TweenTest, DelayAndTimeScale) {
  SceneObject& delayed = make("Delayed");
  move_to(delayed, {{"x", 10}, {"easetype", "linear"}, {"delay", 0.5}});
  frames(30);
  EXPECT_EQ(x(delayed), 0);
  EXPECT_TRUE(is_tweening(delayed, Kind::Move));
  frames(30);
  EXPECT_NEAR(x(delayed), 5, 1e-4f);
  frames(30);
  EXPECT_EQ(x(delayed), 10);
  EXPECT_FALSE(is_tweening(delayed));

  // A delay that ends between frames hands the rest of that frame to the tween.
  SceneObject& offbeat = make("Offbeat");
  // 0.11 s is 6.6 frames, so the tween starts with 0.4 of the seventh frame in hand. After 60
  // frames it has run 0.89 s and stands at 8.9; starting at that frame's end would give 53/60 of
  // the way, about 8.83.
  move_to(offbeat, {{"x", 10}, {"easetype", "linear"}, {"delay", 0.11}});
  frames(60);
  EXPECT_NEAR(x(offbeat), 8.9f, 1e-3f);

  engine.set_time_scale(0);
  SceneObject& held = make("Held");
  SceneObject& real = make("Real");
  move_to(held, {{"x", 10}, {"easetype", "linear"}});
  move_to(real, {{"x", 10}, {"easetype", "linear"}, {"ignoretimescale", true}});
  frames(30);
  EXPECT_EQ(x(held), 0);
  EXPECT_NEAR(x(real), 5, 1e-4f);
  engine.set_time_scale(1);
  // The paused half second is not made up: the held move counts only these 30 frames of game time
  // and reaches 5.
  frames(30);
  EXPECT_NEAR(x(held), 5, 1e-4f);
}

TEST_F(TweenTest, ANewTweenReplacesItsKindWhenItStartsAndNotBefore) {
  SceneObject& o = make("Card");
  Recorder& rec = recorder(o);
  move_to(o, {{"x", 10}, {"easetype", "linear"}, {"oncomplete", "Done"}});
  // This move waits 30 frames as a request of the same kind. Until it starts, the first keeps
  // running, which takes x to 5.
  move_to(o, {{"y", 10}, {"easetype", "linear"}, {"delay", 0.5}, {"oncomplete", "Done"}});
  scale_to(o, {{"scale", 2}, {"easetype", "linear"}, {"time", 0.25}});  // another kind
  frames(15);
  EXPECT_NEAR(x(o), 2.5f, 1e-4f);  // the scale left the move alone
  EXPECT_EQ(o.transform().local_scale(), (Vec3{2, 2, 2}));
  frames(15);
  EXPECT_NEAR(x(o), 5, 1e-4f);  // the delayed move has just started and cut the first off
  frames(30);
  EXPECT_NEAR(x(o), 5, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 5, 1e-4f);
  frames(30);
  EXPECT_EQ(o.transform().position().y, 10);
  EXPECT_EQ(rec.completions, 1);  // the replaced move never completes
}

TEST_F(TweenTest, DelayedTweensAskedForTogetherEachRunInTurn) {
  SceneObject& hint = make("Hint");
  // Timing in frames: the first waits 12 and runs 60, ending at 72; the second waits 120, starts
  // 48 frames later and is halfway back after 30 more. Neither waiting move may cancel the other,
  // or one of the stops at 10 and 0 would be missing.
  move_to(hint, {{"x", 10}, {"easetype", "linear"}, {"delay", 0.2}});
  move_to(hint, {{"x", 0}, {"easetype", "linear"}, {"delay", 2.0}});
  frames(72);
  EXPECT_EQ(x(hint), 10);
  frames(48 + 30);
  EXPECT_NEAR(x(hint), 5, 1e-4f);
  frames(30);
  EXPECT_EQ(x(hint), 0);
}

TEST_F(TweenTest, AnIdenticalRequestLetsTheRunningTweenFinish) {
  SceneObject& same = make("Same");
  SceneObject& changed = make("Changed");
  const Args a{{"x", 10}, {"easetype", "linear"}};
  move_to(same, a);
  move_to(changed, a);
  frames(30);
  // Started over from 5, the same move would reach only 7.5 in the next 30 frames, so the exact 10
  // below shows that the repeat was dropped.
  move_to(same, a);
  move_to(changed, {{"x", 20}, {"easetype", "linear"}});
  frames(30);
  EXPECT_EQ(x(same), 10);
  EXPECT_FALSE(is_tweening(same));
  EXPECT_NEAR(x(changed), 12.5f, 1e-4f);  // from 5 towards 20, halfway
}

TEST_F(TweenTest, CompletionIsSentByNameOnceAndNotAfterStop) {
  SceneObject& done = make("Done");
  SceneObject& stopped = make("Stopped");
  Recorder& a = recorder(done);
  Recorder& b = recorder(stopped);
  for (SceneObject* o : {&done, &stopped}) {
    scale_to(*o, {{"x", 2}, {"time", 0.5}, {"OnComplete", "Done"}});
    fade_to(*o, {{"alpha", 0}, {"delay", 5}});
  }
  frames(29);
  EXPECT_EQ(a.completions, 0);
  // Stopped one frame before its end at frame 30, the scale must not send "Done" on the next.
  stop(stopped, Kind::Scale);
  EXPECT_TRUE(is_tweening(stopped, Kind::Fade));  // only that kind
  EXPECT_FALSE(is_tweening(stopped, Kind::Scale));
  frames(1);
  EXPECT_EQ(a.completions, 1);
  frames(30);
  EXPECT_EQ(a.completions, 1);
  EXPECT_EQ(b.completions, 0);
  stop(done);  // waiting tweens go too
  EXPECT_FALSE(is_tweening(done));
}

TEST_F(TweenTest, CompletionChainsLoseNoTime) {
  // Asked for during the first frame, the chain starts counting from that frame: three half
  // seconds later it is done, to the frame.
  scale_to(make("Busy"), {{"x", 2}});  // tweens are already running when the chain begins
  SceneObject& o = make("Chained");
  o.add<Chain>();
  // Frame 1 starts the chain and adds no time, so 90 frames count as 89: two links of 30 and 29
  // frames of the third. A frame lost at either handover would leave x short of this, and frame 91
  // would not finish.
  frames(90);
  EXPECT_NEAR(x(o), 2 + 29.0f / 30, 1e-3f);
  frames(1);
  EXPECT_EQ(x(o), 3);
  EXPECT_FALSE(is_tweening(o));
}

TEST_F(TweenTest, LoopsRestartOrBounceAndNeverComplete) {
  // The checks fall 15, 75 and 135 frames in, a quarter into the first, second and third pass. A
  // loop repeats 2.5 each time; pingpong runs its second pass from 10 down, giving 10 - 2.5 = 7.5.
  struct Case {
    const char* loop;
    float at_quarter, at_one_and_quarter, at_two_and_quarter;
  };
  const Case cases[] = {
      {"loop", 2.5f, 2.5f, 2.5f},
      {"pingpong", 2.5f, 7.5f, 2.5f},
      {"PingPong", 2.5f, 7.5f, 2.5f},
  };
  for (const Case& c : cases) {
    SceneObject& o = make(c.loop);
    Recorder& rec = recorder(o);
    move_to(o, {{"x", 10}, {"easetype", "linear"}, {"looptype", c.loop}, {"oncomplete", "Done"}});
    frames(15);
    EXPECT_NEAR(x(o), c.at_quarter, 1e-3f) << c.loop;
    frames(60);
    EXPECT_NEAR(x(o), c.at_one_and_quarter, 1e-3f) << c.loop;
    frames(60);
    EXPECT_NEAR(x(o), c.at_two_and_quarter, 1e-3f) << c.loop;
    EXPECT_EQ(rec.completions, 0) << c.loop;
    EXPECT_TRUE(is_tweening(o)) << c.loop;
    stop(o);
  }
}

// Track pieces started again by a new trigger ask for "restart": the same request starts over
// from where the object is, while a plain repeat (the help cards') is still dropped.
TEST_F(TweenTest, ARestartRequestStartsOverWhereAPlainRepeatIsDropped) {
  SceneObject& plain = make("Plain");
  SceneObject& again = make("Again");
  const Args a{{"x", 10}, {"easetype", "linear"}};
  Args r = a;
  r.set("restart", true);
  move_to(plain, a);
  move_to(again, r);
  frames(30);
  move_to(plain, a);
  // The restart runs a full second from 5: half the remaining 5 gives 7.5 after 30 frames, and 10
  // takes 30 more, while the plain move ends on its first schedule.
  move_to(again, r);
  frames(30);
  EXPECT_EQ(x(plain), 10);
  EXPECT_NEAR(x(again), 7.5f, 1e-4f);  // from 5 towards 10, halfway
  frames(30);
  EXPECT_EQ(x(again), 10);
}

// Without the short way a turn follows the sign: from +100 to -100 back through 0, and to -200
// clockwise; the short way would cross 180 for the first and turn anticlockwise for the second.
TEST_F(TweenTest, RotateToTheLongWayFollowsTheSignedDifference) {
  SceneObject& swing = make("Swing");
  SceneObject& wide = make("Wide");
  swing.transform().set_euler({0, 0, 100});
  const Args linear{{"easetype", "linear"}, {"shortway", false}};
  Args back = linear, far = linear;
  // The signed difference is -200 in both: 100 to -100 is at 0 halfway, and 0 to -200 is at -100,
  // ending on -200, which is the same angle as 160.
  back.set("z", -100);
  far.set("z", -200);
  rotate_to(swing, back);
  rotate_to(wide, far);
  frames(30);
  EXPECT_NEAR(delta_angle_deg(0, swing.transform().euler().z), 0, 1e-2f);
  EXPECT_NEAR(delta_angle_deg(0, wide.transform().euler().z), -100, 1e-2f);
  frames(30);
  EXPECT_NEAR(delta_angle_deg(0, swing.transform().euler().z), -100, 1e-2f);
  EXPECT_NEAR(delta_angle_deg(0, wide.transform().euler().z), 160, 1e-2f);
}

TEST_F(TweenTest, RotateByCountsTurnsAndRotateToTakesTheShortWay) {
  SceneObject& half = make("Half");
  SceneObject& whole = make("Whole");
  SceneObject& wrap = make("Wrap");
  wrap.transform().set_euler({0, 0, 10});
  // For rotate_by, 1 is a whole turn: 0.5 means 180 degrees, so half a second in, the two objects
  // stand at 90 and 180.
  rotate_by(half, {{"z", 0.5}, {"easetype", "linear"}});
  rotate_by(whole, {{"z", 1}, {"easetype", "linear"}, {"looptype", "loop"}});
  // From 10 to 350 the short way is 20 degrees back through 0; the long way, 340 forward, would be
  // at 180 halfway.
  rotate_to(wrap, {{"z", 350}, {"easetype", "linear"}});
  frames(30);
  EXPECT_NEAR(half.transform().euler().z, 90, 1e-2f);
  EXPECT_NEAR(whole.transform().euler().z, 180, 1e-2f);
  EXPECT_NEAR(delta_angle_deg(wrap.transform().euler().z, 0), 0, 1e-2f);  // through 0, not 180
  frames(30);
  EXPECT_NEAR(half.transform().euler().z, 180, 1e-2f);
  EXPECT_NEAR(wrap.transform().euler().z, 350, 1e-2f);
}

TEST_F(TweenTest, MoveAlongANamedPath) {
  add_path("Zig", {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
  EXPECT_TRUE(has_path("zig"));
  SceneObject& on_start = make("OnStart");
  SceneObject& away = make("Away", {-10, 5, 0});
  move_to(on_start, {{"path", "ZIG"}, {"easetype", "linear"}});
  move_to(away, {{"path", "zig"}, {"time", 2}});  // joins the path from where it is
  frames(30);
  EXPECT_NEAR(x(on_start), 5, 1e-2f);
  EXPECT_NEAR(on_start.transform().position().y, 5, 1e-2f);
  frames(90);
  EXPECT_EQ(on_start.transform().position(), (Vec3{10, 0, 0}));
  EXPECT_EQ(away.transform().position(), (Vec3{10, 0, 0}));

  // The tap has to be in place before the request, since an unknown path is reported in the call
  // itself and starts no tween.
  test::LogTap log;
  SceneObject& lost = make("Lost", {1, 1, 1});
  move_to(lost, {{"path", "nowhere"}});
  EXPECT_TRUE(log.contains("nowhere"));
  EXPECT_FALSE(is_tweening(lost));
}

TEST_F(TweenTest, FadeCoversGraphicsScreenElementsRenderersAndChildren) {
  SceneObject& root = make("Hint");
  UiImage& image = root.add<UiImage>();
  SceneObject& child = make("Sprite", {}, &root);
  auto shared = std::make_shared<Material>();
  MeshRenderer& mesh = child.add<MeshRenderer>();
  // Both slots hold the same material, so each slot's drawn one must fade while the shared one
  // keeps its alpha of 1.
  mesh.set_shared_materials({shared, shared});
  SpriteRenderer& plain = child.add<SpriteRenderer>();  // no materials: its own colour fades
  SceneObject& label = make("Label", {}, &child);
  ScreenText& text = label.add<ScreenText>();
  label.set_active(false);  // switched-off children fade too, so they match when shown
  fade_to(root, {{"alpha", 0}, {"easetype", "linear"}});
  frames(30);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(mesh.drawn_material(0)->color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(mesh.drawn_material(1)->color.a, 0.5f, 1e-4f);
  EXPECT_EQ(shared->color.a, 1);  // instances fade, the shared material stays
  EXPECT_NEAR(plain.color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(text.color.a, 0.5f, 1e-4f);

  SceneObject& lone = make("Lone");
  UiText& own = lone.add<UiText>();
  own.color.a = 0.8f;
  SceneObject& kid = make("Kid", {}, &lone);
  ScreenTexture& kept = kid.add<ScreenTexture>();
  // The 0.8 the text has now is the end of the fade; "a" is read like "alpha", and with the
  // children left out the kid's texture keeps its 1.
  fade_from(lone, {{"a", 0}, {"includechildren", false}, {"time", 0.5}});
  EXPECT_EQ(own.color.a, 0);
  frames(30);
  EXPECT_NEAR(own.color.a, 0.8f, 1e-6f);
  EXPECT_EQ(kept.color.a, 1);
}

TEST_F(TweenTest, ValueTweenSendsEachUpdateToTheObject) {
  SceneObject& o = make("Fader");
  Recorder& rec = recorder(o);
  value_to(o, {{"from", 1},
               {"to", 0.0},
               {"time", 0.5},
               {"easetype", "linear"},
               {"onupdate", "OnValue"},
               {"oncomplete", "Done"}});
  frames(15);
  // One value arrives per frame. The size is asserted first because back() on an empty vector is
  // undefined.
  ASSERT_EQ(rec.values.size(), 15u);
  EXPECT_NEAR(rec.values.back(), 0.5f, 1e-4f);
  // The tween ends at frame 30 of these 35: the last update carries the exact end value, and
  // nothing is sent in the five frames after.
  frames(20);
  EXPECT_EQ(rec.values.size(), 30u);
  EXPECT_EQ(rec.values.back(), 0);
  EXPECT_EQ(rec.completions, 1);
}

TEST_F(TweenTest, UiElementsMoveTheirRectNotTheirTransform) {
  SceneObject& canvas = make("Canvas");
  canvas.add<UiCanvas>();
  SceneObject& page = make("Page", {}, &canvas);
  UiRect& rect = page.add<UiRect>();
  rect.set_fixed({0.5f, 0.5f}, {200, 100}, {0, 50});
  move_from(page, {{"y", 1000}, {"time", 0.4}, {"islocal", true}, {"easetype", "spring"}});
  EXPECT_EQ(rect.position, (Vec2{0, 1000}));
  frames(24);
  EXPECT_EQ(rect.position, (Vec2{0, 50}));
  // A rect has only x and y, so the 7 goes nowhere: the rect takes 200 and 60, and the transform
  // stays at the origin.
  move_to(page, {{"position", Vec3{200, 60, 7}}, {"time", 0.5}});
  frames(30);
  EXPECT_EQ(rect.position, (Vec2{200, 60}));
  EXPECT_EQ(page.transform().local_position(), Vec3{});
}

TEST_F(TweenTest, SwitchedOffObjectsHoldAndDestroyedOnesEndSilently) {
  SceneObject& o = make("Held");
  move_to(o, {{"x", 10}, {"easetype", "linear"}});
  frames(15);
  o.set_active(false);
  frames(30);
  EXPECT_NEAR(x(o), 2.5f, 1e-4f);
  EXPECT_TRUE(is_tweening(o));
  o.set_active(true);
  // 15 frames were counted before the switch-off and none during it, so 45 more complete the
  // second.
  frames(45);
  EXPECT_EQ(x(o), 10);

  Ref<SceneObject> gone = SceneObject::create("Gone");
  SceneObject& watcher = make("Watcher");
  Recorder& rec = recorder(watcher);
  value_to(*gone, {{"to", 1}, {"time", 0.1}});
  scale_to(watcher, {{"x", 2}, {"time", 0.2}, {"oncomplete", "Done"}});
  SceneObject::destroy(*gone);
  frames(20);
  EXPECT_FALSE(gone);
  EXPECT_EQ(rec.completions, 1);
}

TEST_F(TweenTest, MoveByInWorldOrOwnAxes) {
  SceneObject& world = make("World", {1, 1, 0});
  SceneObject& own = make("Own", {1, 1, 0});
  for (SceneObject* o : {&world, &own}) o->transform().set_euler({0, 0, 90});
  move_by(world, {{"x", 2}});
  move_by(own, {{"amount", Vec3{2, 0, 0}}, {"islocal", true}});
  frames(60);
  EXPECT_EQ(world.transform().position(), (Vec3{3, 1, 0}));
  EXPECT_NEAR(own.transform().position().x, 1, 1e-4f);  // own x points up after the turn
  EXPECT_NEAR(own.transform().position().y, 3, 1e-4f);
}

TEST_F(TweenTest, PunchScaleSpringsOutAndSettlesWhereItWas) {
  SceneObject& button = make("Button");
  button.transform().set_local_scale({2, 2, 2});
  punch_scale(button, {1, 1, 0}, 1);
  float widest = 0;
  // The scale swings to and fro, so the largest value over six frames is kept; a single reading
  // could fall on the way back.
  for (int i = 0; i < 6; ++i) {
    frames(1);
    widest = std::max(widest, button.transform().local_scale().x);
  }
  EXPECT_GT(widest, 2.8f);
  // The scale may be off its rest of 2 at this point. Taking the present size as the new rest
  // would leave the button the wrong size for good.
  punch_scale(button, {1, 1, 0}, 1);  // again while it rings: still settles on the old size
  frames(60);
  EXPECT_EQ(button.transform().local_scale(), (Vec3{2, 2, 2}));
}

}  // namespace
}  // namespace pf::tween
