// The engine demonstration: a two-wheel rig on wheel joints over an edge-chain ground.
// Built here once and used alike by bikegame, the tests and the benchmarks. The figures follow
// the measured bike tuning (200 kg body, 12 kg wheels, 8 Hz springs).
#pragma once

#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace content::demo {

inline constexpr float k_wheel_radius = 0.4f;  // m

struct Rig {
  pf::Ref<pf::SceneObject> root, body, rear, front;
  pf::Body2D* body_rb = nullptr;
  pf::Body2D* rear_rb = nullptr;
  pf::Body2D* front_rb = nullptr;
  pf::WheelJoint2D* rear_joint = nullptr;
  pf::WheelJoint2D* front_joint = nullptr;
};

// A static ground line through `points`, given left to right (closed when `loop`).
pf::Ref<pf::SceneObject> build_ground(std::vector<pf::Vec2> points, bool loop = false);
// The rig with the midpoint of its axles at `axles` (world), springs unloaded.
Rig build_rig(pf::Vec2 axles);
// The slope of the demonstration scene, left to right.
std::vector<pf::Vec2> slope_outline();
// The demonstration scene: the slope, the rig near its top and a reporter of what happens.
void build_demo_scene();

}  // namespace content::demo
