// Backdrop: what a camera shows behind the world. A sky shading from its top colour to its
// horizon colour, and bands of distant scenery, each a texture repeated sideways that stands
// far behind the track and so scrolls slower than it (parallax).
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"

namespace pf {

class Camera;
class Transform;
class Canvas;

struct BackdropLayer {
  // Repeated sideways. Texels of alpha below one half show what is behind; the rest are opaque.
  Ref<Texture> texture;
  // How far behind the track plane (z = 0) the scenery stands, world units: a far layer moves
  // little as the camera travels, a near one more.
  float distance = 100;
  // Where the texture's bottom row sits when the camera is at height `rest_height`, as a
  // fraction of the screen height from the bottom. Below it the bottom row goes on down.
  float bottom = 0.3f;
  // Texture pixels per screen pixel is 1 on a screen this many pixels tall; other screens scale.
  float design_height_px = 720;
};

// A band carried by an object (scenery that code moves, such as a recycled block): the texture's
// bottom left corner stands at the object's world position, whose z is its distance behind the
// track, and one repeat of the texture spans `period_m` world units, so moving the object by
// whole repeats shows nothing. It is placed where the camera's line of sight meets its plane and
// sized like the other layers (texels are pixels on a screen `design_height_px` tall). Skipped
// while the object is inactive.
struct CarriedBackdropLayer {
  Ref<Texture> texture;
  Ref<Transform> anchor;
  float period_m = 0;
  float design_height_px = 720;
};

// On the camera's own object. The backdrop covers the whole screen, so nothing is cleared first.
class Backdrop : public Copyable<Backdrop> {
 public:
  Color sky_top{0.35f, 0.6f, 0.9f, 1};
  Color sky_horizon{0.8f, 0.9f, 0.98f, 1};
  float rest_height = 0;                      // world y at which layers sit at their `bottom`
  std::vector<BackdropLayer> layers;          // far to near
  std::vector<CarriedBackdropLayer> carried;  // painted among the layers by distance

  // Paints the sky and the layers as seen by `camera` over the whole canvas.
  void draw(Canvas& canvas, const Camera& camera) const;
};

}  // namespace pf
