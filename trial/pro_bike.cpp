// Pro_Bike: gear box, touch input, rider push, ground push and the wheel and suspension visuals.
#include "trial/pro_bike.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/wheel3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "ride/char_controller.hpp"
#include "trial/wheelalignment.hpp"

namespace {

// Drives the trial bike on wheel colliders, one physics step at a time. A step takes the rear
// wheel's rpm through the gear box, places the visuals, sets the drag from the speed and turns
// overlay touches into a lean and a throttle value. Those two build up over the steps and then
// lean the rider, push the grounded bike along its heading or spin the rear wheel in the air.
// While crashed is set, the drag updates and the ground push are left out, until ResetBike clears
// it.
constexpr pf::Color k_black{0, 0, 0, 1};
constexpr pf::Color k_green{0, 1, 0, 1};
constexpr pf::Color k_red{1, 0, 0, 1};

// One press's step on an input, snapped to tenths so that opposite presses cancel exactly.
float nudge(float value, int tenths) {
  // 0.3 and one tenth give round(4) / 10 = 0.4. Plain adding would leave small remainders, and the
  // physics step's tests against 0 would take those for a lean or throttle.
  return std::clamp(std::round(value * 10 + static_cast<float>(tenths)) / 10, -1.0f, 1.0f);
}

void paint(const pf::Ref<pf::SceneObject>& o, pf::Color c) {
  if (!o) return;
  if (auto* r = o->get<pf::MeshRenderer>())
    if (pf::Material* m = r->material()) m->color = c;
}

// The visual a wheel carries as its first child. A visual with a follower of its own (the
// wheel followers) sits beside its collider instead, and the follower places it.
pf::SceneObject* visual_of(const pf::Wheel3D& w) {
  const auto& children = w.object().transform().children();
  return children.empty() ? nullptr : &children.front()->object();
}

}  // namespace

pf::Body3D* Pro_Bike::body() const {
  return object().get<pf::Body3D>();
}

void Pro_Bike::on_start() {
  if (pf::Body3D* b = body(); b && CoM) b->set_center_of_mass(CoM->transform().local_position());
  paint_wheels();
  if (pf::Body3D* b = body()) b->set_interpolate(true);
  frontBrakePower *= 30;
}

float Pro_Bike::ratio(int gear) const {
  if (GearRatio.empty()) return 0;
  return GearRatio[static_cast<size_t>(
      std::clamp(gear, 0, static_cast<int>(GearRatio.size()) - 1))];
}

void Pro_Bike::update_engine(float rear_rpm) {
  // A gear index from outside (a scene value, a reset) is taken into the box first.
  if (!GearRatio.empty())
    CurrentGear = std::clamp(CurrentGear, 0, static_cast<int>(GearRatio.size()) - 1);
  EngineRPM = rear_rpm * ratio(CurrentGear);
  // Past the redline the figure becomes MaxEngineRPM, which still meets the test below and so
  // starts the search for another gear.
  if (EngineRPM > EngineRedline) EngineRPM = MaxEngineRPM;
  const int gears = static_cast<int>(GearRatio.size());
  if (EngineRPM >= MaxEngineRPM) {
    // Takes the lowest index that brings the engine under the maximum. With ratios 3, 2, 1, a
    // maximum of 5000 and 2000 wheel rpm, gear 0 gives 6000 and gear 1 gives 4000, so gear 1 is
    // chosen. If none fits the gear stays; EngineRPM follows the new gear on the next step.
    for (int i = 0; i < gears; ++i)
      if (rear_rpm * GearRatio[static_cast<size_t>(i)] < MaxEngineRPM) {
        CurrentGear = i;
        break;
      }
  }
  if (EngineRPM <= MinEngineRPM) {
    // Searches from the top gear down. With ratios 3, 2, 1, a minimum of 1000 and 400 wheel rpm,
    // the products are 400, 800 and 1200, so gear 0 is chosen. At a standstill no product passes a
    // positive minimum and the gear stays.
    for (int i = gears - 1; i >= 0; --i)
      if (rear_rpm * GearRatio[static_cast<size_t>(i)] > MinEngineRPM) {
        CurrentGear = i;
        break;
      }
  }
}

void Pro_Bike::place_wheel_visual(pf::Wheel3D& wheel, float dt) {
  pf::SceneObject* visual = visual_of(wheel);
  if (!visual) return;
  visual->transform().set_position(wheel_visual_position(wheel));
  // Turns per second times 360 times dt: 60 rpm over 0.02 s rolls the visual by 7.2 degrees.
  visual->transform().rotate(pf::Vec3{wheel.rpm() / 60 * 360 * dt, 0, 0}, pf::Space::Self);
}

void Pro_Bike::place_suspension() {
  if (rearPendulumn && meshRearWheel) {
    pf::Quat q = rearPendulumn->transform().local_rotation();
    q.x = meshRearWheel->transform().local_position().y * 100 - 8;
    rearPendulumn->transform().set_local_rotation(pf::normalized(q));
  }
  if (suspensionFront_down && meshFrontWheel) {
    pf::Transform& fork = suspensionFront_down->transform();
    pf::Vec3 p = fork.local_position();
    p.y = meshFrontWheel->transform().local_position().y - 0.15f;
    fork.set_local_position(p);
    pf::Transform& wheel = meshFrontWheel->transform();
    pf::Vec3 w = wheel.local_position();
    // Added to the present z, so the wheel's position must be set afresh before each call or the
    // shift would pile up. A fork height of -0.3 gives (-0.3 + 0.4) / -5 = -0.02.
    w.z += (p.y + 0.4f) / -5;
    wheel.set_local_position(w);
  }
}

void Pro_Bike::paint_wheels() {
  paint(meshFrontWheel, k_black);
  paint(meshRearWheel, k_black);
}

void Pro_Bike::read_touches() {
  const int n = pf::input::touch_count();
  // The inputs drop to zero only when no finger is left; lifting one of two leaves its input where
  // it was.
  if (n == 0) {
    _horizontal = 0;
    _vertical = 0;
    return;
  }
  if (!UICamera) return;
  // Each step a finger rests on a target moves that input by another 0.1, so full throttle takes
  // ten steps from rest. Fingers on opposite targets cancel out.
  for (int i = 0; i < n; ++i) {
    hit = pf::raycast_3d(UICamera->screen_ray(pf::input::touch(i).position));
    if (!hit) continue;
    const std::string& name = hit.collider->object().name();
    if (name == "ForwardInput")
      _vertical = nudge(_vertical, 1);
    else if (name == "BackwardInput")
      _vertical = nudge(_vertical, -1);
    else if (name == "LeftLean")
      _horizontal = nudge(_horizontal, -1);
    else if (name == "RightLean")
      _horizontal = nudge(_horizontal, 1);
  }
}

void Pro_Bike::set_centre_of_mass(float x) {
  if (!CoM) return;
  CoM->transform().set_local_position({x, normalCoM, 0});
  pf::Body3D* b = body();
  // Re-setting the same centre would rebuild the body's shape and joints every step.
  if (b && b->center_of_mass() != CoM->transform().local_position())
    b->set_center_of_mass(CoM->transform().local_position());
}

void Pro_Bike::on_physics_step() {
  pf::Body3D* b = body();
  if (!b || !coll_frontWheel || !coll_rearWheel) return;
  const float dt = pf::time::delta();
  update_engine(coll_rearWheel->rpm());
  place_wheel_visual(*coll_frontWheel, dt);
  place_wheel_visual(*coll_rearWheel, dt);
  place_suspension();
  // Back to black on every step, so the green or red painted further down shows only while the
  // throttle or brake is acting.
  paint_wheels();

  const pf::Vec3 v = b->velocity();
  const float speed = pf::length(v);
  if (!crashed) {
    // At 21 m/s the linear drag is a tenth of airRes and the angular drag 8.05.
    b->set_drag(speed / 210 * airRes);
    b->set_angular_drag(speed / 20 + 7);
  }
  // 3.6 turns m/s into km/h, and the factor 10 keeps one decimal: 12.34 m/s is 44.424 and is
  // stored as 44.4.
  bikeSpeed = static_cast<float>(pf::round_half_even(speed * 3.6 * 10) / 10);

  read_touches();
  if (CharController::obj) {
    if (_horizontal > 0)
      CharController::obj->LeanForward();
    else if (_horizontal < 0)
      CharController::obj->LeanBackWard();
    else
      CharController::obj->LeanNormal();
  }
  const pf::Vec3 forward = object().transform().forward();
  bodyforce = _horizontal * 1500;
  if (CharBody) CharBody->add_force(forward * bodyforce);

  const bool grounded = coll_frontWheel->grounded() || coll_rearWheel->grounded();
  if (!crashed && grounded && _vertical != 0) {
    if (_vertical > 0) {
      // Changes the velocity directly by up to 0.55 m/s per step, with no dt in it, so another
      // step length changes the acceleration.
      b->set_velocity(b->velocity() + forward * (_vertical * 0.55f));
      paint(meshRearWheel, k_green);
    } else {
      b->set_velocity(b->velocity() + forward * (_vertical * 0.1f));
      paint(meshRearWheel, k_red);
    }
    set_centre_of_mass(CoM ? CoM->transform().local_position().x : 0);
  }

  if (!coll_rearWheel->grounded()) {
    coll_rearWheel->set_motor_torque(_vertical * 500);
  } else {
    const pf::Vec3 vel = b->velocity();
    const pf::Vec2 heading = pf::normalized(pf::Vec2{forward.x, forward.y});
    const pf::Vec2 moving = pf::normalized(pf::Vec2{vel.x, vel.y});
    // Takes off 5% per step, only while the bike moves along its heading in the xy plane. Against
    // full throttle's 0.55 this alone balances near 10.45 m/s, as (10.45 + 0.55) * 0.95 = 10.45.
    if (pf::dot(moving, heading) > 0) b->set_velocity(vel - vel * 0.05f);
  }
  if (pf::input::key_held(pf::Key::R)) ResetBike();
}

void Pro_Bike::ResetBike() {
  pf::Body3D* b = body();
  pf::Transform& t = object().transform();
  // Goes to the fixed start spot first; the lift below still applies, so the bike ends at a height
  // of 1.1.
  if (pf::input::key_held(pf::Key::RightShift)) {
    t.set_position({0, 1, -11});
    t.set_rotation({});
  }
  crashed = false;
  // Counted from the present position, so holding R raises the bike by 0.1 on each step.
  t.set_position(t.position() + pf::Vec3{0, 0.1f, 0});
  // Keeps only the turn about y, which stands a fallen bike upright with its heading.
  t.set_rotation(pf::from_euler_deg({0, pf::to_euler_deg(t.rotation()).y, 0}));
  if (b) {
    b->set_velocity({});
    b->set_angular_velocity_rad({});
  }
  if (CoM) {
    CoM->transform().set_local_position({0, normalCoM, 0});
    if (b) b->set_center_of_mass(CoM->transform().local_position());
  }
  for (pf::Wheel3D* w : {coll_frontWheel.get(), coll_rearWheel.get()}) {
    if (!w) continue;
    w->set_motor_torque(0);
    w->set_brake_torque(0);
  }
  pf::log::event("bike got reset");
}

void Pro_Bike::ResetScene() {
  pf::scene::load(pf::scene::active().index);
}
