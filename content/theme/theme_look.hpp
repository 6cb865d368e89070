// The two themes' looks: each one's palette, the sky and scenery behind its track, and the
// pictures its solid pieces wear (blocks, roofs, planks, pools, chain links, the finish banner).
#pragma once

#include <memory>
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/material.hpp"

namespace content {

enum class Theme { Canyon, City };  // "THEME3" (odd levels), "theme new_001" (even levels)

struct ThemeLook {
  Theme theme;
  pf::Color sky_top, sky_horizon;
  pf::Color soil, surface;  // ground fill and its top
  pf::Color block, roof, wood, water, steel;
};

const ThemeLook& theme_look(Theme theme);

// Puts the theme's sky and scenery behind everything the camera on `camera` shows.
void add_backdrop(pf::SceneObject& camera, const ThemeLook& look);

// Materials of the track's pieces; those of sized pieces carry a picture made for that size,
// so bricks, boards and tiles keep their proportions on every piece.
std::shared_ptr<pf::Material> ground_material(const ThemeLook& look);
std::shared_ptr<pf::Material> block_material(const ThemeLook& look, pf::Vec2 size_m);
std::shared_ptr<pf::Material> roof_material(const ThemeLook& look, pf::Vec2 size_m);
std::shared_ptr<pf::Material> plank_material(const ThemeLook& look, pf::Vec2 size_m);
std::shared_ptr<pf::Material> water_material(const ThemeLook& look, pf::Vec2 size_m);
std::shared_ptr<pf::Material> chain_material(const ThemeLook& look);

// The finish: a chequered banner on two posts standing behind the track at `foot` (the foot of
// the finish line), so the bike passes in front of it.
void build_finish_banner(pf::Vec2 foot, pf::Transform* parent);

}  // namespace content
