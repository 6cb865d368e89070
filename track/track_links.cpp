// Start-trigger look-up and marker hiding.
#include "track/track_links.hpp"

#include "platform/render/renderer.hpp"
#include "track/checktriggeraction.hpp"

namespace track {

pf::Ref<pf::SceneObject> find_start_trigger(pf::SceneObject* root) {
  if (!root) return {};
  auto* trigger = root->get_in_children<Checktriggeraction>();
  // The handle is to the trigger's object, which may be a descendant of `root`.
  return trigger ? pf::Ref<pf::SceneObject>(&trigger->object()) : pf::Ref<pf::SceneObject>{};
}

pf::SceneObject& topmost(pf::SceneObject& object) {
  // A pointer climbs because a reference cannot be rebound: from A under B under C it ends at C.
  pf::SceneObject* o = &object;
  while (o->parent()) o = o->parent();
  return *o;
}

void hide_own_renderer(const pf::Component& c) {
  if (auto* r = c.object().get<pf::Renderer>()) r->set_enabled(false);
}

}  // namespace track
