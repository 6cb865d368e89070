// The wheel-collider trial bike resource "ProBike": a frame on two ray-cast suspension wheels, a
// rider body hinged to it, the engine sound and the skid marks.
#pragma once

namespace content {

// Registers "ProBike".
void register_pro_bike();

}  // namespace content
