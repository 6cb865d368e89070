// Endless scenery from a few reused objects: two background blocks that leapfrog each other to
// stay around the camera, a row of objects that drift left and wrap round, and the two roads of
// the menu's cart ride that come towards the viewer and jump back.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

// Two blocks kept 91 m apart along x; a marker on block 1 decides, from its distance ahead of the
// main camera, which block goes in front of or behind the other.
class ScenarioCamTrigger : public pf::Copyable<ScenarioCamTrigger> {
 public:
  static constexpr float k_spacing_m = 91;

  pf::Ref<pf::SceneObject> scenario1, scenario2;
  pf::Ref<pf::SceneObject> scenario1Trigger;
  pf::Vec3 scen1StartPos, scen2StartPos;  // world positions at the first frame
  float defference1 = 0;  // m the marker stands ahead of the main camera, this frame

  void on_start() override;
  void on_frame() override;

  // The leapfrog step for a marker `defference1` m ahead of the camera.
  void Leapfrog();
  // Both blocks back where they stood at the first frame.
  void ResetScenarios();
};

// Each frame every object drifts 0.5 m left along its own x; one of the first eight that is at
// or left of x -400.292 is put at x 882.4983 (same y and z). Only the first eight wrap.
class LoopTrack : public pf::Copyable<LoopTrack> {
 public:
  static constexpr float k_left_m = -400.292f, k_right_m = 882.4983f, k_step_m = 0.5f;
  static constexpr size_t k_wrapped = 8;

  std::vector<pf::Ref<pf::Transform>> Objects;

  void on_frame() override;
};

// The menu's ride: road 2 comes one unit a frame along z up to 447.2114 and jumps back to z 0 in
// line with road 1, which only moves while it lies below -3174.573 and is put to z 0 once it
// reaches 447.2114.
class menuCartRide : public pf::Copyable<menuCartRide> {
 public:
  static constexpr float k_back_z = -3174.573f, k_front_z = 447.2114f;

  pf::Ref<pf::SceneObject> mainRoad1, mainRoad2;

  void on_frame() override;
};
