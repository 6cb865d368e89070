// A dynamic-object volume: the player's bike passing through it (seen by the bike's Checktrigger)
// drops a ball, breaks a path, throws the bike up, tips a block, switches an object on, blows
// up barrels or turns a half loop into a full one and back.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/body2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/animator.hpp"

enum class Typeofobject {
  Fallingsphere = 0,
  Pathbreak = 1,
  Normaljump = 2,
  Heavyjump = 3,
  Sidefall = 4,
  Fallaside = 5,
  Enabelobject = 6,
  Blastset = 7,
  Circlemove = 8,
  CirclemoveEnd = 9,
};

class CheckDyanmicobjects : public pf::Copyable<CheckDyanmicobjects> {
 public:
  Typeofobject _Currentobjecttype = Typeofobject::Fallingsphere;
  pf::Ref<pf::Body3D> Sphereobj;
  pf::Ref<pf::SceneObject> Disableobject, Enableobject;
  pf::Ref<pf::Animator> Jumpanim;
  pf::Ref<pf::Body2D> Bodyobj;
  pf::Ref<pf::SceneObject> Objectotbeenable;
  pf::Ref<pf::SceneObject> Enableobj;
  std::vector<pf::Ref<pf::SceneObject>> Allfireobjs;
  std::vector<pf::Ref<pf::Body3D>> Barellobjs;
  pf::Ref<pf::SceneObject> Halfcircle, Fullcircle;
  pf::Ref<pf::Body2D> Rigidbodyobj;

  // Up impulses on the player's bike, N·s per kg of its body.
  static constexpr float k_jump_per_kg = 20, k_heavy_jump_per_kg = 70;

  CheckDyanmicobjects();

  void on_start() override;
  // Fires the volume's kind.
  void CheckObjectBehaviournow();
  // Switches the barrels off (Blastset only); reached by a timed call.
  void Disablebarells();

 private:
  void jump(float per_kg);
  void blast();
  void circle(bool full);
};

// Rides on the player's 3D bike body: fires the dynamic-object volumes it passes.
class Checktrigger : public pf::Copyable<Checktrigger> {
 public:
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
};

// An animation volume: the player's 3D bike body entering it sets its animation off.
class ChecktriggerAnimator : public pf::Copyable<ChecktriggerAnimator> {
 public:
  pf::Ref<pf::Animator> Anim;
  bool Isautoset = false;  // set the animation at the first frame and go

  void on_start() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
};
