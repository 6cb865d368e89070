// The on-screen control overlay "UICamera(Controls)": its own camera, far below the level, and
// four touch targets (throttle, reverse, lean back, lean forward) as 3D colliders.
#pragma once

namespace content {

// Registers the resource "UICamera(Controls)".
void register_control_overlay();

}  // namespace content
