// Motorcycle_Controller: buttons, flips, the crash and the force model of the trial bike.
#include "trial/motorcycle_controller.hpp"

#include <cmath>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "trial/levelfail.hpp"
#include "trial/leveltarget.hpp"

using pf::Vec3;

namespace {

// Turns four on-screen buttons into forces on the trial bike and ends the ride when a crash is
// requested. Each frame reads the touches into flags, scores flips from the frame's pitch and then
// takes any crash request. Each physics step hands those flags and the previous step's ground
// probe to drive, which only works out totals; the step then applies them and probes the ground
// for the next one. isControllable gates both callbacks. A crash clears it and starts a routine
// that brings up the fail screen after a short wait.
pf::Body3D* body_of(const pf::Ref<pf::SceneObject>& o) {
  return o ? o->get<pf::Body3D>() : nullptr;
}

pf::Physics3D& physics() {
  return pf::Engine::current().system<pf::Physics3D>();
}

// The scenes whose own screens decide what a crash leads to.
bool crash_screen_is_elsewhere(const std::string& scene) {
  return scene == "LevelEditor" || scene == "TutorialScene" || scene == "LEVEL_USERS";
}

}  // namespace

void Motorcycle_Controller::reset_statics() {
  crash.reset();
  crashed = false;
  isControllable = true;
  score = 0;
  onGround = false;
}

// ---- The force model
// -----------------------------------------------------------------------------

Motorcycle_Controller::DriveOutput Motorcycle_Controller::drive(const DriveInput& in) {
  DriveOutput out;
  Vec3 v = in.velocity;
  const float dt = in.dt;
  // The integer division comes first, so these scale in whole steps: 6 iterations give n6 = 1, n10
  // = 0 and n15 = 4, while 10 give 1, 1 and about 6.67. Below 10 iterations the y part of the
  // lean-forward push is therefore zero.
  const float n6 = static_cast<float>(in.iterations / 6);
  const float n10 = static_cast<float>(in.iterations / 10);
  const float n15 = static_cast<float>(in.iterations) / 1.5f;

  // Air limits.
  if (!in.on_ground) {
    // A fixed step instead of a clamp, so a high speed sinks back over several steps: 19.2 becomes
    // 18.7, then 18.2, and stays there. A fall at -12 becomes -11.75.
    if (v.x > 18.5f) v.x -= 0.5f;
    if (v.y < -10.0f) v.y += 0.25f;
  }

  // Throttle.
  if (in.accelerate) {
    // Set before the brake is looked at, which may overwrite it: with both held above 3 m/s the
    // rear wheel ends up locked.
    out.rear_lock = false;
    if (in.on_ground) {
      out.force += Vec3{230, 0, 0};
      // Kicks are applied as impulses, so dt is multiplied in here to keep their sum per second
      // the same for any step length. At 0.02 s this one is -2.4.
      out.rear_kick += -120 * dt;
      out.dirt_on = true;
    } else if (in.right) {
      out.force += Vec3{10, -100, 0};
      out.rear_kick += -360 * dt;
      out.front_kick += -333.3333f * dt;
    } else {
      out.force += Vec3{10, -100, 0};
      out.front_kick += -66.666664f * dt;
      if (!in.stuntmode) out.hips_push += Vec3{0, 80, 10 * n6};
      out.rear_kick += -124.99999f * dt;
    }
  } else {
    out.hips_push += Vec3{0, 50, -10 * n6};
  }

  // Brake; between 0 and 3 m/s the locks stay as they were.
  if (in.brake) {
    if (v.x > 3) {
      v.x -= 0.4f;
      out.rear_lock = out.front_lock = true;
    } else if (v.x < 0) {
      v.x += 0.4f;
      out.rear_lock = out.front_lock = true;
    }
  } else {
    out.rear_lock = out.front_lock = false;
    out.front_dynamic = true;
  }

  // Lean: back wins over forward.
  if (in.left) {
    out.hips_push += Vec3{0, 100, -300 * n6};
    if (in.accelerate) {
      if (in.in_air) {
        // The speed tested is the one left after the air limits and the brake. Below 10 m/s the
        // lean helps the bike forward; from 10 on it holds it back.
        out.force += v.x < 10 ? Vec3{50, 100, 0} : Vec3{-100, 100, 0};
        out.spin = v.x < 10 ? 3.0f : in.onground_rotation_speed;
      } else {
        // With the throttle's 230 on "Ground", the total along x is 530 below 10 m/s and 30 from
        // there on.
        out.force += v.x < 10 ? Vec3{300, 0, 0} : Vec3{-200, 100, 0};
        out.spin = in.onground_rotation_speed;
      }
    } else if (in.in_air) {
      out.force += Vec3{10, 100, 0};
      out.spin = 2.0f;
    } else if (static_cast<double>(v.x) < -0.1) {
      // Without throttle and off the air, leaning back acts on the frame only while the bike rolls
      // backwards, and pushes it forward against that roll.
      out.force += Vec3{2300, -500, 0};
    }
  } else if (in.right) {
    if (!in.stuntmode) out.hips_push += Vec3{0, 280 * n10, 15 * n15};
    if (in.accelerate) {
      // For a bike turned only about z, quat_z is the sine of half the angle, so 0.3 is a nose-up
      // of about 35 degrees. Past that the frame is brought down at -4.5 rad/s instead of -1.
      if (in.quat_z > 0.3) {
        out.spin = righttiltvalue;
        out.force += Vec3{10, 0, 0};
      } else {
        out.spin = -1.0f;
        out.force += Vec3{50, 0, 0};
      }
    } else if (!in.in_air && in.front_ray_hits && in.front_ray_hits() &&
               static_cast<double>(v.x) > -0.1) {
      // The ray is asked after the throttle and air tests, so it is cast only when they leave the
      // choice open. An unset front_ray_hits counts as no hit.
      out.force += Vec3{-800, 100, 0};
    }
  }
  out.velocity = v;
  return out;
}

float Motorcycle_Controller::pitch_deg(pf::Quat rotation) {
  // From the turned x axis, which reads the same for q and -q.
  const Vec3 x = rotation * Vec3{1, 0, 0};
  float deg = pf::rad_to_deg(std::atan2(x.y, x.x));
  // atan2 gives -180 to 180, so a nose-down turn of -10 reads as 350. A tiny negative angle can
  // round to exactly 360 here, which the return folds to 0.
  if (deg < 0) deg += 360;
  return deg >= 360 ? 0 : deg;
}

// The caller keeps armed between frames. Pitches of 150, 215, 330 arm and then score 100; 300,
// 215, 20 score 150. Scoring disarms, so the next flip must pass the window again, and a frame
// that jumps from 205 to 225 does not arm.
int Motorcycle_Controller::score_flip(bool& armed, float z) {
  if (z > 210 && z < 220) armed = true;
  if (z > 320 && armed) {
    armed = false;
    return 100;
  }
  if (z < 30 && armed) {
    armed = false;
    return 150;
  }
  return 0;
}

// ---- Frame callbacks ---------------------------------------------------------------------------

void Motorcycle_Controller::on_create() {
  expose("Reloadlevel", &Motorcycle_Controller::Reloadlevel);
}

void Motorcycle_Controller::on_start() {
  // A missing object, or one without a ScreenTexture, gives an empty ref, which read_buttons takes
  // as not pressed.
  auto button = [](const char* name) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
    return pf::Ref<pf::ScreenTexture>(o ? o->get<pf::ScreenTexture>() : nullptr);
  };
  accel_button = button("Accel");
  brake_button = button("Brake");
  left_button = button("Left");
  right_button = button("Right");
  pf::input::set_multi_touch(true);
  // These are statics and outlive the bike, so without this a ride after a crash would start with
  // the controls off and the crash already marked as done.
  crash.reset();
  crashed = false;
  isControllable = true;
  score = 0;
  pf::Physics3D& p = physics();
  const int bike = p.layer_by_name("Motorcycle");
  const int rider = p.layer_by_name("Ragdoll");
  if (bike >= 0) {
    p.set_layers_collide(bike, bike, false);
    // An earlier ride's crash let bike and rider collide; a new ride starts with them apart.
    if (rider >= 0) p.set_layers_collide(bike, rider, false);
  }
  if (pf::Body3D* b = body_of(frontWheel))
    b->set_max_angular_velocity_rad(static_cast<float>(frontTireSpeed));
  if (pf::Body3D* b = body_of(rearWheel)) b->set_max_angular_velocity_rad(speed);
}

void Motorcycle_Controller::on_frame() {
  if (isControllable) {
    read_buttons();
    if (body) {
      const float z = pitch_deg(body->rotation());
      // Scored only while the bike is controllable, so tumbling after a crash earns nothing.
      if (const int points = score_flip(*flip, z)) {
        score += points;
        play_flip_effect();
        pf::log::event(std::string(points == 100 ? "trial: back flip" : "trial: front flip") +
                       ", score " + std::to_string(score));
      }
    }
  }
  // Taken every frame so a request made after the crash is used up, not kept for later.
  const bool requested = crash.take() || crash;
  // take() stands first in the || above because a set flag would otherwise skip it and leave the
  // latch full. The crashed test keeps a flag that stays on from running the crash again.
  if (requested && !crashed) carry_out_crash();
}

// The flags are rebuilt from the touches each frame, so lifting a finger releases its button.
// After a crash they keep their last values, which is harmless because the physics step tests
// isControllable before it reads them.
void Motorcycle_Controller::read_buttons() {
  *accelerate = *brake = *left = *right = false;
  const pf::Input& in = pf::input::system();
  auto hit = [](const pf::Ref<pf::ScreenTexture>& b, pf::Vec2 px) { return b && b->hit_test(px); };
  for (const pf::Touch& t : in.touches()) {
    if (t.phase == pf::TouchPhase::Ended || t.phase == pf::TouchPhase::Cancelled) continue;
    // The shared count advances only in the order accelerate, brake, right, left, from 0 to 4. A
    // press out of turn still drives the bike but leaves the count alone.
    int& count = Leveltarget::count;
    if (hit(accel_button, t.position)) {
      *accelerate = true;
      if (count == 0) count = 1;
    }
    if (hit(brake_button, t.position)) {
      *brake = true;
      if (count == 1) count = 2;
    }
    if (hit(left_button, t.position)) {
      *left = true;
      if (count == 3) count = 4;
    }
    if (hit(right_button, t.position)) {
      *right = true;
      if (count == 2) count = 3;
    }
  }
}

void Motorcycle_Controller::carry_out_crash() {
  for (const auto& limb : {rightFoot, leftFoot, rightHand, leftHand}) {
    if (!limb) continue;
    if (auto* hinge = limb->get<pf::HingeJoint3D>()) {
      hinge->set_enabled(false);  // the rider comes loose now, not at the end of the frame
      pf::SceneObject::destroy(*hinge);
    }
  }
  pf::Physics3D& p = physics();
  const int bike = p.layer_by_name("Motorcycle");
  const int rider = p.layer_by_name("Ragdoll");
  // on_start kept these layers apart for the ride; now the loose rider can hit the bike. The next
  // on_start parts them again.
  if (bike >= 0 && rider >= 0) p.set_layers_collide(bike, rider, true);
  if (!is2D)
    for (const auto& part : {hips, pf::Ref<pf::SceneObject>(body ? &body->object() : nullptr),
                             frontFork, frontWheel, rearFork, rearWheel})
      if (pf::Body3D* b = body_of(part)) b->clear_constraints();
  isControllable = false;
  crashed = true;
  stop_dirt();
  pf::log::event("trial: crash, score " + std::to_string(score));
  start_routine(reloadlevel(0.4f));
}

void Motorcycle_Controller::Reloadlevel() {
  start_routine(reloadlevel(0.4f));
}

// Despite its name this loads no scene: it waits, switches the fail screen on, moves the controls
// and marks the game as paused.
pf::Routine Motorcycle_Controller::reloadlevel(float wait_s) {
  co_await pf::wait_seconds(wait_s);
  // Asked after the wait, so the scene active at that moment decides. In the named scenes even
  // ispaused is left alone.
  if (crash_screen_is_elsewhere(pf::scene::active().name)) co_return;
  if (pf::SceneObject* fail = Leveltarget::Levelfailobj.get())
    if (auto* screen = fail->get<Levelfail>()) screen->set_enabled(true);
  if (pf::Ref<pf::SceneObject> controls = pf::SceneObject::find("Controls"))
    controls->transform().set_position({10, 0, 0});
  Leveltarget::ispaused = true;
}

void Motorcycle_Controller::play_flip_effect() {
  pf::Ref<pf::SceneObject> point = pf::SceneObject::find("Particlepoint");
  if (!point) return;
  // The point is moved first because the effect is created at its world position and then attached
  // to it.
  point->transform().set_local_position({3.7f, 0.4f, 9.6f});
  pf::Ref<pf::SceneObject> effect =
      pf::res::create("FlipEffect", point->transform().position(), point->transform().rotation());
  if (!effect) return;
  effect->transform().set_parent(&point->transform());
  pf::SceneObject::destroy(*effect, 1.5f);
}

// ---- Physics step ------------------------------------------------------------------------------

void Motorcycle_Controller::on_physics_step() {
  // The ground probe is skipped here too, so onGround and inAir keep their last values after a
  // crash.
  if (!isControllable) {
    stop_dirt();
    return;
  }
  pf::Body3D* frame = body.get();
  pf::Body3D* rear = body_of(rearWheel);
  pf::Body3D* front = body_of(frontWheel);
  // The ray below and probe_ground use the frame and the wheels without checking them again, so
  // this test has to come first.
  if (!frame || !rear || !front) return;

  // At most one wheel is woken per step, the rear one first; if both sleep, the front one waits
  // for a later step.
  if (rear->sleeping()) {
    rear->wake_up();
  } else if (front->sleeping()) {
    front->wake_up();
  }

  pf::Quat q = frame->rotation();
  // A nose-up of 40 degrees may arrive as z = -0.34, w = -0.94. Flipped, z is 0.34 and passes
  // drive's 0.3 test.
  if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};  // the same turn, written the way the test expects
  const Vec3 down = -(q * Vec3{0, 1, 0});
  const uint32_t track = track_mask();
  DriveInput in;
  in.accelerate = *accelerate;
  in.brake = *brake;
  in.left = *left;
  in.right = *right;
  in.on_ground = onGround;
  in.in_air = *inAir;
  in.velocity = frame->velocity();
  in.quat_z = q.z;
  in.iterations = pf::Physics3D::default_solver_iterations();
  in.dt = pf::time::fixed_delta();
  in.stuntmode = stuntmode;
  in.onground_rotation_speed = ongroundRotationSpeed;
  // Captures locals by reference, so it must not outlive this step; drive calls it at once and
  // does not keep it.
  in.front_ray_hits = [&] {
    const auto* c = frontWheel->get<pf::Collider3D>();
    const float reach = (c ? c->bounds().extents.y : 0) + 2;
    return static_cast<bool>(
        physics().raycast({frontWheel->transform().position(), down}, reach, track));
  };
  const DriveOutput out = drive(in);

  if (out.velocity != in.velocity) frame->set_velocity(out.velocity);
  frame->add_force(out.force);
  if (hips)
    if (pf::Body3D* h = hips->get<pf::Body3D>()) h->add_relative_force(out.hips_push);
  // An empty optional means the wheel keeps its present lock, which is different from false, an
  // order to release it.
  if (out.rear_lock) set_wheel_lock(rearWheel.get(), *out.rear_lock);
  if (out.front_lock) set_wheel_lock(frontWheel.get(), *out.front_lock);
  if (out.front_dynamic) front->set_kinematic(false);
  if (out.rear_kick != 0) rear->add_torque({0, 0, out.rear_kick}, pf::ForceMode3D::Impulse);
  if (out.front_kick != 0) front->add_torque({0, 0, out.front_kick}, pf::ForceMode3D::Impulse);
  // Replaces the frame's whole angular velocity, so any turn about x or y is dropped as well.
  if (out.spin) frame->set_angular_velocity_rad({0, 0, *out.spin});
  if (out.dirt_on && dirt) {
    if (!dirt->playing()) dirt->play();
    dirt->transform().set_position(rearWheel->transform().position() + Vec3{-0.3f, 0, 0.2f});
  } else {
    stop_dirt();
  }
  probe_ground();
}

uint32_t Motorcycle_Controller::track_mask() {
  pf::Physics3D& p = physics();
  // Starts with all 32 layers and clears one bit per own layer: layer 8 takes out 0x100. An
  // unknown name gives a negative index and clears nothing.
  uint32_t mask = ~0u;
  for (const char* own : {"Motorcycle", "Ragdoll"})
    if (const int l = p.layer_by_name(own); l >= 0) mask &= ~(1u << l);
  return mask;
}

void Motorcycle_Controller::probe_ground() {
  const auto* c = rearWheel->get<pf::Collider3D>();
  // The ray starts at the wheel's position, so the bounds' extent covers the wheel itself and only
  // 0.2 is left for the gap to the ground.
  const float reach = (c ? c->bounds().extents.y : 0) + 0.2f;
  const Vec3 down = -(body->rotation() * Vec3{0, 1, 0});
  const pf::Hit3D hit =
      physics().raycast({rearWheel->transform().position(), down}, reach, track_mask());
  if (hit) {
    // A hit on a collider with another tag leaves both onGround and inAir false. drive then
    // combines its off-ground throttle with its lean cases for a bike that is not in the air.
    onGround = hit.collider->object().tag() == "Ground";
    *inAir = false;
  } else {
    onGround = false;
    *inAir = true;
  }
}

void Motorcycle_Controller::set_wheel_lock(pf::SceneObject* wheel, bool locked) {
  pf::Body3D* b = wheel ? wheel->get<pf::Body3D>() : nullptr;
  if (!b) return;
  // The bike stays in its plane: only the turn about z is locked or let go.
  b->set_constraints(false, false, true, true, true, locked);
}

void Motorcycle_Controller::stop_dirt() {
  if (dirt && dirt->playing()) dirt->stop();
}
