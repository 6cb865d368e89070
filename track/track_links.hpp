// How track pieces find the start trigger that belongs to them, hide their editing markers and
// tell the debug keys from play keys.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

namespace track {

// Right Ctrl (fire every armed start trigger) and Space (blow up the walls) act only when this
// is set, by `bikegame --debug-keys`: in the window Space is also the throttle.
inline bool debug_keys = false;

// The object of the first start trigger on `root` or below it, depth first over active
// objects; none without a root or a trigger.
pf::Ref<pf::SceneObject> find_start_trigger(pf::SceneObject* root);
// The object's topmost ancestor (itself when it has no parent).
pf::SceneObject& topmost(pf::SceneObject& object);
// Switches off the renderer of the component's own object, when it has one: trigger volumes
// and markers show while a level is edited, never in play.
void hide_own_renderer(const pf::Component& c);

}  // namespace track
