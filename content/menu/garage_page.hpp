// The garage of the menu scene: the catalogue page over the showroom, reached from the bike page.
#pragma once

#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"

namespace content {

// Builds the garage page under the menu canvas `root` and the showroom it frames, and wires the
// bike page's `garage_button` to open it. `background` is the menu's backdrop, hidden while the
// garage shows the showroom through its page.
void build_garage(pf::SceneObject& root, pf::UiImage& background, pf::UiButton& garage_button);

}  // namespace content
