// Shared set-up of the track tests: the game's content on a fresh engine, small bodies rolled
// through trigger volumes, start triggers and lone bikes without wheels.
#pragma once

#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "ride/rbike.hpp"
#include "ride/rbike_opponent.hpp"
#include "tests/ride/ride_fixture.hpp"
#include "track/checktriggeraction.hpp"
#include "track/track_links.hpp"

namespace track_test {

// Counts the two messages it receives.
class Counter : public pf::Copyable<Counter> {
 public:
  int starts = 0, resets = 0;
  Counter() {
    expose("Startnow", &Counter::Startnow);
    expose("Reset", &Counter::Reset);
  }
  void Startnow() { ++starts; }
  void Reset() { ++resets; }
};

class TrackTest : public ride_test::RideTest {
 protected:
  TrackTest() { track::debug_keys = false; }

  // A start trigger 1 x 4 m centred at `at`, sending "Startnow" up from `ref`.
  Checktriggeraction& start_trigger(pf::Vec2 at, pf::SceneObject* ref,
                                    pf::Transform* parent = nullptr) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::create("StartTrigger", parent);
    o->transform().set_position({at.x, at.y, 0});
    o->add<pf::BoxCollider2D>(pf::Vec2{1, 4}).set_trigger(true);
    auto& t = o->add<Checktriggeraction>();
    t.Refobj = ref;
    return t;
  }

  // A weightless ball named `name` rolling from `from` at `velocity` m/s.
  pf::Ref<pf::SceneObject> roll(const char* name, pf::Vec2 from, pf::Vec2 velocity) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::create(name);
    o->transform().set_position({from.x, from.y, 0});
    o->add<pf::CircleCollider2D>(0.3f);
    auto& b = o->add<pf::Body2D>();
    b.set_gravity_scale(0);
    b.set_velocity(velocity);
    return o;
  }

  // A bike body of 50 kg without wheels or gravity, far below everything else: the drive
  // step leaves it alone, so only what is tested moves it.
  template <class Bike>
  Bike& lone(const char* name) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::create(name);
    o->transform().set_position({0, -50, 0});
    o->add<pf::BoxCollider2D>(pf::Vec2{1, 0.4f});
    auto& b = o->add<pf::Body2D>();
    b.set_mass(50);
    b.set_gravity_scale(0);
    auto& bike = o->add<Bike>();
    bike.body = &b;
    return bike;
  }
  RBikeOpponent& lone_opponent() { return lone<RBikeOpponent>("Opponent"); }
  RBike& lone_bike() {
    RBike& bike = lone<RBike>("Bike");
    RBike::obj = &bike;
    return bike;
  }
};

}  // namespace track_test
