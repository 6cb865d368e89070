// Pro_Bike: the trial bike on ray-cast suspension wheels. It works out the engine rpm through a
// gear box, shifts, reads the overlay's touch targets, leans the rider, pushes the bike along its
// heading on the ground and keeps the wheel and suspension visuals in place.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/physics3d/wheel3d.hpp"
#include "platform/render/camera.hpp"

class Pro_Bike : public pf::Copyable<Pro_Bike> {
 public:
  // ---- Scene references.
  pf::Ref<pf::Wheel3D> coll_frontWheel, coll_rearWheel;
  pf::Ref<pf::SceneObject> meshFrontWheel, meshRearWheel;  // wheel visuals with renderers
  pf::Ref<pf::SceneObject> CoM;                            // centre-of-mass marker
  pf::Ref<pf::SceneObject> rearPendulumn;                  // rear swing arm
  pf::Ref<pf::SceneObject> suspensionFront_down;           // lower front fork
  pf::Ref<pf::Body3D> CharBody;                            // the rider's body
  pf::Ref<pf::Camera> UICamera;                            // the control overlay's camera

  // ---- Tuning (scene content).
  std::vector<float> GearRatio;  // engine turns per rear-wheel turn, one per gear
  float MaxEngineRPM = 0;
  float EngineRedline = 0;
  float MinEngineRPM = 0;
  float airRes = 0;           // scales the speed-dependent linear drag
  float frontBrakePower = 0;  // N*m; taken times 30 at the first frame
  float normalCoM = 0;        // height of the centre of mass while driven, m (body axes)

  // ---- State.
  float EngineRPM = 0;
  int CurrentGear = 0;
  float bikeSpeed = 0;  // km/h, one decimal
  bool crashed = false;
  float _horizontal = 0;  // lean, -1 (back) .. 1 (forward)
  float _vertical = 0;    // throttle, -1 (brake) .. 1
  float bodyforce = 0;    // N on the rider along the heading
  pf::Hit3D hit;          // the last overlay ray's hit

  void on_start() override;
  void on_physics_step() override;

  void ResetBike();
  void ResetScene();

  // The ratio of gear `gear`, the nearest gear's for an index out of range, 0 with no gears.
  float ratio(int gear) const;
  // Steps 1 and 2 of the physics step: the rpm from the rear wheel's and the gear it calls for.
  void update_engine(float rear_rpm);

 private:
  void place_wheel_visual(pf::Wheel3D& wheel, float dt);
  void place_suspension();
  void paint_wheels();
  void read_touches();
  void set_centre_of_mass(float x);
  pf::Body3D* body() const;
};
