// Backdrop: the sky and the scenery layers placed on the screen from the camera's view.
#include "platform/render/backdrop.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"

namespace pf {

void Backdrop::draw(Canvas& canvas, const Camera& camera) const {
  const float h = static_cast<float>(canvas.height());
  struct Placed {
    float distance;
    BackdropBand band;
  };
  std::vector<Placed> placed;
  placed.reserve(layers.size() + carried.size());
  for (const BackdropLayer& l : layers) {
    if (!l.texture || !(l.design_height_px > 0)) continue;
    // Where the layer's origin at rest height shows: its x is the scroll, and its height off
    // the middle of the screen moves the whole layer up and down as the camera climbs and dips.
    const Vec3 origin = camera.world_to_screen({0, rest_height, l.distance});
    if (!(origin.z > 0)) continue;
    placed.push_back({l.distance,
                      {l.texture.get(), origin.x, l.bottom * h + (origin.y - 0.5f * h),
                       h / l.design_height_px}});
  }
  const Vec3 eye = camera.transform().position();
  const Vec3 ahead = camera.transform().forward();
  for (const CarriedBackdropLayer& l : carried) {
    if (!l.texture || !l.anchor || !l.anchor->object().active_in_hierarchy() || !(l.period_m > 0) ||
        l.texture->width() <= 0)
      continue;
    // The texel column where the camera's line of sight meets the band's plane follows from
    // the anchor, so moving the anchor by whole repeats changes nothing.
    const Vec3 at = l.anchor->position();
    if (!(l.design_height_px > 0) || !(std::fabs(ahead.z) > 1e-3f) ||
        !((at.z - eye.z) / ahead.z > 0))
      continue;
    const float xc = eye.x + ahead.x * (at.z - eye.z) / ahead.z;
    const Vec3 centre = camera.world_to_screen({xc, at.y, at.z});
    if (!(centre.z > 0)) continue;
    const float scale = h / l.design_height_px;
    const float tex_w = static_cast<float>(l.texture->width());
    const float column = std::fmod((xc - at.x) / l.period_m, 1.0f) * tex_w;
    placed.push_back({at.z, {l.texture.get(), centre.x - column * scale, centre.y, scale}});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
  std::vector<BackdropBand> bands;
  bands.reserve(placed.size());
  for (const Placed& p : placed) bands.push_back(p.band);
  canvas.fill_backdrop(sky_top, sky_horizon, bands);
}

}  // namespace pf
