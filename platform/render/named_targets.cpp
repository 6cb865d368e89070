// Named touch targets: object name -> camera -> pixel.
#include "platform/render/named_targets.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace pf {

std::optional<Vec2> named_target_pixel(std::string_view name) {
  Ref<SceneObject> target = SceneObject::find(name);
  if (!target) return std::nullopt;
  // On-screen controls live under their own UI camera; look there before the main one.
  const SceneObject* root = target.get();
  while (root->parent()) root = root->parent();
  const Camera* camera = nullptr;
  for (Camera* c : root->get_all_in_children<Camera>()) {
    if (c->enabled()) {
      camera = c;
      break;
    }
  }
  if (!camera) camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vec3 px = camera->world_to_screen(target->transform().position());
  if (!camera->orthographic && px.z <= 0) return std::nullopt;
  return Vec2{px.x, px.y};
}

void install_touch_target_resolver() {
  Engine::current().system<Input>().set_target_resolver(named_target_pixel);
}

}  // namespace pf
