// Pictures of the track's endless movers, made once as generated textures: a disc, a gear,
// blades, running water and a sign with arrows.
#pragma once

#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

namespace content {

// White pictures with alpha, to be tinted by the sprite that wears them.
pf::Ref<pf::Sprite> disc_sprite();
pf::Ref<pf::Sprite> gear_sprite();
pf::Ref<pf::Sprite> blades_sprite();
// Texture names for materials that scroll: water with wave crests, and arrows on a yellow sign.
inline constexpr const char* k_waves_texture = "Track/Waves";
inline constexpr const char* k_arrows_texture = "Track/Arrows";
// Makes both (once).
void make_scroll_textures();

}  // namespace content
