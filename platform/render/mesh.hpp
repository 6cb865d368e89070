// Meshes: triangle lists that renderers name and mesh colliders take their shape from. The
// game's solid pieces are slabs extruded along z from their side-view outline.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/resources.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class SceneObject;
class MeshCollider3D;

class Mesh : public Asset {
 public:
  Mesh(std::string name, std::vector<Vec3> vertices, std::vector<uint32_t> indices)
      : Asset(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {}

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }  // three per triangle

  // A closed outline (counter-clockwise or not) swept from z = -depth/2 to +depth/2, with caps.
  static Mesh prism(std::string name, const std::vector<Vec2>& outline, float depth_m);
  // An open line (left to right) swept along z: a ribbon without thickness, for ground.
  static Mesh ribbon(std::string name, const std::vector<Vec2>& line, float depth_m);

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
};

// Registers a mesh under its own name; returns it.
Mesh& add_mesh(Mesh mesh);

// Gives `object` a mesh collider shaped like the mesh its MeshRenderer names; nullptr (with a
// warning) when the object has no renderer or the mesh is unknown.
MeshCollider3D* add_mesh_collider_from_renderer(SceneObject& object);

}  // namespace pf
