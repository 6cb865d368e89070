// The level's chase camera: a 4 s intro framing, then a follow whose speed grows with the
// bike's, easing between the normal, long and front views that the track's view triggers pick,
// and an "Accel" parameter for the camera's own animations. After a crash it holds on the wreck:
// the heading stays and the aim moves to the middle of the bike and the thrown rider.
#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/animator.hpp"

class RBike;

class Camfollow : public pf::Copyable<Camfollow> {
 public:
  inline static pf::Ref<Camfollow> Instance;  // the level's camera, set at creation

  // A weak handle: a destroyed bike reads as none, and the view step then finds the next one.
  pf::Ref<pf::Transform> player;
  pf::Ref<pf::Transform> playerhead;  // not used
  float distance = 1;                 // m behind the target along the heading
  float height = 2;                   // m above it
  float Forwardvalue = 3;             // m along x
  float heightDamping = 2;            // not used
  float rotationDamping = 3;          // easing rate of the heading, per second
  float angle = 20;                   // degrees added to the target's heading
  bool Islongview = false, IsFrontview = false;
  bool IsIntro = true;
  pf::Ref<pf::Animator> Cameraanimator;  // optional; gets the float "Accel"
  pf::Ref<RBike> Bikeref;
  float tempvalue = 0;  // half the bike's speed, m/s
  float Camspeed = 0;   // follow rate of this step, per second

  static constexpr float k_intro_s = 4;

  Camfollow();

  void on_create() override;
  void on_start() override;
  // The follow step.
  void on_physics_step() override;
  // The view step.
  void on_late_frame() override;

  void Setcamnow() { IsIntro = false; }

  // The heading (degrees about y) after one easing step from `current` toward `target` by
  // factor t, along the shorter arc.
  static float next_heading(float current, float target, float t);
  // The heading of the last follow step, degrees about y.
  float heading_deg() const { return heading_; }

 private:
  void take_bike(RBike& bike);
  float bike_speed() const;
  // The followed bike has crashed: the view holds on its wreck.
  bool holding_wreck() const;
  // What the follow step aims at: the bike, or the middle of its wreck.
  pf::Vec3 aim_point() const;

  // The heading eases from its own last value: read back from the camera's turn, which the aim
  // step sets, the x offset would feed into it and swing the camera round to the bike's side.
  pf::Fresh<bool> has_heading_ = false;
  pf::Fresh<float> heading_ = 0;  // degrees about y
  // The heading stands still for long stretches: its turn is made again only when its bits move.
  pf::Fresh<bool> has_heading_turn_ = false;
  pf::Fresh<uint32_t> heading_turn_bits_ = 0;
  pf::Quat heading_turn_;
};
