// The bike templates, the player's "Bike_1" and the opponent's: the 2D body on two wheel joints
// with its drive model, the animated rider (3D hips and limbs), the ragdoll, the 3D collision body
// and the outfit.
#pragma once

#include "platform/math/vec.hpp"

namespace content {

// 3D layers of the bike set.
inline constexpr int k_layer_rider = 9;      // the animated rider: touches nothing
inline constexpr int k_layer_bike3d = 10;    // the bike's 3D collision body
inline constexpr int k_layer_ragdoll = 11;   // the ragdoll once a crash wakes it
inline constexpr int k_layer_controls = 30;  // the on-screen control targets
// 2D layer of both bikes' bodies and wheels: the player and the opponent ride through each other.
inline constexpr int k_layer_bikes2d = 12;

// Registers the resources "Bike_1" and the opponent's "OpponentBike_1" (other names on its
// wheels and 3D body, tagged "Opponent", other colours).
void register_bike_templates();
// Where the midpoint of the axles sits relative to the template's root.
inline constexpr pf::Vec2 k_bike_axles_from_root{0, 0};

}  // namespace content
