// Small builders shared by the track, mover and motion content.
#include "content/theme/piece_builders.hpp"

#include <utility>

#include "content/bike/bike_tuning.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/render/material.hpp"

namespace content::piece {

// Creates the named objects, sprites, materials and solid blocks that the content builders
// assemble, with block() combining object(), a collider and paint(), and each object placed only
// after it has been parented.
pf::Ref<pf::SceneObject> object(const std::string& name, pf::Vec2 at, pf::Transform* parent,
                                float z) {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::create(name, parent);
  o->transform().set_position({at.x, at.y, z});
  return o;
}

// Adds a new renderer on each call; an empty picture leaves a plain tinted rectangle.
pf::SpriteRenderer& sprite(pf::SceneObject& o, pf::Vec2 size, pf::Color c,
                           pf::Ref<pf::Sprite> picture) {
  auto& s = o.add<pf::SpriteRenderer>();
  s.size = size;
  s.color = c;
  s.sprite = std::move(picture);
  return s;
}

void paint(pf::SceneObject& o, const std::string& material, pf::Color c) {
  o.add<pf::MeshRenderer>().set_shared_materials({pf::make_material(material, c)});
}

pf::Ref<pf::SceneObject> block(const std::string& name, pf::Vec2 centre, pf::Vec2 size, pf::Color c,
                               pf::Transform* parent) {
  // No depth is passed, so blocks lie at z 0, the track plane.
  pf::Ref<pf::SceneObject> o = object(name, centre, parent);
  o->add<pf::BoxCollider2D>(size).set_friction(tuning::k_ground_friction);
  // The object's name doubles as its material's name.
  paint(*o, name, c);
  return o;
}

}  // namespace content::piece
