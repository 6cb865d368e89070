// Pointer notifications on 3D colliders.
#include "platform/render/collider_pointer.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"

namespace pf {
namespace {

// Each frame, turns touches into press and release calls on the components of scene objects. A
// touch that begins is cast as a ray through the active cameras, highest depth first, and the
// first hit decides the object, which is remembered by finger. The release goes to that remembered
// object, wherever the finger is by then.
SceneObject* object_under(Vec2 px) {
  std::vector<Camera*> cams = Camera::all_active();
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
  for (Camera* cam : cams)
    if (Hit3D hit = raycast_3d(cam->screen_ray(px))) return &hit.collider->object();
  return nullptr;
}

// Handlers may change the object's components, so they are reached through weak handles.
template <class F>
void each_component(SceneObject& o, F&& fn) {
  // The handles are gathered before any call, so a handler that changes the component list cannot
  // upset this loop; a component destroyed or disabled by an earlier handler is skipped.
  std::vector<Ref<Component>> comps;
  for (const auto& c : o.components()) comps.emplace_back(c.get());
  for (auto& r : comps)
    if (Component* c = r.get(); c && c->active_and_enabled()) fn(*c);
}

}  // namespace

void ColliderPointer::before_frame_callbacks() {
  for (const Touch& t : engine_->system<Input>().touches()) {
    if (t.phase == TouchPhase::Began) {
      if (SceneObject* o = object_under(t.position)) {
        pressed_[t.finger] = Ref<SceneObject>(o);
        each_component(*o, [](Component& c) { c.on_pointer_down(); });
      }
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
      auto it = pressed_.find(t.finger);
      if (it == pressed_.end()) continue;
      // Copied out because erasing the entry destroys the stored handle, which is empty if the
      // object has gone since the press.
      Ref<SceneObject> o = it->second;
      pressed_.erase(it);
      if (o) each_component(*o, [](Component& c) { c.on_pointer_up(); });
    }
  }
}

}  // namespace pf
