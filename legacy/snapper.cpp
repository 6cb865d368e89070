// snapper: four probe rays from the dragged piece.
#include "legacy/snapper.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/debug_lines.hpp"

namespace {

// While iammoving names its own object, the component rebuilds four axis-aligned rays from ch1
// each frame, draws them, then casts them and logs tagged neighbours. Starting adds its probe
// points to a list shared by all instances.
const pf::Color k_ray_colour{0.2f, 1, 0.4f, 1};

}  // namespace

void snapper::on_start() {
  for (const pf::Ref<pf::SceneObject>& point : {ch1, ch2})
    if (point) allOthers.push_back(point);
}

void snapper::on_frame() {
  if (iammoving.get() != &object() || !ch1) return;
  // Every frame of a drag: the engine's debug log, not the run's own output.
  pf::log::debug("Iam alive..." + object().name());
  const pf::Vec3 from = ch1->transform().position();
  myrayLeft_ = pf::Ray3{from, {-1, 0, 0}};
  myrayRight_ = pf::Ray3{from, {1, 0, 0}};
  myrayTop_ = pf::Ray3{from, {0, 1, 0}};
  myrayDown_ = pf::Ray3{from, {0, -1, 0}};
  // One length serves drawing and casting: the directions are unit vectors, so direction * gap
  // ends where the cast does.
  const float gap = static_cast<float>(snapGap);
  for (const pf::Ray3* r : {&myrayLeft_.get(), &myrayTop_.get(), &myrayDown_.get()})
    pf::debug::ray(from, r->direction * gap, k_ray_colour);
  // ch2 affects the drawing only; the right-hand probe is still cast from ch1.
  if (ch2) {
    const pf::Vec3 right = ch2->transform().position();
    for (const pf::Ray3* r : {&myrayRight_.get(), &myrayTop_.get(), &myrayDown_.get()})
      pf::debug::ray(right, r->direction * gap, k_ray_colour);
  }
  struct Probe {
    const pf::Ray3& ray;
    const char* says;
  };
  for (const Probe& p :
       {Probe{myrayLeft_, "Near Left..=="}, Probe{myrayTop_, "Near TOP..=="},
        Probe{myrayDown_, "Near Down..=="}, Probe{myrayRight_, "Near Right..=="}}) {
    // Each cast overwrites rayHit_, so after the loop it holds the right-hand result, even if that
    // one missed.
    rayHit_ = pf::raycast_3d(p.ray, gap);
    if (rayHit_ && rayHit_.collider->object().tag() == k_neighbour_tag)
      pf::log::debug(p.says + rayHit_.collider->object().name());
  }
}
