// Blocks that tumble down under 3D physics a moment after a wheel touches them, each with a
// sideways push and a random downward one.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

// Touched by the player's wheels through 2D contacts; its parent falls.
class fallingCube : public pf::Copyable<fallingCube> {
 public:
  float secsToWait = 0.4f;
  pf::Vec3 forceVals{};   // x and z of the push, N
  float randomForce = 0;  // the last vertical push drawn, N

  fallingCube();
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) override;
  pf::Routine delaytoFall();
};

// Touched by the trial bike's wheels through 3D contacts; the children of objtoFall fall.
class fallingObjectTrigger : public pf::Copyable<fallingObjectTrigger> {
 public:
  pf::Ref<pf::SceneObject> objtoFall;
  pf::Vec3 forceVals{};
  float randomForce = 0;

  fallingObjectTrigger();
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
  pf::Routine delaytoFall();
};
