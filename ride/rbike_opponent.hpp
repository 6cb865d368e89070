// The rival bike of a level: the player's drive model without touch input. It moves by gravity,
// by the track and by the steering volumes along the track, which set its control flags and
// straighten it, push it or set its speed.
#pragma once

#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "ride/bike_drive.hpp"

class RBikeOpponent : public pf::Copyable<RBikeOpponent, BikeDrive> {
 public:
  inline static pf::Ref<RBikeOpponent> _instance;

  pf::Ref<pf::Renderer> oppPic;  // hidden at creation
  pf::Vec3 Safepoint_op{};       // the last save point passed
  bool Ai_control_front = false, Ai_control_back = false, Ai_control_leftlean = false,
       Ai_control_rightlean = false;
  float BoostSpeed = 1500;        // boost force, N
  pf::Ref<pf::UiText> Speed_txt;  // when set, shows the speed each physics step

  RBikeOpponent();

  // The level's opponent (looked up again once the cached one is gone); nullptr when the level
  // has none.
  static RBikeOpponent* Instance();

  void on_create() override;
  void on_start() override;
  void on_physics_step() override;

  // In this order: Isbooster := _force; upright when _rot; a push of 2000 N along the bike when
  // _force; x speed exactly 10 m/s when remove_force.
  void resetControls_rot(bool _rot, bool _force, bool remove_force);
  void startAcceration() { Ai_control_front = true; }
  // Each set flag moves one input by a tenth.
  void AiControls();
  void PassJoyStickValues(float _horiz, float _vert);
  void ConvertAnim_oxt();
  void resetControls();
  // Back to the last save point after 0.1 s.
  void Regenerate();
  // Back to SafePoint after 1 s, unless a return is already under way.
  void Regenerate(pf::Vec3 SafePoint);
  void SetBoosterForce();
  void ApplyTorqueBike(int force);
  // Freezes the 2D bike, lets its 3D body take over and reports the fail 2 s later.
  void ConvertBodyTo3D();
  void NotifyLevelFail();

 private:
  void choose_pose();
  pf::Routine return_to(pf::Vec3 point, float wait_s);
};
