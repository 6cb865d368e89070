// Contact and trigger delivery: after the step, in phases, to the collider's and the body's
// objects, and safe against handlers that change or remove what touched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace pf {
namespace {

// Holds the other object's name as its own string, not a pointer, so a log can still be read after
// that object is destroyed. The defaulted equality lets tests compare whole events.
struct Event {
  bool trigger;
  ContactPhase phase;
  std::string other;
  friend bool operator==(const Event&, const Event&) = default;
};

// Logs what its object is told, contacts and triggers in one list, so the order between the two
// kinds can be checked as well.
class Recorder : public Copyable<Recorder> {
 public:
  std::vector<Event> events;
  // Optional reaction to a contact. It is empty unless a test sets it, and calling an empty
  // std::function throws, hence the check before the call.
  std::function<void(ContactPhase, const Contact2D&)> on_contact;

  void on_contact_2d(ContactPhase phase, const Contact2D& c) override {
    // Recorded before the reaction runs, because the reaction may remove or switch off what
    // touched.
    events.push_back({false, phase, c.other->object().name()});
    if (on_contact) on_contact(phase, c);
  }
  void on_trigger_2d(ContactPhase phase, Collider2D& other) override {
    events.push_back({true, phase, other.object().name()});
  }
};

// Begin, then only Stays, then End (at most once each), of one kind against one other.
void expect_one_visit(const std::vector<Event>& evs, size_t from, bool trigger,
                      const std::string& other) {
  // A failed ASSERT returns from this helper only; the test that called it carries on.
  ASSERT_GE(evs.size(), from + 3) << "needs Begin, Stay and End";
  EXPECT_EQ(evs[from], (Event{trigger, ContactPhase::Begin, other}));
  size_t i = from + 1;
  // Stops at the first event that is not a Stay, so afterwards i is where the End has to be.
  while (i < evs.size() && evs[i].phase == ContactPhase::Stay) {
    EXPECT_EQ(evs[i], (Event{trigger, ContactPhase::Stay, other}));
    ++i;
  }
  EXPECT_GT(i, from + 1) << "no Stay between Begin and End";
  ASSERT_LT(i, evs.size());
  EXPECT_EQ(evs[i], (Event{trigger, ContactPhase::End, other}));
}

// The position is the centre of the box, so its top lies at at.y + size.y / 2.
Ref<SceneObject> make_platform(Vec2 at, Vec2 size) {
  Ref<SceneObject> p = SceneObject::create("platform");
  p->transform().set_position(to_vec3(at));
  p->add<BoxCollider2D>(size);
  return p;
}

TEST(Triggers, BodyPassingThroughGetsBeginStaysEndOnItsOwnObject) {
  Engine engine;
  Ref<SceneObject> zone = SceneObject::create("zone");
  zone->transform().set_position({3, 0, 0});
  // The zone spans x 2.5 to 3.5. With radius 0.25 the ball overlaps it from x = 2.25 to 3.75,
  // which at speed 5 takes 0.3 s, or about 15 steps: room enough for several Stays.
  zone->add<BoxCollider2D>(Vec2{1, 1}).set_trigger(true);
  auto& zone_log = zone->add<Recorder>();

  // The shape sits on a child: delivery reaches the body's object as well.
  Ref<SceneObject> ball = SceneObject::create("ball");
  Ref<SceneObject> shape = SceneObject::create("ball_shape", &ball->transform());
  shape->add<CircleCollider2D>(0.25f);
  auto& rb = ball->add<Body2D>();
  rb.set_gravity_scale(0);
  rb.set_velocity({5, 0});
  auto& ball_log = ball->add<Recorder>();

  engine.run_for(1.5);

  EXPECT_GT(ball->transform().position().x, 5);
  EXPECT_NEAR(rb.velocity().x, 5, 1e-4) << "a trigger must not push";
  expect_one_visit(ball_log.events, 0, true, "zone");
  // The zone is told about the collider, so it sees the child's name, while the ball's own log on
  // the parent sees the zone.
  expect_one_visit(zone_log.events, 0, true, "ball_shape");
  EXPECT_EQ(ball_log.events.size(), zone_log.events.size());
}

// Kinematic from the start, or made kinematic on the way (as a bike frozen mid-ride).
TEST(Triggers, AKinematicBodyMovedThroughAStaticTriggerIsSeenOnBothSides) {
  for (int kinematic_from : {0, 5}) {
    SCOPED_TRACE(kinematic_from);
    Engine engine;
    Ref<SceneObject> gate = SceneObject::create("gate");
    gate->add<BoxCollider2D>(Vec2{1, 4}).set_trigger(true);
    auto& gate_log = gate->add<Recorder>();
    Ref<SceneObject> sled = SceneObject::create("sled");
    sled->transform().set_position({-3, 0, 0});
    sled->add<BoxCollider2D>(Vec2{0.5f, 0.5f});
    auto& body = sled->add<Body2D>();
    body.set_gravity_scale(0);
    auto& sled_log = sled->add<Recorder>();
    // Moved by its transform, as a bike carried by another body is.
    for (int i = 0; i < 60; ++i) {
      // Frame 5 puts the sled at x = -2.5. It reaches the gate at -0.5 only when its centre passes
      // -0.75, so the change happens well before the visit.
      if (i == kinematic_from) body.set_kinematic(true);
      // The last frame sets x = -3 + 5.9 = 2.9, clear of the gate, so the End falls within the
      // loop.
      sled->transform().set_position({-3 + 0.1f * static_cast<float>(i), 0, 0});
      engine.step_frame();
    }
    expect_one_visit(gate_log.events, 0, true, "sled");
    expect_one_visit(sled_log.events, 0, true, "gate");
  }
}

TEST(Triggers, SwitchingAPlatformToTriggerDropsTheSleepingBodyThrough) {
  Engine engine;
  Ref<SceneObject> platform = make_platform({0, 0}, {4, 0.5f});
  auto* box = platform->get<BoxCollider2D>();
  Ref<SceneObject> ball = SceneObject::create("ball");
  ball->transform().set_position({0, 1, 0});
  ball->add<CircleCollider2D>(0.25f);
  auto& rb = ball->add<Body2D>();
  auto& log = ball->add<Recorder>();

  engine.run_for(2.0);
  // Sleep matters here: the platform changes under a body that is no longer being simulated, and
  // the switch has to wake it.
  ASSERT_TRUE(rb.sleeping());
  // Static blocks carry the ground skin.
  ASSERT_NEAR(ball->transform().position().y, 0.5f + EdgeChainCollider2D::k_skin, 0.02f);
  ASSERT_FALSE(log.events.empty());
  EXPECT_EQ(log.events.front(), (Event{false, ContactPhase::Begin, "platform"}));

  // Drops the landing, so that index 0 below is the first event after the switch.
  log.events.clear();
  box->set_trigger(true);
  engine.run_for(1.0);

  EXPECT_LT(ball->transform().position().y, -1);
  ASSERT_GE(log.events.size(), 2u);
  // The solid contact has to end before the trigger visit begins, which is why the visit is
  // checked from index 1.
  EXPECT_EQ(log.events[0], (Event{false, ContactPhase::End, "platform"}));
  expect_one_visit(log.events, 1, true, "platform");
}

// What the Begin handler does to the box that has just landed.
enum class Reaction { MakeKinematic, DestroyBody, SwitchObjectOff };

TEST(Contacts, HandlersRunAfterTheStepAndMayChangeWhatTouched) {
  for (Reaction reaction :
       {Reaction::MakeKinematic, Reaction::DestroyBody, Reaction::SwitchObjectOff}) {
    SCOPED_TRACE(static_cast<int>(reaction));
    Engine engine;
    make_platform({0, 0}, {10, 1});
    Ref<SceneObject> box = SceneObject::create("box");
    box->transform().set_position({0, 2, 0});
    auto& shape = box->add<BoxCollider2D>(Vec2{1, 1});
    auto& rb = box->add<Body2D>();
    // After the body is destroyed, rb is a dangling reference. The Ref can still be asked whether
    // the body exists.
    Ref<Body2D> rb_ref(&rb);
    auto& log = box->add<Recorder>();
    // Copied out of the handler to be checked after the run. Its self pointer stays usable because
    // no reaction destroys the collider.
    Contact2D first{};
    log.on_contact = [&](ContactPhase phase, const Contact2D& c) {
      // Reacts to the landing only; Stay and End events are logged but change nothing.
      if (phase != ContactPhase::Begin) return;
      first = c;
      switch (reaction) {
        case Reaction::MakeKinematic:
          rb.set_kinematic(true);
          rb.set_velocity({0, 0});
          break;
        case Reaction::DestroyBody:
          SceneObject::destroy(rb);
          break;
        case Reaction::SwitchObjectOff:
          box->set_active(false);
          break;
      }
    };

    engine.run_for(1.0);

    ASSERT_EQ(first.self, &shape);
    EXPECT_EQ(first.other->object().name(), "platform");
    // The platform has a collider and no body, so there is no body to report.
    EXPECT_EQ(first.other_body, nullptr);
    EXPECT_NEAR(first.normal.y, 1, 1e-3) << "normal points from the other towards self";
    // The box falls 1 unit before its bottom reaches the platform's top at 0.5, arriving at about
    // 4.4 units per second, which must be reported as it was before the impact.
    EXPECT_LT(first.relative_velocity.y, -1) << "self was falling onto the other";
    EXPECT_NEAR(first.point.y, 0.5f, 0.05f);
    const float y = box->transform().position().y;
    EXPECT_NEAR(y, 1.0f, 0.1f);
    engine.run_for(1.0);
    // Frozen by being made kinematic, left as a static collider or switched off, the box must not
    // move at all in the second run, so the heights are compared exactly.
    EXPECT_EQ(box->transform().position().y, y) << "the change in the handler took effect";
    switch (reaction) {
      case Reaction::MakeKinematic:
        EXPECT_TRUE(rb.kinematic());
        break;
      case Reaction::DestroyBody:
        EXPECT_FALSE(rb_ref);
        EXPECT_TRUE(shape.in_world()) << "the collider stays as static ground";
        EXPECT_EQ(shape.body(), nullptr);
        break;
      case Reaction::SwitchObjectOff:
        EXPECT_FALSE(shape.in_world());
        // The ray ends at y = 1.1, above the platform's top at 0.5. The box's top would be near
        // 1.5, so a hit could only come from the box.
        EXPECT_FALSE(raycast_2d({0, 3}, {0, -1}, 1.9f));
        break;
    }
  }
}

TEST(Contacts, DeliveryFollowsColliderCreationOrder) {
  Engine engine;
  Ref<SceneObject> floor = make_platform({0, 0}, {20, 1});
  auto& log = floor->add<Recorder>();
  // Made in this order, dropped so the later one lands first.
  for (auto [name, height] : {std::pair{"early", 3.0f}, std::pair{"late", 1.5f}}) {
    Ref<SceneObject> b = SceneObject::create(name);
    // The first letter of the name picks the side, which keeps the two boxes 6 apart so that they
    // touch the floor and not each other.
    b->transform().set_position({name[0] == 'e' ? -3.0f : 3.0f, height, 0});
    b->add<BoxCollider2D>(Vec2{1, 1});
    b->add<Body2D>();
  }
  engine.run_for(2.0);
  std::vector<std::string> stays;
  for (auto& e : log.events)
    if (e.phase == ContactPhase::Stay) stays.push_back(e.other);
  // Also guards the size() - 2 index below, which would wrap around on a shorter list.
  ASSERT_GE(stays.size(), 4u);
  // Every step with both touching reports early, then late.
  EXPECT_EQ(stays[stays.size() - 2], "early");
  // Ordering by landing would put "late" first, since it falls from half the height.
  EXPECT_EQ(stays.back(), "late");
}

// Two layers switched apart pass through each other, triggers included; switching back brings
// the contact back.
TEST(Layers, PairsSwitchedOffPassThroughEachOther) {
  Engine engine;
  auto& world = engine.system<Physics2D>();
  // Pairs layer 12 with itself, so two objects on that layer ignore each other while both still
  // collide with layer 0.
  world.set_layers_collide(12, 12, false);
  EXPECT_FALSE(world.layers_collide(12, 12));
  EXPECT_TRUE(world.layers_collide(12, 0));
  auto ball = [](const char* name, float x, float vx, int layer) {
    Ref<SceneObject> o = SceneObject::create(name);
    o->set_layer(layer);
    o->transform().set_position({x, 0, 0});
    o->add<CircleCollider2D>(0.5f);
    auto& b = o->add<Body2D>();
    b.set_gravity_scale(0);
    b.set_velocity({vx, 0});
    return o;
  };
  Ref<SceneObject> a = ball("a", 0, 2, 12);
  Ref<SceneObject> b = ball("b", 3, -2, 12);
  Ref<SceneObject> zone = SceneObject::create("zone");
  zone->set_layer(12);
  zone->transform().set_position({1.5f, 0, 0});
  zone->add<BoxCollider2D>(Vec2{0.2f, 2}).set_trigger(true);
  auto& log = a->add<Recorder>();
  // At speeds of 2 and -2 the balls swap places in 1.5 s, from 0 and 3 to 3 and 0, and both cross
  // the zone at 1.5.
  engine.run_for(1.5);
  EXPECT_GT(a->transform().position().x, b->transform().position().x) << "they passed";
  // The empty log covers both the other ball and the trigger zone, since the recorder logs the two
  // kinds.
  EXPECT_TRUE(log.events.empty());
  // Back on: sent towards each other again, they touch.
  world.set_layers_collide(12, 12, true);
  // The balls have changed sides, so the signs are reversed to send them back towards each other.
  a->get<Body2D>()->set_velocity({-2, 0});
  b->get<Body2D>()->set_velocity({2, 0});
  // They are about 3 apart and close at 4 per second, so a meets the zone or b after roughly half
  // a second.
  engine.run_for(2);
  EXPECT_FALSE(log.events.empty());
}

}  // namespace
}  // namespace pf
