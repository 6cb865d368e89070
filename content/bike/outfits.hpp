// The rider's outfits: ten generated textures for each of the helmet, the jacket and the
// trousers, one per bike index, which the level's bike spawner dresses the rider with.
#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

namespace content {

enum class OutfitSlot { Helmet, Jacket, Pants };

inline constexpr int k_outfits_per_slot = 10;

// The slot's textures by bike index, made on first use ("Outfit/Helmet 1" ... "Outfit/Pants 10").
std::vector<pf::Ref<pf::Texture>> outfit_textures(OutfitSlot slot);

}  // namespace content
