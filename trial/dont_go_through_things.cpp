// DontGoThroughThings: the swept-ray guard against tunnelling.
#include "trial/dont_go_through_things.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

pf::Vec3 DontGoThroughThings::placed(pf::Vec3 previous, pf::Vec3 moved, float hit_distance,
                                     float partial_extent) {
  const pf::Vec3 dir = pf::normalized(moved);
  return previous + dir * std::max(0.0f, hit_distance - partial_extent);
}

void DontGoThroughThings::on_create() {
  body_ = pf::Ref<pf::Body3D>(object().get<pf::Body3D>());
  previousPosition = object().transform().position();
  if (const auto* c = object().get<pf::Collider3D>()) {
    const pf::Vec3 e = c->bounds().extents;
    minimumExtent = std::min({e.x, e.y, e.z});
  }
  // The body stops just short of the hit, by the skin: a factor of (10 - skin) here would put a
  // fast body far behind where it was.
  partialExtent = *minimumExtent * (1 - skinWidth);
  sqrMinimumExtent = *minimumExtent * *minimumExtent;
}

void DontGoThroughThings::on_physics_step() {
  pf::Body3D* b = body_ ? &*body_ : nullptr;
  if (!b) return;
  const pf::Vec3 now = b->position();
  const pf::Vec3 previous = previousPosition;
  const pf::Vec3 moved = now - previous;
  const float sq = pf::dot(moved, moved);
  if (layerMask != 0 && sq > *sqrMinimumExtent) {
    const float length = std::sqrt(sq);
    const pf::Hit3D hit = pf::Engine::current().system<pf::Physics3D>().raycast(
        pf::Ray3{previous, moved / length}, length, layerMask);
    if (hit) b->set_position(placed(previous, moved, hit.distance, *partialExtent));
  }
  previousPosition = b->position();
}
