// Small pieces of the trial track that the trial bike sets off: a spring pad that rises and
// throws the bike, and a lift's switches (on, and back home 10 s after the bike has left it).
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

class springPush : public pf::Copyable<springPush> {
 public:
  pf::Ref<pf::SceneObject> bikeBody;  // the object whose 3D body is thrown
  float force = 0;                    // explosion force at a touch of the bike's body
  float Delay = 0;                    // s before the pad rises
  float totalTime = 1;                // s the rise takes
  bool colOnce = true;

  static constexpr float k_rise = 10;  // m

  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
};

class enabellift : public pf::Copyable<enabellift> {
 public:
  bool isactivate = false;

  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
};

class Disablelift : public pf::Copyable<Disablelift> {
 public:
  pf::Vec3 startpos{};  // the parent's world position at the first frame

  void on_start() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;

 private:
  pf::Routine send_home();
};
