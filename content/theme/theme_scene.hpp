// The theme scenes that hold the levels: "THEME3" (odd levels) builds the layout of the level
// being played, with its controller, pages, effects and the bike at the start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/material.hpp"

namespace content {

// Registers the theme scenes and the effect templates they use.
void register_theme_scenes();
// The ride's physics: gravity and solver iterations, and which 3D layers meet (the rider and
// the control targets touch nothing else; the ragdoll falls on the ground only).
void configure_physics();
// A ground line, left to right: 2D for the ride, 3D for what tumbles after a crash; drawn with
// `look` (a plain green without one).
pf::Ref<pf::SceneObject> build_ground(const std::vector<pf::Vec2>& line,
                                      pf::Transform* parent = nullptr,
                                      std::shared_ptr<pf::Material> look = nullptr);
// True when level `number` has a layout file that reads.
bool level_has_layout(int number, std::string* error = nullptr);

}  // namespace content
