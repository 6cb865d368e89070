// The rider's outfits: a generated texture for each of the helmet, the jacket and the trousers of
// every bike of the catalogue, which the level's bike spawner dresses the rider with and the bike
// page shows.
#pragma once

#include <vector>

#include "content/bike/bike_catalogue.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

namespace content {

enum class OutfitSlot { Helmet, Jacket, Pants };

inline constexpr int k_outfits_per_slot = static_cast<int>(k_bikes.size());

// The slot's textures by bike index, made on first use ("Outfit/Helmet 1" ... "Outfit/Pants 20").
std::vector<pf::Ref<pf::Texture>> outfit_textures(OutfitSlot slot);

}  // namespace content
