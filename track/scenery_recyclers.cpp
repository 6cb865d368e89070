// The scenery recyclers: position tests on world coordinates, one pass a frame.
#include "track/scenery_recyclers.hpp"

#include <algorithm>

#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"

namespace {

// `block` at `x`, keeping the y and z it shows.
void place_x(pf::SceneObject& block, float x) {
  const pf::Vec3 p = block.transform().position();
  block.transform().set_position({x, p.y, p.z});
}

}  // namespace

void ScenarioCamTrigger::on_start() {
  if (scenario1) scen1StartPos = scenario1->transform().position();
  if (scenario2) scen2StartPos = scenario2->transform().position();
}

void ScenarioCamTrigger::on_frame() {
  const pf::Camera* camera = pf::Camera::main();
  if (!camera || !scenario1Trigger) return;
  defference1 = scenario1Trigger->transform().position().x - camera->transform().position().x;
  Leapfrog();
}

// Four tests on the one value, in order; a later test reads the x an earlier one just set.
void ScenarioCamTrigger::Leapfrog() {
  if (!scenario1 || !scenario2) return;
  auto x_of = [](const pf::SceneObject& o) { return o.transform().position().x; };
  if (defference1 > 30) place_x(*scenario2, x_of(*scenario1) - k_spacing_m);
  if (defference1 > 100) place_x(*scenario1, x_of(*scenario2) - k_spacing_m);
  if (defference1 < 20) place_x(*scenario2, x_of(*scenario1) + k_spacing_m);
  if (defference1 < -60) place_x(*scenario1, x_of(*scenario2) + k_spacing_m);
}

void ScenarioCamTrigger::ResetScenarios() {
  if (scenario1) scenario1->transform().set_position(scen1StartPos);
  if (scenario2) scenario2->transform().set_position(scen2StartPos);
}

// A row shorter than eight wraps the objects it has.
void LoopTrack::on_frame() {
  const size_t wrapped = std::min(Objects.size(), k_wrapped);
  // Every object is tested again after each step of each mover, but between two tests only what
  // moved can come out differently: one found inside keeps that answer while its world stamp
  // stands (a wrapped one is tested again, its new place not yet read).
  // Nothing here destroys an object, so the handles are looked at once.
  pf::Transform* row[k_wrapped];
  for (size_t j = 0; j < wrapped; ++j) row[j] = Objects[j].get();
  uint64_t inside_at[k_wrapped];
  bool inside[k_wrapped] = {};
  for (const pf::Ref<pf::Transform>& mover : Objects) {
    for (size_t j = 0; j < wrapped; ++j) {
      pf::Transform* t = row[j];
      if (!t || (inside[j] && inside_at[j] == t->world_stamp())) continue;
      const pf::Vec3 p = t->position();
      inside[j] = !(p.x <= k_left_m);
      if (inside[j]) {
        inside_at[j] = t->world_stamp();
      } else {
        t->set_position({k_right_m, p.y, p.z});
      }
    }
    if (pf::Transform* m = mover.get()) m->translate({-k_step_m, 0, 0}, pf::Space::Self);
  }
}

void menuCartRide::on_frame() {
  if (!mainRoad1 || !mainRoad2) return;
  pf::Transform& road1 = mainRoad1->transform();
  pf::Transform& road2 = mainRoad2->transform();
  // Each step reads the positions anew, so road 2 carried past the front is sent back at once.
  if (pf::Vec3 p = road1.position(); p.z < k_back_z) road1.set_local_position({p.x, p.y, p.z + 1});
  if (pf::Vec3 p = road1.position(); p.z >= k_front_z) road1.set_local_position({p.x, p.y, 0});
  if (pf::Vec3 p = road2.position(); p.z < k_front_z) road2.set_local_position({p.x, p.y, p.z + 1});
  if (pf::Vec3 p = road2.position(); p.z >= k_front_z)
    road2.set_local_position({road1.position().x, p.y, 0});
}
