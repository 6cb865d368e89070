// The two-wheel test bike on an edge-chain ground, shared by the 2D physics tests and the
// physics benchmark. Figures follow the measured bike tuning (200 kg body, 12 kg wheels, 8 Hz).
#pragma once

#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace pf::rig2d {

inline constexpr float k_wheel_radius = 0.4f;  // m

struct BikeRig {
  Ref<SceneObject> root, body, rear, front;
  Body2D* body_rb = nullptr;
  Body2D* rear_rb = nullptr;
  Body2D* front_rb = nullptr;
  WheelJoint2D* rear_joint = nullptr;
  WheelJoint2D* front_joint = nullptr;
};

// Ground line through `points` (given left to right, as content does).
inline Ref<SceneObject> make_ground(std::vector<Vec2> points, bool loop = false) {
  Ref<SceneObject> g = SceneObject::create("ground");
  g->add<EdgeChainCollider2D>(std::move(points), loop).set_friction(0.8f);
  return g;
}

inline Ref<SceneObject> make_wheel(const char* name, Transform* parent, Vec2 local) {
  Ref<SceneObject> w = SceneObject::create(name, parent);
  w->transform().set_local_position({local.x, local.y, 0});
  auto& c = w->add<CircleCollider2D>(k_wheel_radius);
  c.set_friction(1.0f);
  auto& rb = w->add<Body2D>();
  rb.set_mass(12);
  rb.set_angular_drag(0.05f);
  return w;
}

// `axles` is the midpoint between the wheel centres, in the world.
inline BikeRig make_bike(Vec2 axles) {
  BikeRig r;
  r.root = SceneObject::create("bike");
  r.root->transform().set_position({axles.x, axles.y, 0});
  Transform* root = &r.root->transform();

  r.body = SceneObject::create("bike_body", root);
  r.body->transform().set_local_position({0, 0.45f, 0});
  r.body->add<BoxCollider2D>(Vec2{1.6f, 0.4f}).set_offset({0, 0.05f});
  Ref<SceneObject> rider = SceneObject::create("rider", &r.body->transform());
  rider->transform().set_local_position({-0.15f, 0.75f, 0});
  auto& rider_box = rider->add<BoxCollider2D>(Vec2{0.4f, 0.9f});
  rider_box.set_density(0);
  r.body_rb = &r.body->add<Body2D>();
  r.body_rb->set_mass(200);
  r.body_rb->set_inertia(100);
  r.body_rb->set_center_of_mass({-0.05f, -0.35f});
  r.body_rb->set_angular_drag(2.0f);

  r.rear = make_wheel("rear_wheel", root, {-0.75f, 0});
  r.front = make_wheel("front_wheel", root, {0.75f, 0});
  r.rear_rb = r.rear->get<Body2D>();
  r.front_rb = r.front->get<Body2D>();

  r.rear_joint = &r.body->add<WheelJoint2D>();
  r.rear_joint->set_suspension_angle(100);
  r.rear_joint->set_spring(8, 1.4f);
  r.rear_joint->set_connected_body(r.rear_rb);
  r.front_joint = &r.body->add<WheelJoint2D>();
  r.front_joint->set_suspension_angle(125);
  r.front_joint->set_spring(8, 1.0f);
  r.front_joint->set_connected_body(r.front_rb);
  return r;
}

}  // namespace pf::rig2d
