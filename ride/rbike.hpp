// The player's bike: reads the on-screen controls each physics step and drives a 2D body on two
// wheel joints (throttle, reverse, start kick, lean, wheel torques, rolling damping, speed cap);
// also runs the boost and bounce pushes that track pieces start.
#pragma once

#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/camera.hpp"
#include "ride/bike_drive.hpp"

class RBike : public pf::Copyable<RBike, BikeDrive> {
 public:
  inline static pf::Ref<RBike> obj;  // the current player bike

  pf::Ref<pf::Camera> UICamera;
  pf::Vec3 SafePointPos_MultiPlayer{};  // the last save point passed
  bool passed_save_point = false;       // whether SafePointPos_MultiPlayer holds one
  pf::Ref<pf::SceneObject> UiControls;
  inline static int Totalstunts = 0;
  bool IsExploided = false;
  bool onPress = false;
  float initXpos = 0, xDeff = 0, offset = 0;
  pf::Vec3 objPos{};
  bool RaceAtStart = true;
  float BoostSpeed = 50000;  // boost force, N, and the number of boost passes

  RBike();

  void on_start() override;
  void on_physics_step() override;

  void Enablecontrols();
  void SetBoosterForce();
  void Regenerate();
  void HideControls();
  // The bike set and the control overlay's camera.
  void ClearBikeSet();
  void ApplyTorqueBike(int force);
  void afterdelay();
  void JoyStickFunction();

  // ---- Crash: the rider becomes a ragdoll and the bike is handed to its 3D body.
  void ConvertAnimToPhyChar();
  // Freezes the 2D bike, lets the 3D body take over and reports the fail `val` s later.
  void ConvertBodyTo3D(float val);
  void NotifyLevelFail();
  // The bomb crash, with an explosion push.
  void Exploid();

 private:
  void read_touches();
  void choose_pose_by_touch();
  void choose_pose_by_tilt();

  pf::Fresh<bool> fail_scheduled_;  // this bike's fail report is on its way
};
