// The game's icons, painted in code: the touch controls' arrows and throttle, the padlock of a
// locked level, the page buttons' faces, the title emblem, and the track's stars, coins and bombs.
#pragma once

#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

namespace content::art {

enum class ControlIcon { Throttle, Brake, LeanBack, LeanForward };

// A round pad: a dark see-through disc with a light ring and the white icon, readable over any
// background.
pf::Ref<pf::Texture> control_icon(ControlIcon icon);
// A closed padlock, white with a dark outline, on a clear ground.
pf::Ref<pf::Texture> padlock();
// A button face, white so that the button's colour tints it: a rounded slab with a lit top edge
// and a shadow under it; pressed, the slab sits down into its shadow.
pf::Ref<pf::Texture> button_face(bool pressed);
// The title emblem: a spoked wheel with a chequered ribbon.
pf::Ref<pf::Texture> title_emblem();
// A spoked wheel on its own (it spins on the splash screen).
pf::Ref<pf::Texture> wheel();
// The store badge: a dark rounded plate with a bright play mark.
pf::Ref<pf::Texture> store_badge();
// The exit prompt's own house-ad picture: a rider jumping a ramp against a dusk sky.
pf::Ref<pf::Texture> house_ad();
// A five-pointed star, amber when lit and slate when not, with a dark outline.
pf::Ref<pf::Texture> star(bool lit);
// A gold coin with a star stamped on it: the pick-ups.
pf::Ref<pf::Texture> coin();
// A round black bomb with a cap and a fuse (the fuse's spark is drawn on its own).
pf::Ref<pf::Texture> bomb();
// A thick white ring, clear inside and out (tinted where it is drawn).
pf::Ref<pf::Texture> ring();
// A soft white glow, fading out from its middle (tinted where it is drawn).
pf::Ref<pf::Texture> glow();
// A sprite of the whole of a texture (made once per texture).
pf::Ref<pf::Sprite> sprite_of(const pf::Ref<pf::Texture>& texture);

}  // namespace content::art
