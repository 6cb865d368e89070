// Shared helpers for the 3D physics tests: a fresh engine, object builders and an event recorder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace pf::test3d {

// Records every 3D contact and trigger callback its object receives.
struct Recorder : Copyable<Recorder> {
  struct Event {
    ContactPhase phase;
    std::string other;
    Contact3D contact;
    float self_y = 0;  // the object's height when the callback arrived
  };
  std::vector<Event> contacts;
  std::vector<Event> triggers;
  void on_contact_3d(ContactPhase phase, const Contact3D& c) override {
    contacts.push_back({phase, c.other->object().name(), c, transform().position().y});
  }
  void on_trigger_3d(ContactPhase phase, Collider3D& other) override {
    triggers.push_back({phase, other.object().name(), {}, transform().position().y});
  }
};

// Phases with repeated Stays folded into one, e.g. "Begin Stay End".
inline std::string phases(const std::vector<Recorder::Event>& events) {
  std::string out;
  ContactPhase last = ContactPhase::End;
  bool any = false;
  for (auto& e : events) {
    if (any && e.phase == ContactPhase::Stay && last == ContactPhase::Stay) continue;
    if (!out.empty()) out += ' ';
    out += e.phase == ContactPhase::Begin  ? "Begin"
           : e.phase == ContactPhase::Stay ? "Stay"
                                           : "End";
    last = e.phase;
    any = true;
  }
  return out;
}

class World3DTest : public ::testing::Test {
 protected:
  Engine engine;
  Physics3D& physics = engine.system<Physics3D>();

  // Runs frames until `steps` more physics steps have happened.
  void run_steps(int steps) {
    const uint64_t target = engine.physics_steps() + static_cast<uint64_t>(steps);
    while (engine.physics_steps() < target) engine.step_frame();
  }

  SceneObject& box(const std::string& name, Vec3 pos, Vec3 size, bool with_body, int layer = 0) {
    SceneObject& o = *SceneObject::create(name);
    o.set_layer(layer);
    o.transform().set_position(pos);
    if (with_body) o.add<Body3D>();
    o.add<BoxCollider3D>(size);
    return o;
  }
};

}  // namespace pf::test3d
