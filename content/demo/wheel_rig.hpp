// The engine demonstration: a two-wheel rig on wheel joints over an edge-chain ground.
// Built here once and used alike by bikegame, the tests and the benchmarks.
#pragma once

#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

namespace content::demo {

// Physical values of the rig: one table (units: m, kg, kg·m², Hz).
struct RigTuning {
  float body_mass = 200;
  float body_inertia = 100;
  pf::Vec2 body_size{1.6f, 0.4f};
  float wheel_radius = 0.4f;
  float wheel_mass = 12;
  float wheelbase = 1.5f;
  float axle_below_body = 0.45f;
  float suspension_hz = 8;
  float rear_damping_ratio = 1.4f;
  float front_damping_ratio = 1.0f;
  float rear_axis_deg = 100;
  float front_axis_deg = 125;
  float wheel_friction = 1.0f;
  float ground_friction = 0.8f;
};

struct Rig {
  pf::Ref<pf::SceneObject> root;
  pf::Ref<pf::SceneObject> body;
  pf::Ref<pf::SceneObject> rear_wheel;
  pf::Ref<pf::SceneObject> front_wheel;
};

// Ground outline points, left to right.
std::vector<pf::Vec2> slope_outline();
// A static edge-chain ground along `points`.
pf::SceneObject& build_ground(const std::vector<pf::Vec2>& points, float friction);
// The rig with its body centre at `at`, wheels hanging on their unloaded springs.
Rig build_rig(pf::Vec2 at, const RigTuning& tuning = {});
// The demonstration scene: the slope, the rig at its top and a reporter of what happens.
void build_demo_scene();

}  // namespace content::demo
