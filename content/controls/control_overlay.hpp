// The on-screen control overlay "UICamera(Controls)": its own camera, far below the level, and
// four touch targets (throttle, reverse, lean back, lean forward) as 3D colliders.
#pragma once

#include "platform/render/desktop_input.hpp"

namespace content {

// Registers the resource "UICamera(Controls)".
void register_control_overlay();

// The keys a desktop player rides with: Up and Space hold the throttle, Down the brake and
// reverse, Left the lean back and Right the lean forward.
pf::KeyTargets control_keys();

}  // namespace content
