// The level editor's lift tool: a piece pressed with the pointer rises and sinks with the
// pointer's vertical movement (through its rigid body) until the press ends.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"

class Drag2 : public pf::Copyable<Drag2> {
 public:
  static constexpr float k_units_per_pixel = 0.04f;  // world units of lift per pointer pixel

  // Tuning the piece carries for the editor; the drag itself uses none of them.
  int normalCollisionCount = 1;
  float moveLimit = 0.1f;
  float collisionMoveFactor = 0.01f;
  float addHeightWhenClicked = 0;
  bool freezeRotationOnDrag = true;
  // The camera the piece is seen through; none: the main camera, taken at the first frame.
  pf::Ref<pf::Camera> cam;

  // A drag has ended (set on every end; nothing clears it).
  inline static bool dragStops = false;

  void on_start() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  void on_physics_step() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;

  bool canMove() const { return *canMove_; }
  int collisionCount() const { return *collisionCount_; }

 private:
  pf::Fresh<bool> canMove_ = false;
  pf::Fresh<float> sqrMoveLimit_ = 0;
  pf::Fresh<float> yPos_ = 0;  // the piece's y when the drag began
  // The pointer reference of the drag: pixels in x and y, the piece's z.
  pf::Fresh<pf::Vec3> offset1_;
  pf::Fresh<int> collisionCount_ = 0;
};
