// The drive model's shared parts.
#include "ride/bike_drive.hpp"

#include <cmath>

#include "content/bike/bike_tuning.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/material.hpp"
#include "ride/game_controller.hpp"
#include "ride/sound_manager.hpp"

namespace {

namespace t = content::tuning;

// Keeps the state a 2D bike needs while it rides and turns it into a 3D wreck at a crash. set_up
// finds the body and wheel radius that later steps read; probe_ground stores the wheel hits and
// the bike's direction, which the timed pushes in boost and Addangularforce use. RemoveJoints has
// to come before hand_to_3d, because it copies the body's velocity to the ragdoll and hand_to_3d
// sets that velocity to zero.
pf::Vec2 xy(pf::Vec3 v) {
  return {v.x, v.y};
}

void set_main_texture(pf::Renderer* r, const pf::Texture& texture) {
  if (!r) return;
  // The material is given the texture's name, not the texture itself.
  if (pf::Material* m = r->material()) m->main_texture = texture.name();
}

}  // namespace

BikeDrive::BikeDrive() {
  expose("ResetForce", &BikeDrive::ResetForce);
}

void BikeDrive::set_up() {
  body = object().get<pf::Body2D>();
  if (body && COM) {
    const pf::Vec3 c = COM->local_position();
    body->set_center_of_mass({c.x, c.y});
  }
  if (PhChar) {
    PhChar->set_active(false);
    PhChar->set_active(true);
  }
  // Without a circle collider on the front wheel the radius keeps its earlier value, 0.4 m by
  // default.
  if (frontwheel)
    if (auto* circle = frontwheel->object().get<pf::CircleCollider2D>())
      wheelradius = circle->radius();
  holded = 0;
  // The save point moves the parent, so the bike keeps its own offset from it; a bike without a
  // parent stays where it is.
  if (GameController::savepoint != GameController::k_no_savepoint)
    if (pf::SceneObject* parent = object().parent())
      parent->transform().set_position(GameController::savepoint);
  if (SoundManager::obj) SoundManager::obj->stopBikeSound();
}

float BikeDrive::tilt() const {
  return pf::wrap_deg_360(transform().local_euler().z);
}

// Needs both wheels set. Each ray starts r from its axle, past the rim, and is r long: with r =
// 0.45 it covers 0.45 to 0.9 m from the axle.
void BikeDrive::probe_ground() {
  const float r = wheelradius + t::k_ground_probe_gap_m;
  const pf::Vec2 up = xy(transform().up());
  const pf::Vec2 front = xy(frontwheel->transform().position());
  const pf::Vec2 rear = xy(backwheel->transform().position());
  rayHit_front = pf::raycast_2d(front - up * r, -up, r);
  rayHit_back = pf::raycast_2d(rear - up * r, -up, r);
  BikeDirection = pf::normalized(front - rear);
}

void BikeDrive::follow_wheels(bool look_at) {
  if (FSuspension) FSuspension->transform().set_position(frontwheel->transform().position());
  if (!BWheelRod) return;
  pf::Transform& rod = BWheelRod->transform();
  const pf::Vec3 target = backwheel->transform().position();
  const pf::Vec3 d = target - rod.position();
  // look_at sets the whole rotation whenever the wheel is off the pivot (its own test, on this
  // same offset: turning the rod does not move it), so the pitch set below would not last.
  if (look_at && pf::length_sq(d) >= 1e-12f) {
    rod.look_at(target);
    return;
  }
  // Only the angle about z is replaced: a wheel offset of (-1, -1) gives -135 degrees.
  pf::Vec3 e = rod.euler();
  e.z = pf::rad_to_deg(std::atan2(d.y, d.x));
  rod.set_euler(e);
  if (look_at) rod.look_at(target);
}

void BikeDrive::cap_speed() {
  const pf::Vec2 v = body->velocity();
  // Only x is held and y is kept, so (20, 3) becomes (17, 3). Speed towards negative x is not
  // limited.
  if (v.x >= t::k_speed_cap_m_s) body->set_velocity({t::k_speed_cap_m_s, v.y});
}

void BikeDrive::push_hips(pf::Vec3 force) {
  if (!Hipp) return;
  if (auto* hips = Hipp->get<pf::Body3D>()) hips->add_force(force);
}

// A pass in the air is used up without a push. Isbooster goes on at the first push and stays on
// through later airborne passes until the last wait ends: 3 passes of 0.5 s test the ground at 0,
// 0.5 and 1 s and clear the flag at 1.5 s.
pf::Routine BikeDrive::boost(int passes, float force_n, float period_s) {
  for (int k = 0; k < passes; ++k) {
    if (rear_grounded() && body) {
      body->add_force(BikeDirection * force_n);
      Isbooster = true;
    }
    co_await pf::wait_seconds(period_s);
  }
  Isbooster = false;
}

pf::Routine BikeDrive::Addangularforce() {
  for (int k = 0; k < t::k_bounce_passes; ++k) {
    if (rear_grounded() && body) {
      body->add_force(xy(transform().up()) * t::k_bounce_up_n);
      body->add_force(BikeDirection * t::k_bounce_along_n);
    }
    co_await pf::wait_seconds(t::k_bounce_period_s);
  }
}

// Both the animated rider and the ragdoll are dressed, so the outfit stays the same when a crash
// swaps one for the other.
void BikeDrive::SetHelmetTexture(const pf::Texture& texture) {
  set_main_texture(anim_helmet.get(), texture);
  set_main_texture(ragdoll_helmet.get(), texture);
}

void BikeDrive::SetCharJacketTexture(const pf::Texture& texture) {
  set_main_texture(anim_jacket.get(), texture);
  set_main_texture(ragdoll_jacket.get(), texture);
}

void BikeDrive::SetCharPantTexture(const pf::Texture& texture) {
  set_main_texture(anim_pant.get(), texture);
  set_main_texture(ragdoll_pant.get(), texture);
}

void BikeDrive::AddExtraForce(int totalforce, float delay) {
  // Replaces the force rather than adding to it. The name in the next call must match the one
  // exposed in the constructor.
  movingforce = totalforce;
  call_later("ResetForce", delay);
}

void BikeDrive::ClearBikeSet() {
  for (pf::SceneObject* o : {fullset.get(), bike3d_col.get(), PhChar.get(), AnChar.get()})
    if (o) pf::SceneObject::destroy(*o);
}

// The ragdoll rides along as kinematic bodies that touch nothing, drawn by nobody; here it
// comes alive in the rider's place.
void BikeDrive::wake_ragdoll() {
  // Without a ragdoll the animated rider stays visible, as nothing could take its place.
  if (!PhChar) return;
  for (auto* b : PhChar->get_all_in_children<pf::Body3D>()) {
    b->object().set_layer(ragdoll_layer);
    b->set_kinematic(false);
    b->set_gravity(true);
  }
  for (auto* r : PhChar->get_all_in_children<pf::Renderer>()) r->set_enabled(true);
  if (AnChar)
    for (auto* r : AnChar->get_all_in_children<pf::Renderer>()) r->set_enabled(false);
}

void BikeDrive::RemoveJoints() {
  wake_ragdoll();
  if (PhChar && body)
    for (pf::Transform* t : PhChar->transform().children())
      if (t->object().name() == "Hips001")
        if (auto* hips = t->object().get<pf::Body3D>()) {
          const pf::Vec2 v = body->velocity();
          // The forward speed is tripled and the vertical kept: a bike at (10, 2) throws the hips
          // at (30, 2, 0).
          hips->set_velocity({3 * v.x, v.y, 0});
        }
  for (pf::SceneObject* limb : {rightLeg.get(), leftleg.get(), righthand.get(), lefthand.get()})
    if (limb) limb->set_active(false);
}

void BikeDrive::hand_to_3d() {
  for (pf::Body2D* b : {body.get(), frontwheel.get(), backwheel.get()}) {
    if (!b) continue;
    b->set_kinematic(true);
    b->set_velocity({0, 0});
    b->set_angular_velocity_deg(0);
  }
  if (bike3d_col)
    if (auto* b3 = bike3d_col->get<pf::Body3D>()) b3->set_kinematic(false);
}
