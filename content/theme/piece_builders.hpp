// Small builders shared by the track, mover and motion content: named objects, sprites, painted
// meshes, solid blocks and the colours they share.
#pragma once

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/render/renderer.hpp"

namespace content::piece {

constexpr pf::Color k_steel{0.55f, 0.58f, 0.62f, 1};
constexpr pf::Color k_dark{0.25f, 0.25f, 0.28f, 1};

// An empty object named `name` under `parent`, at `at` (m) and `z` (m, along the depth).
pf::Ref<pf::SceneObject> object(const std::string& name, pf::Vec2 at, pf::Transform* parent,
                                float z = 0);

// A sprite of `size` (m) tinted `c`, drawing `picture` when given.
pf::SpriteRenderer& sprite(pf::SceneObject& o, pf::Vec2 size, pf::Color c,
                           pf::Ref<pf::Sprite> picture = {});

// A mesh renderer with one material of its own named `material`.
void paint(pf::SceneObject& o, const std::string& material, pf::Color c);

// A solid 2D block centred at `centre` (m) of `size` (m) that follows its transform (a tween,
// a blend or a mover moves it), with the ground's friction.
pf::Ref<pf::SceneObject> block(const std::string& name, pf::Vec2 centre, pf::Vec2 size, pf::Color c,
                               pf::Transform* parent);

}  // namespace content::piece
