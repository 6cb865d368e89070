// Builds the bike template from the tuning table.
#include "content/bike/bike_template.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/bike/bike_catalogue.hpp"
#include "content/bike/bike_look.hpp"
#include "content/bike/bike_tuning.hpp"
#include "content/bike/outfits.hpp"
#include "content/bike/rider_poses.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "ride/char_controller.hpp"
#include "ride/crash.hpp"
#include "ride/rbike.hpp"
#include "ride/rbike_opponent.hpp"
#include "track/check_dyanmicobjects.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;
namespace t = tuning;

Ref<SceneObject> child(const char* name, SceneObject& parent, Vec3 local) {
  Ref<SceneObject> o = SceneObject::create(name, &parent.transform());
  o->transform().set_local_position(local);
  return o;
}

// A part's material. Its look is drawn by the bike's or the ragdoll's sketch, not from its
// colliders.
pf::Renderer& paint(SceneObject& o, const char* name, pf::Color c) {
  auto& r = o.add<pf::SketchRenderer>();
  r.set_shared_materials({pf::make_material(name, c)});
  return r;
}

Ref<SceneObject> wheel(const char* name, SceneObject& body, float x, pf::Color tyre) {
  Ref<SceneObject> w = child(name, body, {x, -t::k_body_origin_height, 0});
  w->set_layer(k_layer_bikes2d);
  w->add<pf::CircleCollider2D>(t::k_wheel_radius).set_friction(t::k_wheel_friction);
  auto& rb = w->add<pf::Body2D>();
  rb.set_mass(t::k_wheel_mass);
  rb.set_angular_drag(t::k_wheel_angular_drag);
  paint(*w, "Tyre", tyre);
  w->add<CollisionTester2D>();
  return w;
}

pf::Body3D& rider_body(SceneObject& o, float mass) {
  o.set_layer(k_layer_rider);
  auto& b = o.add<pf::Body3D>();
  b.set_mass(mass);
  b.set_drag(t::k_rider_drag);
  b.set_angular_drag(t::k_rider_drag);
  return b;
}

// Hangs `part` from the hips on a hinge about z at `anchor` (local), turning +-limit_deg.
pf::HingeJoint3D& hinge_to_hips(SceneObject& part, SceneObject& hips, Vec3 anchor,
                                float limit_deg) {
  auto& hinge = part.add<pf::HingeJoint3D>();
  hinge.set_anchor(anchor);
  hinge.set_axis({0, 0, 1});
  hinge.set_limits(-limit_deg, limit_deg);
  hinge.set_connected_body(hips.get<pf::Body3D>());
  return hinge;
}

pf::Renderer& hidden_paint(SceneObject& o, const char* name, pf::Color c) {
  pf::Renderer& r = paint(o, name, c);
  r.set_enabled(false);
  return r;
}

constexpr Vec3 k_hips_box{0.35f, 0.7f, 0.3f};
constexpr Vec3 k_head{0.05f, 0.5f, 0};  // from the hips' centre
constexpr float k_head_radius = 0.17f;

// One row per limb of the rider: the animated limb and its ragdoll twin hang from their hips at
// the same place, with the same size and outfit; the animated one also takes the poses.
struct LimbRow {
  const char* animated;
  const char* ragdoll;
  Vec3 local;  // the limb's centre from the hips' centre, m
  Vec3 size;   // m; the hinge sits at the top
  OutfitSlot outfit;
  // Hinge angle for the pose numbers -1 (reset) to 3 (ride), degrees; forward is positive.
  std::array<float, RiderPoses::k_pose_count> pose_deg;
};

constexpr Vec3 k_leg{0.16f, 0.55f, 0.16f};
constexpr Vec3 k_arm{0.12f, 0.5f, 0.12f};
// Reset (hanging), normal (hands low, feet down), forward (standing up, arms reaching over the
// bars), back (sitting back, legs out, arms pulled in) and ride (seated, hands on the bars).
constexpr std::array<float, RiderPoses::k_pose_count> k_leg_poses{0, 30, 15, 85, 60};
constexpr std::array<float, RiderPoses::k_pose_count> k_arm_poses{0, 30, 105, 15, 75};
constexpr LimbRow k_limbs[] = {
    {"RightLeg", "RightLeg001", {0.05f, -0.45f, -0.1f}, k_leg, OutfitSlot::Pants, k_leg_poses},
    {"LeftLeg", "LeftLeg001", {0.05f, -0.45f, 0.1f}, k_leg, OutfitSlot::Pants, k_leg_poses},
    {"RightHand", "RightArm001", {0.05f, 0.05f, -0.2f}, k_arm, OutfitSlot::Jacket, k_arm_poses},
    {"LeftHand", "LeftArm001", {0.05f, 0.05f, 0.2f}, k_arm, OutfitSlot::Jacket, k_arm_poses},
};

// A rider's look: one renderer per outfit slot carries the texture the spawner sets; the other
// parts of that slot follow it.
struct Outfit {
  pf::Renderer* helmet = nullptr;
  pf::Renderer* jacket = nullptr;
  pf::Renderer* pants = nullptr;
  pf::Renderer*& slot(OutfitSlot s) {
    return s == OutfitSlot::Helmet ? helmet : s == OutfitSlot::Jacket ? jacket : pants;
  }
};

// What tells the player's bike and the opponent's apart: names the track pieces look for, the
// tag, the colours and the drive that rides it.
struct BikeStyle {
  std::string root;
  const char* front_wheel;
  const char* rear_wheel;
  const char* body3d;  // the 3D body collider: "BikeBody" is the player's for the track pieces
  const char* tag;
  pf::Color frame, jacket, helmet, pants;
  bool opponent;
  pf::Color tyres = {0.1f, 0.1f, 0.12f, 1};
  float mass_kg = tuning::k_body_mass;
  int force_n = tuning::k_moving_force_n;
  float spring_hz = tuning::k_spring_hz;
};

const BikeStyle k_player{.root = "Bike_1",
                         .front_wheel = "coll_front_wheel",
                         .rear_wheel = "coll_rear_wheel",
                         .body3d = "BikeBody",
                         .tag = "Untagged",
                         .frame = {0.85f, 0.15f, 0.1f, 1},
                         .jacket = {0.15f, 0.35f, 0.8f, 1},
                         .helmet = {0.95f, 0.85f, 0.1f, 1},
                         .pants = {0.1f, 0.1f, 0.3f, 1},
                         .opponent = false};
// Green and purple against the player's red and blue.
const BikeStyle k_opponent{.root = "OpponentBike_1",
                           .front_wheel = "opp_front_wheel",
                           .rear_wheel = "opp_rear_wheel",
                           .body3d = "OpponentBike",
                           .tag = "Opponent",
                           .frame = {0.2f, 0.7f, 0.25f, 1},
                           .jacket = {0.45f, 0.1f, 0.55f, 1},
                           .helmet = {0.9f, 0.9f, 0.95f, 1},
                           .pants = {0.15f, 0.15f, 0.15f, 1},
                           .opponent = true};

// Paints a part of the rider in its outfit slot's look. The player's rider is white, ready for
// the outfit textures the level's spawner dresses it in for the chosen bike; the opponent keeps
// its plain colours. The slot's first part carries the texture, the others follow it.
pf::Renderer& dress(SceneObject& part, const BikeStyle& style, OutfitSlot slot, Outfit& look) {
  static constexpr const char* k_names[] = {"Helmet", "Jacket", "Pants"};
  const pf::Color plain = slot == OutfitSlot::Helmet   ? style.helmet
                          : slot == OutfitSlot::Jacket ? style.jacket
                                                       : style.pants;
  pf::Renderer& r =
      paint(part, k_names[static_cast<int>(slot)], style.opponent ? plain : pf::Color{1, 1, 1, 1});
  pf::Renderer*& carrier = look.slot(slot);
  if (!carrier)
    carrier = &r;
  else
    part.add<OutfitFollower>().outfit = carrier;
  return r;
}

SceneObject& build_bike(const BikeStyle& style) {
  Ref<SceneObject> root = SceneObject::create(style.root);

  // The body: origin 0.45 m above the midpoint of the axles.
  Ref<SceneObject> bike = child("Bike", *root, {0, t::k_body_origin_height, 0});
  bike->set_layer(k_layer_bikes2d);
  auto& body = bike->add<pf::Body2D>();
  body.set_mass(style.mass_kg);
  body.set_inertia(t::k_body_inertia);
  body.set_angular_drag(t::k_body_angular_drag);
  BikeDrive& drive = style.opponent ? static_cast<BikeDrive&>(bike->add<RBikeOpponent>())
                                    : static_cast<BikeDrive&>(bike->add<RBike>());

  Ref<SceneObject> hull = child("BikeCollisionBody", *bike, {0, t::k_body_box_y, 0});
  hull->set_layer(k_layer_bikes2d);
  hull->set_tag(style.tag);
  hull->add<pf::BoxCollider2D>(pf::Vec2{t::k_body_box_w, t::k_body_box_h});
  paint(*hull, "Frame", style.frame);
  Ref<SceneObject> com = child("COM", *bike, {t::k_com_x, t::k_com_y, 0});
  // The rider's body: any touch but the opponent's is a crash. It adds no mass.
  Ref<SceneObject> rider = child("RiderBody", *bike, {-0.15f, 0.75f, 0});
  rider->set_layer(k_layer_bikes2d);
  rider->set_tag(style.tag);
  rider->add<pf::BoxCollider2D>(pf::Vec2{0.4f, 0.9f}).set_density(0);
  rider->add<RCollisionTester>();
  hidden_paint(*rider, "RiderBody", {1, 1, 1, 1});  // the 3D rider shows instead

  // What collects pick-ups: the rider's head and a ring round the whole bike. Triggers without
  // mass, so the ride is the same with them.
  auto sensor = [&](const char* name, Vec3 local, float radius) {
    Ref<SceneObject> o = child(name, *bike, local);
    o->set_layer(k_layer_bikes2d);
    o->set_tag(style.tag);
    auto& trigger = o->add<pf::CircleCollider2D>(radius);
    trigger.set_density(0);
    trigger.set_trigger(true);
    hidden_paint(*o, name, {1, 1, 1, 1});
  };
  sensor("HeadCollision", {-0.1f, 1.55f, 0}, 0.25f);
  sensor("StarCollider", {0, 0.3f, 0}, 1.1f);

  Ref<SceneObject> rear = wheel(style.rear_wheel, *bike, -t::k_half_wheelbase, style.tyres);
  Ref<SceneObject> front = wheel(style.front_wheel, *bike, t::k_half_wheelbase, style.tyres);
  auto spring = [&](pf::Body2D* w, float ratio) -> pf::WheelJoint2D& {
    auto& j = bike->add<pf::WheelJoint2D>();
    j.set_spring(style.spring_hz, ratio);
    j.set_connected_body(w);
    return j;
  };
  auto& rear_joint = spring(rear->get<pf::Body2D>(), t::k_rear_damping_ratio);
  auto& front_joint = spring(front->get<pf::Body2D>(), t::k_front_damping_ratio);

  // The fork and the swing arm follow the wheels; the bike's look draws them from the wheels.
  Ref<SceneObject> fork = child("FSuspension", *bike, {t::k_half_wheelbase, -0.2f, 0});
  Ref<SceneObject> rod = child("BWheelRod", *bike, {-0.35f, -0.3f, 0});

  // The 3D collision body follows the bike until a crash hands the bike to it.
  Ref<SceneObject> body3d = child("bike3d_col", *bike, {0, 0, 0});
  body3d->set_layer(k_layer_bike3d);
  auto& b3 = body3d->add<pf::Body3D>();
  b3.set_mass(style.mass_kg);
  b3.set_kinematic(true);
  Ref<SceneObject> bike_body3d = child(style.body3d, *body3d, {0, t::k_body_box_y, 0});
  bike_body3d->set_layer(k_layer_bike3d);
  bike_body3d->add<pf::BoxCollider3D>(Vec3{t::k_body_box_w, t::k_body_box_h, 0.4f});
  bike_body3d->add<Collisioncheck>();
  // The player's bike meets the track's 3D volumes (jumps, balls, wall blasts) through it.
  if (!style.opponent) bike_body3d->add<Checktrigger>();
  paint(*bike_body3d, "Frame", style.frame);

  // The animated rider: hips on a hinge at the seat, limbs on hinges at the hips.
  Ref<SceneObject> anim = child("AnChar", *bike, {-0.15f, 0.3f, 0});
  auto& animator = anim->add<pf::Animator>();
  animator.set_int("CharPoseNo", 0);
  anim->add<CharController>();
  auto& poses = anim->add<RiderPoses>();
  poses.anim = &animator;
  poses.rest_out_of_sight = style.opponent;
  Ref<SceneObject> hips = child("Hipp", *anim, {0, 0.45f, 0});
  // The animated rider's parts turn about their hinges' one axis: no gyroscopic term.
  rider_body(*hips, t::k_hips_mass).set_gyroscopic(false);
  hips->add<pf::BoxCollider3D>(k_hips_box);
  auto& seat = hips->add<pf::HingeJoint3D>();
  // Pinned a little ahead of its middle, so an upward push tips the torso forward and a push
  // back tips it back.
  seat.set_anchor({0.12f, -0.35f, 0});
  seat.set_axis({0, 0, 1});
  seat.set_limits(-t::k_hips_lean_limit_deg, t::k_hips_lean_limit_deg);
  seat.set_connected_body(&b3);
  seat.set_solver_iterations(t::k_rider_solver_iterations);
  Outfit look;
  dress(*hips, style, OutfitSlot::Jacket, look);
  Ref<SceneObject> head = child("Helmet", *hips, k_head);
  head->add<pf::SphereCollider3D>(k_head_radius);
  dress(*head, style, OutfitSlot::Helmet, look);
  std::vector<Ref<SceneObject>> limbs;
  for (const LimbRow& row : k_limbs) {
    Ref<SceneObject> l = child(row.animated, *hips, row.local);
    rider_body(*l, t::k_limb_mass).set_gyroscopic(false);
    l->add<pf::BoxCollider3D>(row.size);
    auto& hinge = hinge_to_hips(*l, *hips, {0, row.size.y / 2, 0}, t::k_limb_swing_limit_deg);
    hinge.set_solver_iterations(t::k_limb_solver_iterations);
    dress(*l, style, row.outfit, look);
    poses.limbs.push_back({&hinge, row.pose_deg});
    limbs.push_back(l);
  }

  // The ragdoll rides along as kinematic bodies that touch nothing and are not drawn, until a
  // crash wakes it in the rider's place: the same parts, limb for limb.
  Ref<SceneObject> ragdoll = child("PhChar", *bike, {-0.15f, 0.75f, 0});
  Ref<SceneObject> rag_hips = child("Hips001", *ragdoll, {0, 0, 0});
  rider_body(*rag_hips, t::k_hips_mass).set_kinematic(true);
  rag_hips->add<pf::BoxCollider3D>(k_hips_box);
  Outfit rag_look;
  dress(*rag_hips, style, OutfitSlot::Jacket, rag_look).set_enabled(false);
  Ref<SceneObject> rag_head = child("Head", *rag_hips, k_head);
  rider_body(*rag_head, t::k_limb_mass).set_kinematic(true);
  rag_head->add<pf::SphereCollider3D>(k_head_radius);
  hinge_to_hips(*rag_head, *rag_hips, {0, 0, 0}, t::k_ragdoll_swing_limit_deg);
  dress(*rag_head, style, OutfitSlot::Helmet, rag_look).set_enabled(false);
  std::vector<Ref<SceneObject>> rag_limbs;
  for (const LimbRow& row : k_limbs) {
    Ref<SceneObject> p = child(row.ragdoll, *rag_hips, row.local);
    rag_limbs.push_back(p);
    rider_body(*p, t::k_limb_mass).set_kinematic(true);
    p->add<pf::BoxCollider3D>(row.size);
    hinge_to_hips(*p, *rag_hips, {0, row.size.y / 2, 0}, t::k_ragdoll_swing_limit_deg);
    dress(*p, style, row.outfit, rag_look).set_enabled(false);
  }

  // The drawn bike and rider, and the ragdoll drawn as the same figure (shown at a crash).
  auto& bike_look = child("BikeLook", *bike, {0, 0, 0})->add<BikeLook>();
  bike_look.paint = {style.frame, style.tyres};
  bike_look.front_wheel = &front->transform();
  bike_look.rear_wheel = &rear->transform();
  bike_look.hips = &hips->transform();
  bike_look.head = &head->transform();
  bike_look.helmet = look.helmet;
  bike_look.jersey = look.jacket;
  bike_look.pants = look.pants;
  auto& ragdoll_look = ragdoll->add<RagdollLook>();
  ragdoll_look.set_enabled(false);
  ragdoll_look.hips = &rag_hips->transform();
  ragdoll_look.head = &rag_head->transform();
  // The near side faces the camera, which looks along +z: the right arm and leg (at -z).
  constexpr size_t k_row_of[] = {3, 2, 1, 0};  // far arm, near arm, far leg, near leg
  for (size_t slot = 0; slot < 4; ++slot)
    ragdoll_look.limbs[slot] = {&rag_limbs[k_row_of[slot]]->transform(),
                                k_limbs[k_row_of[slot]].size.y};
  ragdoll_look.helmet = rag_look.helmet;
  ragdoll_look.jersey = rag_look.jacket;
  ragdoll_look.pants = rag_look.pants;
  drive.movingforce = drive.basemovingforce = style.force_n;
  drive.body = &body;
  drive.frontwheel = front->get<pf::Body2D>();
  drive.backwheel = rear->get<pf::Body2D>();
  drive.backwheeljoint = &rear_joint;
  drive.frontwheeljoint = &front_joint;
  drive.FSuspension = fork;
  drive.BWheelRod = rod;
  drive.COM = &com->transform();
  drive.AnChar = anim;
  drive.PhChar = ragdoll;
  drive.bike3d_col = body3d;
  drive.Hipp = hips;
  drive.rightLeg = limbs[0];
  drive.leftleg = limbs[1];
  drive.righthand = limbs[2];
  drive.lefthand = limbs[3];
  drive.BikeParent = root;
  drive.anim_helmet = look.helmet;
  drive.anim_jacket = look.jacket;
  drive.anim_pant = look.pants;
  drive.ragdoll_helmet = rag_look.helmet;
  drive.ragdoll_jacket = rag_look.jacket;
  drive.ragdoll_pant = rag_look.pants;
  drive.ragdoll_layer = k_layer_ragdoll;
  return *root;
}

// The player's bike of catalogue entry `index`: the measured bike in that entry's colours and
// drive values (its rider wears the entry's outfit textures, which the spawner dresses it in).
BikeStyle player_style(int index) {
  const BikeSpec& spec = k_bikes[static_cast<std::size_t>(index)];
  BikeStyle style = k_player;
  style.root = bike_resource(index);
  style.frame = spec.body;
  style.tyres = spec.wheels;
  style.mass_kg = t::k_body_mass * spec.mass_share;
  style.force_n = static_cast<int>(static_cast<float>(t::k_moving_force_n) * spec.force_share);
  style.spring_hz = spec.spring_hz;
  return style;
}

}  // namespace

std::string bike_resource(int index) {
  return "Bike_" + std::to_string(index + 1);
}

void register_bike_templates() {
  for (int i = 0; i < static_cast<int>(k_bikes.size()); ++i) {
    const BikeStyle style = player_style(i);
    pf::res::add_template(style.root, [style]() -> SceneObject& { return build_bike(style); });
  }
  Upgradepage::OfferedBikes = static_cast<int>(k_bikes.size());
  pf::res::add_template(k_opponent.root, []() -> SceneObject& { return build_bike(k_opponent); });
}

}  // namespace content
