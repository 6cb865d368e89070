// Builds the trial bike from its tuning table.
#include "content/trial/trial_bike.hpp"

#include <cmath>
#include <optional>

#include "content/trial/trial_tuning.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/dont_go_through_things.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/tire_cam_switch.hpp"
#include "trial/triggercheck.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;
namespace t = trial_tuning;

// Assembles the trial bike from separate rigid bodies that sit side by side under one root and are
// held together by hinges. Measures come from the tuning table in bike coordinates, with both
// axles at y 0 and the ride running along x. Small helpers turn them into a placed object, then a
// body, then a joint, in that order, because a joint reads the finished pose and the other side's
// body. The finished parts are handed to the controller on the root. Registration stores the
// builders by name, while a separate call sets the layers and solver the bike relies on.
struct Limits {
  float min_deg, max_deg;
};

void paint(SceneObject& o, const char* name, pf::Color c) {
  o.add<pf::MeshRenderer>().set_shared_materials({pf::make_material(name, c)});
}

// A body of one box collider centred on it (so Bullet can sweep it), held in the ride's plane
// when `planar`.
pf::Body3D& part(SceneObject& o, int layer, float mass, Vec3 size, float friction, bool planar) {
  o.set_layer(layer);
  auto& box = o.add<pf::BoxCollider3D>(size);
  box.set_material({friction, 0, 0});
  auto& b = o.add<pf::Body3D>();
  b.set_mass(mass);
  b.set_drag(t::k_linear_drag);
  b.set_angular_drag(t::k_small_angular_drag);
  b.set_max_angular_velocity_rad(t::k_default_max_spin);
  b.set_continuous_collision(true);
  // Locks travel along z and turning about x and y, which leaves x, y and the pitch about z free.
  if (planar) b.set_constraints(false, false, true, true, true, false);
  return b;
}

// Parents the object straight to the root, whatever it is joined to later, so `at` is in bike
// coordinates and hinge() can read its pivot in the parent's space.
Ref<SceneObject> child(const char* name, SceneObject& root, Vec3 at, float turn_deg = 0) {
  Ref<SceneObject> o = SceneObject::create(name, &root.transform());
  o->transform().set_local_position(at);
  o->transform().set_local_rotation(pf::angle_axis(turn_deg, {0, 0, 1}));
  return o;
}

// An object lying along the segment a-b (in the ride's plane, at depth z), as long as it.
Ref<SceneObject> strut(const char* name, SceneObject& root, Vec3 a, Vec3 b, float z) {
  // From a (0, 0) to b (0.3, 0.4) the middle is (0.15, 0.2) and the turn about 53 degrees. This
  // lays the object's own x along the segment, so callers put the length in the x of the box size.
  const Vec3 d = b - a;
  const Vec3 mid = (a + b) * 0.5f;
  return child(name, root, {mid.x, mid.y, z}, pf::rad_to_deg(std::atan2(d.y, d.x)));
}

// Counts z as well, which strut() leaves out of its turn, so a box fits its segment only when both
// ends share one depth.
float length_of(Vec3 a, Vec3 b) {
  return pf::length(b - a);
}

// A hinge about the world z axis through `pivot` (bike coordinates) from `o` to `to`; its zero
// angle is the built pose.
void hinge(SceneObject& o, SceneObject& to, Vec3 pivot, std::optional<Limits> limits) {
  auto& h = o.add<pf::HingeJoint3D>();
  const pf::Transform& tr = o.transform();
  // The pivot goes through world space into `o`'s own axes, so `o` must already have its final
  // pose: moving or turning it afterwards would carry the anchor off the pivot.
  h.set_anchor(tr.to_local(tr.parent()->to_world(pivot)));
  // Undoing the part's own turn gives the bike's z however the part lies. For the trunk, turned 90
  // degrees about y, the axis falls along the trunk's own x.
  h.set_axis(pf::inverse(tr.local_rotation()) * Vec3{0, 0, 1});
  if (limits) h.set_limits(limits->min_deg, limits->max_deg);
  // `to` needs its body added before this call, or there is none to connect.
  h.set_connected_body(to.get<pf::Body3D>());
}

SceneObject& build_trial_bike() {
  Ref<SceneObject> root = SceneObject::create("TrialBike");
  root->set_tag("Player");
  auto& drive = root->add<Motorcycle_Controller>();
  const Vec3 rear_axle{-t::k_half_wheelbase, 0, 0};
  const Vec3 front_axle{t::k_half_wheelbase, 0, 0};

  Ref<SceneObject> frame = child("body", *root, t::k_frame_centre);
  frame->set_tag("Player");
  frame->add<triggercheck>();
  // A hard landing at speed never takes the frame through a slab of the track.
  frame->add<DontGoThroughThings>().layerMask = 1u << t::k_layer_track;
  auto& frame_body =
      part(*frame, t::k_layer_bike, t::k_frame_mass, t::k_frame_size, t::k_frame_friction, true);
  // These overrides follow part(), which sets the small angular drag itself and would overwrite an
  // earlier value.
  frame_body.set_inertia(t::k_frame_inertia);
  frame_body.set_angular_drag(t::k_frame_angular_drag);
  paint(*frame, "Frame", {0.85f, 0.15f, 0.1f, 1});

  auto fork = [&](const char* name, Vec3 from, Vec3 to) {
    Ref<SceneObject> f = strut(name, *root, from, to, 0);
    part(*f, t::k_layer_bike, t::k_fork_mass,
         {length_of(from, to), t::k_fork_thickness, t::k_fork_thickness}, t::k_frame_friction,
         true);
    // Equal limits leave no swing, so this hinge at the axle end works as a rigid mount.
    hinge(*f, *frame, from, Limits{0, 0});
    paint(*f, "Fork", {0.75f, 0.75f, 0.78f, 1});
    return f;
  };
  Ref<SceneObject> front_fork = fork("front fork", front_axle, t::k_bar);
  Ref<SceneObject> rear_fork = fork("rear fork", rear_axle, t::k_rear_fork_top);

  // Wheels bypass part() because they are balls with rolling friction, a set inertia and a spin
  // limit of their own.
  auto wheel = [&](const char* name, const char* tag, Vec3 axle) {
    Ref<SceneObject> w = child(name, *root, axle);
    w->set_tag(tag);
    w->set_layer(t::k_layer_bike);
    w->add<pf::SphereCollider3D>(t::k_wheel_radius)
        .set_material({t::k_wheel_friction, t::k_wheel_rolling_friction, 0});
    auto& b = w->add<pf::Body3D>();
    b.set_mass(t::k_wheel_mass);
    b.set_inertia(Vec3{1, 1, 1} * t::k_wheel_inertia);
    b.set_drag(t::k_linear_drag);
    b.set_angular_drag(t::k_small_angular_drag);
    b.set_max_angular_velocity_rad(t::k_wheel_max_spin);
    b.set_continuous_collision(true);
    b.set_friction_anchor(true);
    b.set_constraints(false, false, true, true, true, false);
    // Joined to the frame, not the fork, and without limits so that it can turn endlessly.
    hinge(*w, *frame, axle, std::nullopt);
    paint(*w, "Tyre", {0.1f, 0.1f, 0.12f, 1});
    return w;
  };
  Ref<SceneObject> front = wheel("front wheel", "Frontwheel", front_axle);
  Ref<SceneObject> rear = wheel("rear wheel", "Rearwheel", rear_axle);
  rear->add<tireCamSwitch>();

  // The rider. The trunk's own z runs along the bike, so its pushes read back and up.
  Ref<SceneObject> trunk = child("hips", *root, t::k_trunk_centre);
  // Must come before the limbs are made, since hinge() reads this rotation. It also means that the
  // x of the trunk's size is its width across the bike.
  trunk->transform().set_local_rotation(pf::angle_axis(90, {0, 1, 0}));
  part(*trunk, t::k_layer_rider, t::k_trunk_mass, t::k_trunk_size, t::k_rider_friction, true);
  paint(*trunk, "Jacket", {0.15f, 0.35f, 0.8f, 1});
  // The rider's trigger body, a little larger than the trunk: what it meets decides the ride.
  Ref<SceneObject> rider = SceneObject::create("body trigger", &trunk->transform());
  rider->set_layer(t::k_layer_rider);
  // The margin is shared by both sides: 0.1 on an axis lets the trigger stand out 0.05 at each
  // end.
  rider->add<pf::BoxCollider3D>(t::k_trunk_size + t::k_rider_trigger_margin).set_trigger(true);
  rider->add<BodyTriggerCs>();
  rider->add<pf::MeshRenderer>().set_enabled(false);  // felt, not seen

  // Links the frame at `bottom` (bar or peg) to the trunk at `top` (shoulder or hip). The trunk
  // has no direct joint to the frame, so the four limbs carry it; with their lower hinges gone,
  // the rider comes off still in one piece. The limbs skip the plane lock, as their hinges tie
  // them to bodies that have it.
  auto limb = [&](const char* name, Vec3 top, Vec3 bottom, float z, float thickness, float mass,
                  Limits on_trunk, pf::Color colour) {
    Ref<SceneObject> l = strut(name, *root, top, bottom, z);
    part(*l, t::k_layer_rider, mass, {length_of(top, bottom), thickness, thickness},
         t::k_rider_friction, false);
    // The limb's hinge to the bike comes first: it is the one a crash destroys.
    hinge(*l, *frame, bottom, std::nullopt);
    // The trunk owns this joint and so gathers four hinges, one per limb, each at its limb's own
    // depth.
    hinge(*trunk, *l, {top.x, top.y, z}, on_trunk);
    paint(*l, name, colour);
    return l;
  };
  const pf::Color suit{0.15f, 0.35f, 0.8f, 1}, pants{0.12f, 0.12f, 0.3f, 1};
  const Limits arm{-t::k_arm_swing_deg, t::k_arm_swing_deg};
  // Zero is the built pose, so the legs start at one end of their range, while the arms start in
  // the middle of theirs.
  const Limits leg{-t::k_hip_lean_deg, 0};
  Ref<SceneObject> left_hand = limb("left hand", t::k_shoulder, t::k_bar, t::k_arm_z,
                                    t::k_arm_thickness, t::k_arm_mass, arm, suit);
  Ref<SceneObject> right_hand = limb("right hand", t::k_shoulder, t::k_bar, -t::k_arm_z,
                                     t::k_arm_thickness, t::k_arm_mass, arm, suit);
  Ref<SceneObject> left_foot = limb("left foot", t::k_hip, t::k_peg, t::k_leg_z, t::k_leg_thickness,
                                    t::k_leg_mass, leg, pants);
  Ref<SceneObject> right_foot = limb("right foot", t::k_hip, t::k_peg, -t::k_leg_z,
                                     t::k_leg_thickness, t::k_leg_mass, leg, pants);

  Ref<SceneObject> dirt = child("dirt", *root, rear_axle);
  auto& particles = dirt->add<pf::ParticleSystem>();
  // Stays quiet until something starts it, then loops until stopped.
  particles.play_on_enable = false;
  particles.looping = true;

  // Wired last, once every part exists; a part added to the bike reaches the controller only if it
  // is assigned here.
  drive.body = &frame_body;
  drive.frontFork = front_fork;
  drive.rearFork = rear_fork;
  drive.frontWheel = front;
  drive.rearWheel = rear;
  drive.hips = trunk;
  drive.leftHand = left_hand;
  drive.rightHand = right_hand;
  drive.leftFoot = left_foot;
  drive.rightFoot = right_foot;
  drive.dirt = &particles;
  drive.speed = t::k_wheel_max_spin;
  // The cast drops the fraction: a limit of 50.7 would give 50 here but stay 50.7 in `speed`.
  drive.frontTireSpeed = static_cast<int>(t::k_wheel_max_spin);
  return *root;
}

// Sets only the duration, leaving looping and play on enable at the particle system's defaults,
// unlike the dirt.
SceneObject& build_flip_effect() {
  Ref<SceneObject> root = SceneObject::create("FlipEffect");
  auto& sparks = root->add<pf::ParticleSystem>();
  sparks.duration_s = 1.5f;
  return *root;
}

SceneObject& build_fireworks() {
  Ref<SceneObject> root = SceneObject::create("FireworksEffect");
  auto& burst = root->add<pf::ParticleSystem>();
  burst.duration_s = 2;
  return *root;
}

}  // namespace

// Passes the builders as functions without calling them; the names are the keys the templates are
// found by.
void register_trial_bike() {
  pf::res::add_template("TrialBike", build_trial_bike);
  pf::res::add_template("FlipEffect", build_flip_effect);
  pf::res::add_template("FireworksEffect", build_fireworks);
}

// Needs a current engine with its physics system. The forks end at the wheels' centres, so those
// shapes overlap as built and would push each other apart without the layer rules below.
void configure_trial_physics() {
  auto& p = pf::Engine::current().system<pf::Physics3D>();
  p.set_layer_name(t::k_layer_bike, "Motorcycle");
  p.set_layer_name(t::k_layer_rider, "Ragdoll");
  // Edits a copy of the current settings and writes it back whole, so the fields not named here
  // keep their values.
  pf::Physics3DSettings s = p.settings();
  s.gravity = {0, -t::k_gravity, 0};
  s.solver_iterations = t::k_bullet_iterations;
  p.set_settings(s);
  // The bike's parts and the rider's never meet one another, and bike and rider meet only once
  // a crash lets them.
  p.set_layers_collide(t::k_layer_bike, t::k_layer_bike, false);
  p.set_layers_collide(t::k_layer_rider, t::k_layer_rider, false);
  p.set_layers_collide(t::k_layer_bike, t::k_layer_rider, false);
}

}  // namespace content
