// Builds the wheel-collider trial bike. The frame's own axes run z along the bike and y up; the
// bike is turned a quarter round y so that its z follows the track's +x.
#include "content/trial/pro_bike.hpp"

#include "content/sound/level_sound.hpp"
#include "content/trial/trial_tuning.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/physics3d/wheel3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "trial/bike_sound.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/player_trigger.hpp"
#include "trial/pro_bike.hpp"
#include "trial/skid_marks.hpp"
#include "trial/triggercheck.hpp"
#include "trial/wheelalign.hpp"
#include "trial/wheelalignment.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;
namespace t = trial_tuning;

constexpr float k_frame_mass = 150;  // kg
constexpr float k_rider_mass = 70;   // kg
constexpr float k_radius = 0.35f;    // m
constexpr float k_travel = 0.2f;     // suspension distance, m
constexpr float k_spring = 30000;    // N/m
constexpr float k_damper = 3000;     // N*s/m
constexpr float k_half_wheelbase = 0.7f;
// Extension of each spring at rest under its half of bike and rider.
constexpr float k_rest_extension = k_travel - (k_frame_mass + k_rider_mass) * 9.81f / 2 / k_spring;

// A part that is only seen: its collider is switched off, and a shown renderer still draws it.
Ref<SceneObject> part(const char* name, SceneObject& parent, Vec3 at, Vec3 size, pf::Color c) {
  Ref<SceneObject> o = SceneObject::create(name, &parent.transform());
  o->set_layer(parent.layer());
  o->transform().set_local_position(at);
  o->add<pf::BoxCollider3D>(size).set_enabled(false);
  o->add<pf::MeshRenderer>().set_shared_materials({pf::make_material(name, c)});
  return o;
}

// One wheel at `axle_z`: a mount fixed to the frame holding the wheel collider and, beside it,
// the visual that a follower keeps on the collider's pose. At rest the visual sits `visual_y`
// above the mount (the rear swing arm and the front fork read that height).
struct Wheel {
  pf::Wheel3D& collider;
  SceneObject& mount;
  SceneObject& visual;
};

Wheel wheel(const char* name, const char* visual, SceneObject& frame, float axle_z,
            float visual_y) {
  Ref<SceneObject> mount = SceneObject::create(std::string(name) + " mount", &frame.transform());
  mount->set_layer(t::k_layer_bike);
  mount->transform().set_local_position({0, -visual_y, axle_z});
  Ref<SceneObject> o = SceneObject::create(name, &mount->transform());
  o->set_layer(t::k_layer_bike);
  auto& w = o->add<pf::Wheel3D>();
  w.set_radius(k_radius);
  // The spring's top sits k_rest_extension above the axle at rest.
  w.set_center({0, visual_y + k_rest_extension, 0});
  w.set_suspension_distance(k_travel);
  w.set_spring(k_spring);
  w.set_damper(k_damper);
  Ref<SceneObject> v = SceneObject::create(visual, &mount->transform());
  v->set_layer(t::k_layer_bike);
  v->transform().set_local_position({0, visual_y, 0});
  return {w, *mount, *v};
}

// A tyre drawn as a disc whose spoke runs along `o`'s own x.
pf::SphereCollider3D& tyre(SceneObject& o, const char* material) {
  auto& shape = o.add<pf::SphereCollider3D>(k_radius);
  shape.set_enabled(false);
  o.add<pf::MeshRenderer>().set_shared_materials({pf::make_material(material, {0, 0, 0, 1})});
  return shape;
}

SceneObject& build_pro_bike() {
  Ref<SceneObject> root = SceneObject::create("ProBike");
  root->set_tag("Player");
  Ref<SceneObject> frame = SceneObject::create("body", &root->transform());
  frame->set_tag("Player");
  frame->set_layer(t::k_layer_bike);
  frame->transform().set_local_rotation(pf::angle_axis(90, {0, 1, 0}));
  frame->add<pf::BoxCollider3D>(Vec3{0.3f, 0.3f, 1.1f}, Vec3{0, 0.45f, 0});
  auto& body = frame->add<pf::Body3D>();
  body.set_mass(k_frame_mass);
  body.set_max_angular_velocity_rad(t::k_default_max_spin);
  body.set_constraints(false, false, true, true, true, false);
  frame->add<triggercheck>();
  // What the chase camera follows: the frame's pose turned back to the track's axes, so the
  // camera stays at the side of the ride.
  Ref<SceneObject> view = SceneObject::create("CameraTarget", &frame->transform());
  view->transform().set_local_rotation(pf::angle_axis(-90, {0, 1, 0}));
  part("tank", *frame, {0, 0.62f, 0.15f}, {0.32f, 0.16f, 0.5f}, {0.1f, 0.45f, 0.85f, 1});
  part("seat", *frame, {0, 0.64f, -0.3f}, {0.28f, 0.06f, 0.45f}, {0.1f, 0.1f, 0.1f, 1});

  // The rear visual is modelled with its axle along its own z, the front one along its own x;
  // the front tyre's disc is turned a quarter so that its spoke lies in the wheel's plane.
  const Wheel rear = wheel("coll_rearWheel", "meshRearWheel", *frame, -k_half_wheelbase, 0.08f);
  const Wheel front = wheel("coll_frontWheel", "meshFrontWheel", *frame, k_half_wheelbase, -0.25f);
  tyre(rear.visual, "meshRearWheel");
  rear.visual.add<wheelalignment>().corresponding = &rear.collider;
  front.visual.add<wheelalign>().corresponding = &front.collider;
  Ref<SceneObject> front_tyre = SceneObject::create("front tyre", &front.visual.transform());
  front_tyre->set_layer(t::k_layer_bike);
  front_tyre->transform().set_local_rotation(pf::angle_axis(90, {0, 1, 0}));
  // The front wheel meets the finish line like the other bike's.
  front_tyre->set_tag("Frontwheel");
  pf::SphereCollider3D& feeler = tyre(*front_tyre, "meshFrontWheel");
  feeler.set_trigger(true);
  feeler.set_enabled(true);

  // The rear swing arm turns about its pivot; the lower fork slides under the front axle.
  Ref<SceneObject> arm = SceneObject::create("rearPendulumn", &frame->transform());
  arm->transform().set_local_position({0, 0.25f, -0.2f});
  part("swing arm", *arm, {0, -0.12f, -0.25f}, {0.08f, 0.06f, 0.55f}, {0.7f, 0.7f, 0.72f, 1});
  Ref<SceneObject> fork = part("suspensionFront_down", front.mount, {0, -0.4f, 0},
                               {0.07f, 0.5f, 0.07f}, {0.7f, 0.7f, 0.72f, 1});
  part("fork top", *frame, {0, 0.6f, 0.6f}, {0.07f, 0.45f, 0.07f}, {0.7f, 0.7f, 0.72f, 1});

  Ref<SceneObject> com = SceneObject::create("CoM", &frame->transform());
  com->transform().set_local_position({0, 0.1f, 0});

  // The rider: one body on a locked hinge at the seat, so a lean's push tips the bike.
  Ref<SceneObject> rider = SceneObject::create("CharBody", &root->transform());
  rider->set_layer(t::k_layer_rider);
  rider->transform().set_local_position({-0.2f, 1.05f, 0});
  rider->add<pf::BoxCollider3D>(Vec3{0.3f, 0.65f, 0.35f});
  auto& rider_body = rider->add<pf::Body3D>();
  rider_body.set_mass(k_rider_mass);
  rider_body.set_constraints(false, false, true, true, true, false);
  auto& seat = rider->add<pf::HingeJoint3D>();
  seat.set_anchor({0, -0.35f, 0});
  seat.set_limits(0, 0);
  seat.set_connected_body(&body);
  rider->add<pf::MeshRenderer>().set_shared_materials(
      {pf::make_material("Jacket", {0.85f, 0.2f, 0.1f, 1})});
  Ref<SceneObject> feel = SceneObject::create("body trigger", &rider->transform());
  feel->set_layer(t::k_layer_rider);
  feel->add<pf::BoxCollider3D>(Vec3{0.36f, 0.7f, 0.4f}).set_trigger(true);
  feel->add<BodyTriggerCs>();
  Ref<SceneObject> head = SceneObject::create("Head", &rider->transform());
  head->set_layer(t::k_layer_rider);
  head->transform().set_local_position({0.05f, 0.45f, 0});
  head->add<pf::SphereCollider3D>(0.13f);
  head->add<pf::MeshRenderer>().set_shared_materials(
      {pf::make_material("Helmet", {0.95f, 0.95f, 0.95f, 1})});
  auto& hurt = head->add<PlayerTrigger>();
  hurt.BikeRef = frame;

  auto& drive = frame->add<Pro_Bike>();
  drive.coll_frontWheel = &front.collider;
  drive.coll_rearWheel = &rear.collider;
  drive.meshFrontWheel = &front.visual;
  drive.meshRearWheel = &rear.visual;
  drive.CoM = com;
  drive.rearPendulumn = arm;
  drive.suspensionFront_down = fork;
  drive.CharBody = &rider_body;
  drive.GearRatio = {40, 25, 16, 11};
  drive.MaxEngineRPM = 3000;
  drive.EngineRedline = 3200;
  drive.MinEngineRPM = 1000;
  drive.airRes = 2;
  drive.frontBrakePower = 50;
  drive.normalCoM = -0.1f;

  auto& engine = frame->add<pf::AudioSource>();
  engine.loop = true;
  auto& sound = frame->add<BikeSound>();
  sound.engineStartSound = sound_clip("Sound/Effect5");
  sound.gearingSound = sound_clip("Sound/Interface1");
  sound.IdleRPM = sound_clip("Sound/Engine0");
  sound.highRPM = sound_clip("Sound/Engine1");
  sound.skid = sound_clip("Sound/Effect1");

  auto& marks = frame->add<SkidMarks>();
  Ref<SceneObject> decal = SceneObject::create("SkidMark", &frame->transform());
  decal->add<pf::BoxCollider3D>(Vec3{0.2f, 0.03f, 0.25f}).set_enabled(false);
  decal->add<pf::MeshRenderer>().set_shared_materials(
      {pf::make_material("SkidMark", {0.08f, 0.08f, 0.08f, 1})});
  decal->set_active(false);
  marks.skidMarkDecal = decal;
  marks.linkToBike = &drive;
  return *root;
}

}  // namespace

void register_pro_bike() {
  pf::res::add_template("ProBike", build_pro_bike);
}

}  // namespace content
