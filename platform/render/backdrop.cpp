// Backdrop: the sky and the scenery layers placed on the screen from the camera's view.
#include "platform/render/backdrop.hpp"

#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"

namespace pf {

void Backdrop::draw(Canvas& canvas, const Camera& camera) const {
  const float h = static_cast<float>(canvas.height());
  std::vector<BackdropBand> bands;
  bands.reserve(layers.size());
  for (const BackdropLayer& l : layers) {
    if (!l.texture || !(l.design_height_px > 0)) continue;
    // Where the layer's origin at rest height shows: its x is the scroll, and its height off
    // the middle of the screen moves the whole layer up and down as the camera climbs and dips.
    const Vec3 origin = camera.world_to_screen({0, rest_height, l.distance});
    if (!(origin.z > 0)) continue;
    bands.push_back(
        {l.texture.get(), origin.x, l.bottom * h + (origin.y - 0.5f * h), h / l.design_height_px});
  }
  canvas.fill_backdrop(sky_top, sky_horizon, bands);
}

}  // namespace pf
