// Camera: projection both ways between world space and screen pixels.
#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"

namespace pf {
namespace {

Vec2 screen_size() {
  const Input& in = Engine::current().system<Input>();
  return {static_cast<float>(in.screen_width()), static_cast<float>(in.screen_height())};
}

// Every camera that exists, so that finding the main camera looks at cameras, not at every
// object. The order here is not the answer's order: that is the objects' creation order.
std::vector<Camera*>& every_camera() {
  static std::vector<Camera*> cameras;
  return cameras;
}

bool usable(const Camera& c) {
  return c.enabled() && c.object().active_in_hierarchy();
}

}  // namespace

float Camera::aspect() const {
  if (aspect_override_ > 0) return aspect_override_;
  const Vec2 size = screen_size();
  return size.x / size.y;
}

Camera::Camera() {
  every_camera().push_back(this);
}

Camera::Camera(const Camera& other) : Copyable<Camera>(other) {
  every_camera().push_back(this);
}

Camera::~Camera() {
  std::erase(every_camera(), this);
}

Camera* Camera::main() {
  // The first active object, in creation order, tagged "MainCamera" with an enabled camera: only
  // objects holding a camera can answer, so only those are looked at.
  Engine& engine = Engine::current();
  SceneObject* first = nullptr;
  for (Camera* c : every_camera()) {
    if (!c->attached() || !c->enabled()) continue;
    SceneObject* o = &c->object();
    if (&o->engine() != &engine || o->is_template() || !o->active_in_hierarchy() ||
        o->tag() != "MainCamera")
      continue;
    if (!first || o->serial() < first->serial()) first = o;
  }
  if (first)
    for (Camera* c : first->get_all<Camera>())
      if (c->enabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::all_active() {
  std::vector<Camera*> out;
  for (SceneObject* o : Engine::current().live_objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (Camera* c : o->get_all<Camera>())
      if (usable(*c)) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Mat4 Camera::view_matrix() const {
  const Transform& t = transform();
  return Mat4::rotation(inverse(t.rotation())) * Mat4::translation(-t.position());
}

Mat4 Camera::projection_matrix() const {
  const float a = aspect();
  if (orthographic) {
    const float h = orthographic_size;
    return Mat4::orthographic(-h * a, h * a, -h, h, near_clip, far_clip);
  }
  return Mat4::perspective(field_of_view_deg, a, near_clip, far_clip);
}

Vec3 Camera::world_to_screen(Vec3 world) const {
  const Vec3 view = transform_point(view_matrix(), world);
  const Vec3 ndc = transform_point(projection_matrix(), view);
  const Vec2 size = screen_size();
  return {(ndc.x + 1) * 0.5f * size.x, (ndc.y + 1) * 0.5f * size.y, view.z};
}

Vec3 Camera::screen_to_world(Vec3 px_and_depth) const {
  const Vec2 size = screen_size();
  const float nx = px_and_depth.x / size.x * 2 - 1;
  const float ny = px_and_depth.y / size.y * 2 - 1;
  const float z = px_and_depth.z;
  // Half the view height at this distance.
  const float half_h =
      orthographic ? orthographic_size : z * std::tan(deg_to_rad(field_of_view_deg) * 0.5f);
  const Vec3 view{nx * half_h * aspect(), ny * half_h, z};
  const Transform& t = transform();
  return t.position() + t.rotation() * view;
}

Ray3 Camera::screen_ray(Vec2 px) const {
  const Vec3 origin = screen_to_world({px.x, px.y, near_clip});
  const Vec3 dir =
      orthographic ? transform().forward() : normalized(origin - transform().position());
  return {origin, dir};
}

}  // namespace pf
