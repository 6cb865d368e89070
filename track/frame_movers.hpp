// Endless movers that step once per frame, whatever the frame lasts and also while the game is
// paused: turners about one or three own axes, gears, and a train rolling on.
#pragma once

#include "platform/core/component.hpp"
#include "platform/math/vec.hpp"

// Adds `speed` degrees a frame to one local Euler angle.
class Rotate : public pf::Copyable<Rotate> {
 public:
  enum class myEnum { x = 0, y = 1, z = 2 };
  myEnum _myAxis = myEnum::x;
  float speed = 0.5f;  // degrees per frame
  pf::Vec3 Rot;        // the working angles

  void on_frame() override;
};

// Turns by these degrees a frame about its own axes.
class objectRotation : public pf::Copyable<objectRotation> {
 public:
  float X_axsis = 0, Y_axsis = 0, Z_axsis = 0;  // degrees per frame

  void on_frame() override;
};

// Turns about its own axes by (`xx`, `yy`, `zz`) × `speed` × the first frame's length each
// frame: the step is fixed at the first frame, so the spin follows the frame rate.
class rotateComponent : public pf::Copyable<rotateComponent> {
 public:
  float xx = 0, yy = 0, zz = 0;
  float speed = 0;

  void on_start() override;
  void on_frame() override;
};

// A gear turning `speed` degrees a frame about its own z, then y, then x axis, as switched on. A
// body tagged "Player" that leaves it goes back to where it belonged if something carried it.
class gearrotate : public pf::Copyable<gearrotate> {
 public:
  bool dirX = false, dirY = false, dirZ = false;
  float speed = 0;  // degrees per frame

  void on_frame() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
};

// Moves by `val` along its own axes each frame.
class MovingTrain : public pf::Copyable<MovingTrain> {
 public:
  pf::Vec3 val;  // m per frame

  void on_frame() override;
};
