// The player's bike drive model.
#include "ride/rbike.hpp"

#include <algorithm>
#include <cmath>

#include "content/bike/bike_tuning.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/renderer.hpp"
#include "ride/bike_upgrade.hpp"
#include "ride/char_controller.hpp"
#include "ride/control_overlay.hpp"
#include "ride/game_controller.hpp"
#include "ride/sound_manager.hpp"

namespace {

namespace t = content::tuning;

// Moves a control input by one tenth within [-1, 1]. Inputs live on whole tenths so that
// opposite presses cancel exactly: a float left a hair off zero would keep a lean on forever.
float nudge(float value, int tenths) {
  // Rounding after the step keeps the result on a whole tenth: 0.3 with -1 tenth gives round(3 -
  // 1) = 2, so 0.2. At 1.0 one more tenth gives 1.1, which the clamp brings back to 1.
  const float v = std::round(value * 10 + static_cast<float>(tenths)) / 10;
  return std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

RBike::RBike() {
  // The delayed calls in on_start, ApplyTorqueBike and ConvertBodyTo3D use these names, so a
  // renamed string must change in both places.
  expose("Enablecontrols", &RBike::Enablecontrols);
  expose("afterdelay", &RBike::afterdelay);
  expose("NotifyLevelFail", &RBike::NotifyLevelFail);
}

void RBike::on_start() {
  obj = this;
  // Until this runs UICamera is null and read_touches stops at once, so touches leave the inputs
  // alone for the first 5 s.
  call_later("Enablecontrols", 5);
  set_up();
  if (backwheeljoint) backwheeljoint->set_suspension_angle(t::k_rear_axis_deg);
  if (frontwheeljoint) frontwheeljoint->set_suspension_angle(t::k_front_axis_deg);
  const pf::Vec3 p = transform().position();
  char buf[64];
  std::snprintf(buf, sizeof buf, "bike created at (%.2f, %.2f)", p.x, p.y);
  pf::log::event(buf);
}

void RBike::Enablecontrols() {
  UiControls = pf::res::create("UICamera(Controls)");
  if (!UiControls) {
    pf::log::warn("no control overlay \"UICamera(Controls)\": the bike gets no input");
    return;
  }
  UICamera = UiControls->get_in_children<pf::Camera>();
  LeanJoyStick = pf::SceneObject::find("LeanJoyStick");
  pf::log::event("controls enabled");
}

void RBike::read_touches() {
  const int n = pf::input::touch_count();
  for (int i = 0; i < n; ++i) {
    if (!UICamera) break;  // no overlay yet: touches hit nothing
    const pf::Touch t = pf::input::touch(i);
    // The controls are 3D colliders seen by the overlay camera, so a touch is matched by casting a
    // ray through it and comparing the name of the object hit.
    hit = pf::raycast_3d(UICamera->screen_ray(t.position));
    if (!hit) continue;
    const std::string& name = hit.collider->object().name();
    if (name == "ForwardInput") {
      // One tenth per touch and physics step: full throttle from zero takes ten steps, and a
      // finger on each pedal cancels out.
      _vertical = nudge(_vertical, 1);
    } else if (name == "BackwardInput") {
      _vertical = nudge(_vertical, -1);
    } else if (name == "LeftLean") {
      _horizontal = nudge(_horizontal, -1);
    } else if (name == "RightLean") {
      _horizontal = nudge(_horizontal, 1);
    } else if (name == "LeanJoyStick") {
      _horizontal = std::min(_horizontal, 1.0f);
      onPress = true;
      initXpos = pf::input::pointer().x;
    }
  }
}

void RBike::choose_pose_by_touch() {
  if (!CharController::obj) return;
  if (_horizontal > 0) {
    CharController::obj->LeanForward();
  } else if (_horizontal < 0) {
    CharController::obj->LeanBackWard();
  } else {
    choose_pose_by_tilt();
  }
}

void RBike::choose_pose_by_tilt() {
  if (!CharController::obj) return;
  // Angles just below 360 are small tilts the other way, hence the second range starting at 270.
  // From 90 to 270 neither lean applies and the rider takes the normal pose.
  const float z = tilt();
  if (z > t::k_tilt_lean_forward_deg && z < 90) {
    CharController::obj->LeanForward();
  } else if (z > 270 && z < t::k_tilt_lean_back_deg) {
    CharController::obj->LeanBackWard();
  } else {
    CharController::obj->LeanNormal();
  }
}

void RBike::on_physics_step() {
  if (BikeUpgrade::IsGamePaused || holded == 1) return;
  if (!body || !frontwheel || !backwheel) return;

  // Controls.
  if (pf::input::touch_count() == 0) {
    // Inputs build up over steps and are zeroed only here, so they hold their value as long as at
    // least one finger stays on the screen.
    _horizontal = 0;
    _vertical = 0;
    onPress = false;
    choose_pose_by_tilt();
  } else {
    read_touches();
    choose_pose_by_touch();
  }

  // The rider's push while riding.
  if (body->velocity().x >= t::k_ride_pose_from_m_s || (_vertical > 0 && _horizontal == 0)) {
    if (CharController::obj) CharController::obj->RidePose();
    // Drawn anew in each such step and negated below, so the hips are pushed towards negative x
    // with varying strength.
    aa = pf::Engine::current().random().range(t::k_ride_push_min_n, t::k_ride_push_max_n);
    push_hips({static_cast<float>(-aa), t::k_ride_push_up_n, 0});
  } else if (_vertical == 0) {
    push_hips({t::k_idle_push_x_n, t::k_idle_push_y_n, 0});
  }

  // The drive, lean, damping and air-spin rules below all ask rear_grounded(), so the ground is
  // probed first.
  probe_ground();
  // The sign also gates the drive: a backward lean makes this negative, and the throttle and brake
  // block is then skipped.
  angvel = _horizontal * k_lean_rate_deg_s;
  const float drive = static_cast<float>(movingforce);

  // Drive (velocities are read fresh: each rule sees what the one before it left).
  if (rear_grounded() && !Isbooster && angvel >= 0) {
    if (_vertical > 0) {
      const float z = tilt();
      // The level band straddles the wrap at 360, so it takes two ranges.
      const bool level = (z > 0 && z < t::k_level_up_deg) || (z > t::k_level_down_deg && z < 360);
      if (body->velocity().x <= t::k_kick_below_m_s && level) {
        // The start kick comes on top of the normal throttle force below; a slow, level bike gets
        // both in the same step.
        body->set_angular_velocity_deg(t::k_kick_rate_deg_s);
        body->add_force(BikeDirection * (t::k_kick_push * drive * t::k_throttle_share));
      }
      body->add_force(BikeDirection * (_vertical * drive * t::k_throttle_share));
    } else if (_vertical < 0) {
      const pf::Vec2 v = body->velocity();
      if (v.x > t::k_brake_above_m_s) {
        // Only x is scaled, so a falling bike keeps its vertical speed. Once x is down to
        // k_brake_above_m_s, just the reverse force below still acts.
        body->set_velocity({v.x * t::k_brake_speed_share, v.y});
        body->set_angular_velocity_deg(t::k_brake_rate_deg_s);
      }
      // _vertical is negative here, so the force points against BikeDirection.
      body->add_force(BikeDirection * (_vertical * drive * t::k_reverse_share));
    }
  }

  // Lean.
  if (angvel > 0) {
    // Sets the rate outright, replacing a spin that the kick or the brake set earlier in this
    // step.
    body->set_angular_velocity_deg(angvel);
  } else if (angvel < 0) {
    // With the front wheel off the ground a backward lean works at any speed. With it down, the
    // checks below allow the lean only up to k_ground_lean_below_m_s.
    if (!front_grounded()) body->set_angular_velocity_deg(angvel);
    if (rear_grounded()) {
      if (body->velocity().x <= t::k_ground_lean_below_m_s) body->set_angular_velocity_deg(angvel);
      frontwheel->add_torque(_vertical > 0 ? _vertical * t::k_lean_front_torque_nm : 0);
    } else if (body->velocity().x <= t::k_ground_lean_below_m_s) {
      body->set_angular_velocity_deg(angvel);
    }
  }

  // Rolling damping on the ground without throttle.
  if (rear_grounded() && _vertical == 0) {
    // Damping applies above k_level_down_deg or between 0 and k_rolling_raised_deg; at other tilts
    // the bike rolls on undamped.
    const float z = tilt();
    if ((z > t::k_level_down_deg && z < 360) || (z > 0 && z < t::k_rolling_raised_deg))
      body->set_velocity(body->velocity() * t::k_rolling_damping);
  }

  // The rear wheel spins up in the air.
  if (!rear_grounded())
    backwheel->add_torque(_vertical > 0 ? _vertical * t::k_air_spin_torque_nm : 0);

  follow_wheels(true);
  // Comes last so that it sees the velocity left by the brake and damping rules.
  cap_speed();
}

// While Isbooster is set a further call does nothing, so boosts don't stack, and on_physics_step
// leaves out throttle, kick and brake. The default force of 50000 gives 50000 passes.
void RBike::SetBoosterForce() {
  // As many passes as the force is large: with the default the boost lasts the rest of the level.
  if (!Isbooster)
    start_routine(boost(static_cast<int>(std::ceil(BoostSpeed)), BoostSpeed, t::k_boost_period_s));
}

void RBike::Regenerate() {
  // Two units above the point, so the bike drops onto the track: a save point at y 3 puts it at y
  // 5.
  transform().set_position(SafePointPos_MultiPlayer + pf::Vec3{0, 2, 0});
  transform().set_rotation(pf::Quat{});
  isRegenerating = false;
}

void RBike::HideControls() {
  if (UiControls) UiControls->set_active(false);
}

void RBike::ClearBikeSet() {
  BikeDrive::ClearBikeSet();
  // Enablecontrols created the overlay apart from the bike set, so its camera is removed here.
  if (UICamera) pf::SceneObject::destroy(UICamera->object());
}

// Acts only while the x speed lies within k_push_min_m_s and k_push_max_m_s. Negative input holds
// the front wheel and arms RaceAtStart; a later push with enough throttle uses that up for a start
// spin.
void RBike::ApplyTorqueBike(int force) {
  if (!body || !frontwheel) return;
  const float vx = body->velocity().x;
  if (vx < t::k_push_min_m_s || vx > t::k_push_max_m_s) return;
  if (_vertical < 0) {
    frontwheel->set_freeze_position(true);
    RaceAtStart = true;
    call_later("afterdelay", t::k_push_hold_front_s);
    return;
  }
  body->add_force(BikeDirection * (_vertical * static_cast<float>(force)));
  if (RaceAtStart) {
    if (_vertical > t::k_push_spin_above) {
      body->set_angular_velocity_deg(t::k_push_spin_deg_s);
      RaceAtStart = false;
    }
    // Still tested when the spin above has just cleared RaceAtStart, so a strong push gets both
    // the spin and the start speed.
    if (_vertical > t::k_push_start_above)
      body->set_velocity({t::k_push_start_m_s, body->velocity().y});
  }
}

void RBike::afterdelay() {
  if (frontwheel) frontwheel->set_freeze_position(false);
}

void RBike::JoyStickFunction() {
  if (!JoyStickTest::joystickActivated) return;
  // The lean is ten times the offset: a drag of 0.1 gives offset 0.05 and lean 0.5, and 0.2 or
  // more gives full lean. After release the offset halves on each call, so the lean dies away.
  offset = onPress ? (pf::input::pointer().x - initXpos) / 2 : offset / 2;
  offset = std::clamp(offset, -1.0f, 1.0f);
  _horizontal = std::clamp(10 * offset, -1.0f, 1.0f);
  if (!LeanJoyStick) return;
  pf::Transform& stick = LeanJoyStick->transform();
  objPos = stick.position();
  // std::clamp needs its lower bound first, so maxRight must not be greater than maxLeft.
  objPos.x = std::clamp(objPos.x + offset, maxRight, maxLeft);
  // Glides back to x = -6 once released. The cap at 1 stops the stick from overshooting when a
  // frame lasts longer than 0.1 s.
  if (!onPress) objPos.x += (-6 - objPos.x) * std::min(1.0f, 10 * pf::time::delta());
  stick.set_position(objPos);
}

// ---- Crash.

void RBike::ConvertAnimToPhyChar() {
  RemoveJoints();
  fullset = &object();
  if (bike3d_col) {
    // The 3D body goes to the top level before this bike is hung under it, so the two can't end up
    // as each other's parent.
    bike3d_col->transform().set_parent(nullptr, true);
    transform().set_parent(&bike3d_col->transform(), true);
  }
  if (PhChar) PhChar->transform().set_parent(nullptr, true);
  // The value 1 makes on_physics_step return early, which ends the drive model for this bike.
  if (holded == 0) holded = 1;
  if (bike3d_col && body)
    if (auto* b3 = bike3d_col->get<pf::Body3D>()) {
      // The 3D body starts with doubled x speed: (8, 3) becomes (16, 3, 0).
      const pf::Vec2 v = body->velocity();
      b3->set_velocity({2 * v.x, v.y, 0});
    }
}

void RBike::ConvertBodyTo3D(float val) {
  hand_to_3d();
  // One fail report per bike, however many crash paths reach it.
  if (!*fail_scheduled_) {
    fail_scheduled_ = true;
    call_later("NotifyLevelFail", val);
  }
  if (SoundManager::obj && !GameController::isLevelCompleted)
    SoundManager::obj->PlaySource2Clip(1, 0);
}

void RBike::NotifyLevelFail() {
  GameController::NotifyLevelFail();
}

void RBike::Exploid() {
  // Both wheels can touch the same bomb; IsExploided lets only the first contact through.
  if (object().tag() == "Opponent" || IsExploided) return;
  IsExploided = true;
  pf::log::event("bomb crash");
  ConvertBodyTo3D(0.5f);
  // Comes before the pushes because it sets the 3D body's velocity; the force below then adds to
  // that.
  ConvertAnimToPhyChar();
  if (bike3d_col)
    if (auto* b3 = bike3d_col->get<pf::Body3D>()) b3->add_force({100, 100, 0});
  // Looks at direct children only, so "Hips001" must sit right under PhChar to be thrown up and
  // back.
  if (PhChar)
    for (pf::Transform* t : PhChar->transform().children())
      if (t->object().name() == "Hips001")
        if (auto* hips = t->object().get<pf::Body3D>()) hips->add_force({-500, 6000, 0});
}
