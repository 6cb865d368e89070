// The levels' background scenery that recycles itself around the camera (two leapfrogging
// blocks of hills or houses, a row of clouds drifting across the sky) and the intro set over the
// start, "Helicopterset". None of it has a collider that a bike can meet.
#pragma once

#include "content/levels/level_file.hpp"
#include "content/theme/theme_look.hpp"
#include "platform/core/transform.hpp"

namespace content {

// Registers the resource "Helicopterset" (once per run's registration).
void register_intro_set();

// The recyclers and the intro-set creator of one layout, under `parent`.
void build_scenery(const LevelLayout& level, pf::Transform* parent, const ThemeLook& look);

}  // namespace content
