// Mesh building and mesh colliders from renderers.
#include "platform/render/mesh.hpp"

#include <memory>

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/triangulate.hpp"

namespace pf {
namespace {

// The points at z = -depth/2 (first n) and again at +depth/2 (next n), with the quads that join
// point i to point i + 1 on both sides; `closed` joins the last point back to the first.
Mesh sweep(std::string name, const std::vector<Vec2>& points, float depth_m, bool closed) {
  const float h = depth_m / 2;
  const auto n = static_cast<uint32_t>(points.size());
  std::vector<Vec3> v;
  for (Vec2 p : points) v.push_back({p.x, p.y, -h});
  for (Vec2 p : points) v.push_back({p.x, p.y, h});
  std::vector<uint32_t> idx;
  for (uint32_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
    const uint32_t j = (i + 1) % n;
    idx.insert(idx.end(), {i, j, n + j, i, n + j, n + i});
  }
  if (closed) {
    const std::vector<uint32_t> caps = triangulate(points);
    idx.insert(idx.end(), caps.begin(), caps.end());  // near cap
    for (size_t t = 0; t + 2 < caps.size(); t += 3)
      idx.insert(idx.end(), {n + caps[t], n + caps[t + 2], n + caps[t + 1]});  // far cap
  }
  return Mesh(std::move(name), std::move(v), std::move(idx));
}

}  // namespace

Mesh Mesh::prism(std::string name, const std::vector<Vec2>& outline, float depth_m) {
  return sweep(std::move(name), outline, depth_m, true);
}

Mesh Mesh::ribbon(std::string name, const std::vector<Vec2>& line, float depth_m) {
  return sweep(std::move(name), line, depth_m, false);
}

Mesh& add_mesh(Mesh mesh) {
  auto owned = std::make_unique<Mesh>(std::move(mesh));
  Mesh& ref = *owned;
  const std::string name = ref.name();
  res::add_asset(name, std::move(owned));
  return ref;
}

MeshCollider3D* add_mesh_collider_from_renderer(SceneObject& object) {
  const auto* renderer = object.get<MeshRenderer>();
  if (!renderer) {
    log::warn("no mesh renderer on '" + object.name() + "' to shape a mesh collider");
    return nullptr;
  }
  const Ref<Mesh> mesh = res::load<Mesh>(renderer->mesh);
  if (!mesh) {
    log::warn("no mesh named '" + renderer->mesh + "' for '" + object.name() + "'");
    return nullptr;
  }
  auto& collider = object.add<MeshCollider3D>();
  collider.set_mesh(mesh->vertices(), mesh->indices());
  return &collider;
}

}  // namespace pf
