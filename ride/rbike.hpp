// The player's bike: reads the on-screen controls each physics step and drives a 2D body on two
// wheel joints (throttle, reverse, start kick, lean, wheel torques, rolling damping, speed cap);
// also runs the boost and bounce pushes that track pieces start.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

class RBike : public pf::Copyable<RBike> {
 public:
  inline static pf::Ref<RBike> obj;  // the current player bike

  pf::Ref<pf::Body2D> body;
  pf::Ref<pf::Body2D> frontwheel, backwheel;
  pf::Ref<pf::WheelJoint2D> backwheeljoint, frontwheeljoint;
  pf::Ref<pf::SceneObject> FSuspension, BWheelRod;
  pf::Ref<pf::Transform> COM;  // local x and y give the body's centre of mass
  pf::Ref<pf::Camera> UICamera;
  float _horizontal = 0;  // lean: -1 back .. 1 forward
  float _vertical = 0;    // throttle: -1 reverse .. 1 full
  pf::Vec2 BikeDirection{1, 0};
  pf::Hit3D hit;
  float angvel = 0;  // lean angular velocity of this step, deg/s
  pf::Ref<pf::SceneObject> AnChar, PhChar, bike3d_col, fullset;
  float wheelradius = 0.4f;  // m
  int movingforce = 1500;    // N at full throttle, before the 0.8 factor
  int holded = 0;            // 0 riding, 1 crashed, 2 camera released
  pf::Ref<pf::SceneObject> LeanJoyStick;
  pf::Hit2D rayHit_front, rayHit_back;
  pf::Ref<pf::SceneObject> Hipp;
  pf::Ref<pf::SceneObject> rightLeg, leftleg, righthand, lefthand;
  pf::Ref<pf::SceneObject> BikeParent;
  pf::Vec3 SafePointPos_MultiPlayer{};
  pf::Ref<pf::SceneObject> UiControls;
  inline static int Totalstunts = 0;
  bool isRegenerating = false;
  bool IsExploided = false;
  float maxRight = -7, maxLeft = -5;
  bool onPress = false;
  float initXpos = 0, xDeff = 0, offset = 0;
  pf::Vec3 objPos{};
  int aa = 0;
  bool RaceAtStart = true;
  bool Isbooster = false;
  float BoostSpeed = 50000;  // boost force, N, and the number of boost passes
  // The 3D layer the ragdoll moves to when a crash wakes it (it rides along on a layer that
  // touches nothing).
  int ragdoll_layer = 11;
  pf::Ref<pf::Renderer> anim_helmet, ragdoll_helmet, anim_jacket, ragdoll_jacket, anim_pant,
      ragdoll_pant;

  RBike();

  void on_start() override;
  void on_physics_step() override;

  void Enablecontrols();
  void SetBoosterForce();
  // The bounce push; the caller runs and owns it.
  pf::Routine Addangularforce();
  void SetHelmetTexture(const pf::Texture& texture);
  void SetCharJacketTexture(const pf::Texture& texture);
  void SetCharPantTexture(const pf::Texture& texture);
  void Regenerate();
  void HideControls();
  void ClearBikeSet();
  void AddExtraForce(int totalforce, float delay);
  void ResetForce() { movingforce = 1500; }
  void removeForce() { force_removed_ = true; }
  void ApplyTorqueBike(int force);
  void afterdelay();
  void JoyStickFunction();

  // ---- Crash: the rider becomes a ragdoll and the bike is handed to its 3D body.
  void ConvertAnimToPhyChar();
  void RemoveJoints();
  // Freezes the 2D bike, lets the 3D body take over and reports the fail `val` s later.
  void ConvertBodyTo3D(float val);
  void NotifyLevelFail();
  // The bomb crash, with an explosion push.
  void Exploid();

  bool front_grounded() const { return static_cast<bool>(rayHit_front); }
  bool rear_grounded() const { return static_cast<bool>(rayHit_back); }
  // The body's tilt about z, degrees in 0..360 (a raised front reads just above 0).
  float tilt() const;

 private:
  void read_touches();
  void choose_pose_by_touch();
  void choose_pose_by_tilt();
  void push_hips(pf::Vec3 force);
  pf::Routine boost();
  void wake_ragdoll();

  bool force_removed_ = false;
  pf::Fresh<bool> fail_scheduled_;  // this bike's fail report is on its way
};
