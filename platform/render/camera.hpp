// Camera: how the world maps to the screen, for drawing and for picking what a touch points at.
// It looks along its transform's +z with +y up and +x to the right.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/math/mat4.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Camera : public Copyable<Camera> {
 public:
  bool orthographic = false;
  float orthographic_size = 5;   // half the view height, world units
  float field_of_view_deg = 60;  // vertical, full angle
  float near_clip = 0.3f;        // world units along the view
  float far_clip = 1000;
  float depth = 0;  // cameras draw in ascending depth

  Camera();
  Camera(const Camera& other);
  Camera& operator=(const Camera&) = default;
  ~Camera() override;

  // Width over height: the override if set, else the screen's.
  float aspect() const;
  void set_aspect(float width_over_height) { aspect_override_ = width_over_height; }
  void reset_aspect() { aspect_override_ = 0; }

  // The first active, enabled camera on an object tagged "MainCamera", or nullptr.
  static Camera* main();
  // Active, enabled cameras in ascending depth (creation order among equal depths).
  static std::vector<Camera*> all_active();

  // World to camera space (camera scale is ignored).
  Mat4 view_matrix() const;
  // Camera space to clip space.
  Mat4 projection_matrix() const;
  // Pixels from the bottom left of the screen; z is the distance along the view (world units).
  Vec3 world_to_screen(Vec3 world) const;
  // The inverse: x, y in pixels and z the distance along the view.
  Vec3 screen_to_world(Vec3 px_and_depth) const;
  // From the near plane through the pixel; for an orthographic camera every ray runs along the
  // camera's forward.
  Ray3 screen_ray(Vec2 px) const;

 private:
  float aspect_override_ = 0;
};

}  // namespace pf
