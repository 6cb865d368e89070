// The opponent's physics step, steering and save-point return.
#include "ride/rbike_opponent.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/body2d.hpp"
#include "ride/char_controller.hpp"
#include "ride/game_controller.hpp"
#include "ride/sound_manager.hpp"

namespace {

// Editor scenes report a fail sooner and raise no level fail of their own.
bool in_editor_scene() {
  const std::string name = pf::scene::active().name;
  return name == "LevelEditor" || name == "LEVEL_USERS";
}

float step_towards(float value, float by) {
  return std::clamp(value + by, -1.0f, 1.0f);
}

}  // namespace

RBikeOpponent::RBikeOpponent() {
  // The strings are what call_later uses in on_start and ConvertBodyTo3D.
  expose("startAcceration", &RBikeOpponent::startAcceration);
  expose("NotifyLevelFail", &RBikeOpponent::NotifyLevelFail);
}

RBikeOpponent* RBikeOpponent::Instance() {
  // In a level without an opponent the reference stays empty, so each call searches the scene
  // again.
  if (!_instance) _instance = pf::SceneObject::find_of_type<RBikeOpponent>();
  return _instance.get();
}

void RBikeOpponent::on_create() {
  if (oppPic) oppPic->object().set_active(false);
}

void RBikeOpponent::on_start() {
  set_up();
  LeanJoyStick = pf::SceneObject::find("LeanJoyStick");
  if (SoundManager::obj) SoundManager::obj->playBikeSound(1, 0, true);
  // The flag set after 4 s doesn't drive by itself: AiControls turns it into _vertical, a tenth
  // per call.
  call_later("startAcceration", 4);
}

void RBikeOpponent::choose_pose() {
  CharController* rider = CharController::obj.get();
  if (!rider) return;
  if (_horizontal > 0) return rider->LeanForward();
  if (_horizontal < 0) return rider->LeanBackWard();
  // Without lean input the tilt decides: 60 leans forward, 300 leans back, 30 and 357 give the
  // ride pose, and 5 the normal one.
  const float z = tilt();
  if (z > 45 && z < 90)
    rider->LeanForward();
  else if (z > 270 && z < 315)
    rider->LeanBackWard();
  else if ((z > 10 && z < 45) || (z > 355 && z <= 360))
    rider->RidePose();
  else
    rider->LeanNormal();
}

void RBikeOpponent::on_physics_step() {
  if (!body || !frontwheel || !backwheel) return;
  choose_pose();
  if (_vertical > 0 && _horizontal == 0) {
    if (CharController::obj) CharController::obj->RidePose();
    // Fixed, where the player's bike draws a random push.
    aa = 200;
    push_hips({-200, 400, 0});
  } else if (_vertical == 0) {
    push_hips({10, 50, 0});
  }

  probe_ground();
  angvel = _horizontal * k_lean_rate_deg_s;
  // Drives with movingforce only without a backward lean; the lean branch below uses its own
  // force, so the two never add up in one step.
  if (rear_grounded() && angvel >= 0) ApplyTorqueBike(movingforce);
  if (angvel > 0) {
    body->set_angular_velocity_deg(angvel);
  } else if (angvel < 0) {
    // With the front wheel in the air the lean works at any speed; with it on the ground, only at
    // an x speed of 0.2 or less.
    if (!front_grounded()) body->set_angular_velocity_deg(angvel);
    if (rear_grounded()) {
      ApplyTorqueBike(1500);
      if (body->velocity().x <= 0.2f) body->set_angular_velocity_deg(angvel);
      // The sign follows the input: full throttle gives -500 and full reverse +500.
      frontwheel->add_torque(_vertical * -500);
    } else if (body->velocity().x <= 0.2f) {
      body->set_angular_velocity_deg(angvel);
    }
  }
  if (!rear_grounded()) backwheel->add_torque(_vertical * -100);
  follow_wheels(false);
  if (Speed_txt) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Speed : %g : %g", static_cast<double>(body->velocity().x),
                  static_cast<double>(_horizontal));
    Speed_txt->text = buf;
  }
  cap_speed();
}

void RBikeOpponent::ApplyTorqueBike(int force) {
  const float vx = body->velocity().x;
  // Outside -15 to 18 no force is added, whatever the input. The body must exist, which
  // on_physics_step checks before calling.
  if (vx < -15 || vx > 18) return;
  body->add_force(BikeDirection * (_vertical * static_cast<float>(force)));
}

void RBikeOpponent::resetControls_rot(bool _rot, bool _force, bool remove_force) {
  // The flag and the rotation are applied even when there is no body; the push and the speed need
  // one.
  Isbooster = _force;
  if (_rot) transform().set_rotation(pf::Quat{});
  if (!body) return;
  if (_force) body->add_force(BikeDirection * 2000);
  if (remove_force) body->set_velocity({10, body->velocity().y});
}

void RBikeOpponent::AiControls() {
  // The flags are applied in turn, so opposite ones cancel: from 0, front gives 0.1 and back
  // returns it to 0. At the limit the order shows, as 1 stays 1 and then drops to 0.9.
  if (Ai_control_front) _vertical = std::min(_vertical + 0.1f, 1.0f);
  if (Ai_control_back) _vertical = std::max(_vertical - 0.1f, -1.0f);
  if (Ai_control_leftlean) _horizontal = step_towards(_horizontal, -0.1f);
  if (Ai_control_rightlean) _horizontal = step_towards(_horizontal, 0.1f);
}

void RBikeOpponent::PassJoyStickValues(float _horiz, float _vert) {
  // Stored without clamping, so the caller must keep both within -1 to 1.
  _horizontal = _horiz;
  _vertical = _vert;
}

void RBikeOpponent::ConvertAnim_oxt() {
  _horizontal = _vertical = 0;
  // Cleared along with the inputs, since a flag left set would build its input up again at the
  // next AiControls call.
  Ai_control_front = Ai_control_back = Ai_control_leftlean = Ai_control_rightlean = false;
  if (body) body->set_kinematic(true);
}

void RBikeOpponent::resetControls() {
  if (body) body->set_velocity({0.1f, body->velocity().y});
}

void RBikeOpponent::Regenerate() {
  // Setting the flag also makes Regenerate(SafePoint) return early until return_to clears it.
  isRegenerating = true;
  start_routine(return_to(Safepoint_op, 0.1f));
}

void RBikeOpponent::Regenerate(pf::Vec3 SafePoint) {
  if (isRegenerating) return;
  isRegenerating = true;
  start_routine(return_to(SafePoint, 1));
}

pf::Routine RBikeOpponent::return_to(pf::Vec3 point, float wait_s) {
  // The point is a by-value parameter, so the coroutine keeps its own copy during the wait.
  co_await pf::wait_seconds(wait_s);
  transform().set_position(point + pf::Vec3{0, 2, 0});
  transform().set_rotation(pf::Quat{});
  Ai_control_front = Ai_control_back = Ai_control_leftlean = Ai_control_rightlean = false;
  isRegenerating = false;
  // Turns Isbooster off and sets the x speed to 10, so the bike rolls on from the point instead of
  // standing still.
  resetControls_rot(true, false, true);
}

void RBikeOpponent::SetBoosterForce() {
  // 200 passes 0.01 s apart, so the boost lasts about 2 s.
  start_routine(boost(200, BoostSpeed, 0.01f));
}

void RBikeOpponent::ConvertBodyTo3D() {
  hand_to_3d();
  call_later("NotifyLevelFail", in_editor_scene() ? 0.5f : 2.0f);
  if (SoundManager::obj && !GameController::isLevelCompleted)
    SoundManager::obj->PlaySource2Clip(1, 0);
}

void RBikeOpponent::NotifyLevelFail() {
  if (!in_editor_scene()) GameController::NotifyLevelFail();
}
