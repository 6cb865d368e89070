// What the player's bike and the opponent share of the drive model: the bodies and rider they
// drive, the ground tests along the bike's down axis, the fork and swing arm that follow the
// wheels, the speed cap, the bounce and extra-force pushes, the outfit and the crash hand-over
// from the 2D bike to its 3D body and ragdoll.
#pragma once

#include "content/bike/bike_tuning.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

class BikeDrive : public pf::Component {
 public:
  static constexpr float k_lean_rate_deg_s = content::tuning::k_lean_rate_deg_s;

  pf::Ref<pf::Body2D> body;
  pf::Ref<pf::Body2D> frontwheel, backwheel;
  pf::Ref<pf::WheelJoint2D> backwheeljoint, frontwheeljoint;
  pf::Ref<pf::SceneObject> FSuspension, BWheelRod;
  pf::Ref<pf::Transform> COM;  // local x and y give the body's centre of mass
  float _horizontal = 0;       // lean: -1 back .. 1 forward
  float _vertical = 0;         // throttle: -1 reverse .. 1 full
  pf::Vec2 BikeDirection{1, 0};
  pf::Hit3D hit;
  float angvel = 0;  // lean angular velocity of this step, deg/s
  pf::Ref<pf::SceneObject> AnChar, PhChar, bike3d_col, fullset;
  float wheelradius = 0.4f;                                 // m
  int movingforce = content::tuning::k_moving_force_n;      // N, before the throttle share
  int basemovingforce = content::tuning::k_moving_force_n;  // N, what ResetForce goes back to
  int holded = 0;  // 0 riding, 1 crashed, 2 camera released
  pf::Ref<pf::SceneObject> LeanJoyStick;
  pf::Hit2D rayHit_front, rayHit_back;
  pf::Ref<pf::SceneObject> Hipp;
  pf::Ref<pf::SceneObject> rightLeg, leftleg, righthand, lefthand;
  pf::Ref<pf::SceneObject> BikeParent;
  bool isRegenerating = false;
  float maxRight = -7, maxLeft = -5;
  int aa = 0;
  bool Isbooster = false;
  // The 3D layer the ragdoll moves to when a crash wakes it (it rides along on a layer that
  // touches nothing).
  int ragdoll_layer = content::tuning::k_layer_ragdoll;
  pf::Ref<pf::Renderer> anim_helmet, ragdoll_helmet, anim_jacket, ragdoll_jacket, anim_pant,
      ragdoll_pant;

  BikeDrive();

  // The bounce push; the caller runs and owns it.
  pf::Routine Addangularforce();
  void SetHelmetTexture(const pf::Texture& texture);
  void SetCharJacketTexture(const pf::Texture& texture);
  void SetCharPantTexture(const pf::Texture& texture);
  void AddExtraForce(int totalforce, float delay);
  void ResetForce() { movingforce = basemovingforce; }
  // Kept for the scene's controls and content; the drive has nothing it would take away.
  void removeForce() {}
  // Destroys the bike set (bike, 3D body, ragdoll, animated rider).
  void ClearBikeSet();
  // The ragdoll takes the rider's place with the bike's momentum; the limbs of the animated
  // rider go.
  void RemoveJoints();

  bool front_grounded() const { return static_cast<bool>(rayHit_front); }
  bool rear_grounded() const { return static_cast<bool>(rayHit_back); }
  // The body's tilt about z, degrees in 0..360 (a raised front reads just above 0).
  float tilt() const;

 protected:
  // The first-frame set-up both bikes share: the body and its centre of mass, the ragdoll
  // switched on afresh, the wheel radius, riding again, placed at the save point when there is
  // one, the engine sound stopped.
  void set_up();
  // Casts the ground rays from just outside each wheel along the bike's down axis and points
  // BikeDirection from the rear axle to the front one.
  void probe_ground();
  // The fork follows the front wheel and the swing arm turns towards the rear wheel (and, with
  // look_at, faces it).
  void follow_wheels(bool look_at);
  // Holds the forward speed at 17 m/s.
  void cap_speed();
  void push_hips(pf::Vec3 force);
  // `passes` pushes of force_n N along the bike, period_s s of game time apart, each only while
  // the rear wheel is on the ground; Isbooster is on while they push.
  pf::Routine boost(int passes, float force_n, float period_s);
  // The 2D bike freezes where it is (no drift, no spin) and rides on in its 3D body.
  void hand_to_3d();

 private:
  void wake_ragdoll();
};
