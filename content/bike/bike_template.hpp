// The bike templates, the player's "Bike_1" to "Bike_20" and the opponent's: the 2D body on two
// wheel joints with its drive model, the animated rider (3D hips and limbs), the ragdoll, the 3D
// collision body and the outfit.
#pragma once

#include "content/bike/bike_tuning.hpp"
#include "platform/math/vec.hpp"

namespace content {

// The layers of the bike set (in the tuning table).
using tuning::k_layer_bike3d;
using tuning::k_layer_bikes2d;
using tuning::k_layer_controls;
using tuning::k_layer_ragdoll;
using tuning::k_layer_rider;

// Registers the catalogue's bikes "Bike_1" to "Bike_20" with their outfit textures, and the
// opponent's "OpponentBike_1" (other names on its wheels and 3D body, tagged "Opponent", other
// colours).
void register_bike_templates();
// Where the midpoint of the axles sits relative to the template's root.
inline constexpr pf::Vec2 k_bike_axles_from_root{0, 0};

}  // namespace content
