// The editor's tool pieces and the "Point" marker.
#include "content/trial/editor_tools.hpp"

#include <algorithm>
#include <cstdio>

#include "legacy/createcubes.hpp"
#include "legacy/drag2.hpp"
#include "legacy/my_drag.hpp"
#include "legacy/poly_generator.hpp"
#include "legacy/snapper.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/quat.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;

constexpr const char* k_marker_mesh = "Pointmarker";
// The tools' plane: behind the track (10 m deep round the ride's plane), in the chase camera's
// view from the start.
constexpr float k_tools_z = 7;
constexpr float k_drop_z = -3;        // where dropped points land: the front of the track's top
constexpr float k_sample_z = -4;      // the sampled line, clear of the bike
constexpr float k_sample_above = 12;  // m above the start the sampling rays begin

Ref<SceneObject> piece(const char* name, Vec3 at, Vec3 size, pf::Color colour,
                       const char* tag = "Untagged") {
  Ref<SceneObject> o = SceneObject::create(name);
  o->set_tag(tag);
  o->transform().set_position(at);
  o->add<pf::BoxCollider3D>(size);
  o->add<pf::MeshRenderer>().set_shared_materials({pf::make_material("Editor", colour)});
  return o;
}

Ref<SceneObject> marker(const char* name, pf::Transform* parent, Vec3 local) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_local_position(local);
  return o;
}

SceneObject& build_point() {
  Ref<SceneObject> p = SceneObject::create(createcubes::k_marker);
  auto& look = p->add<pf::MeshRenderer>();
  look.mesh = k_marker_mesh;
  look.set_shared_materials({pf::make_material("Point", {1, 0.3f, 0.8f, 1})});
  return *p;
}

}  // namespace

void register_editor_tools() {
  // A small diamond standing on the hit point; no collider, so the ride never meets it.
  pf::add_mesh(
      pf::Mesh::prism(k_marker_mesh, {{0, 0}, {0.2f, 0.3f}, {0, 0.6f}, {-0.2f, 0.3f}}, 0.2f));
  pf::res::add_template(createcubes::k_marker, build_point);
}

void build_editor_tools(const TrialLevel& level) {
  const pf::Color neighbour{0.35f, 0.4f, 0.5f, 1};
  const float x0 = level.start.x, y0 = level.start.y;

  // The lift piece between its neighbours: its probe rays find them left, right and below.
  Ref<SceneObject> lift =
      piece("Liftpiece", {x0 - 3, y0 + 3, k_tools_z}, {3, 1, 1}, {0.9f, 0.55f, 0.15f, 1});
  lift->add<pf::Body3D>().set_kinematic(true);
  lift->add<Drag2>();
  auto& probe = lift->add<snapper>();
  probe.ch1 = marker("ch1", &lift->transform(), {-1.2f, 0, 0});
  probe.ch2 = marker("ch2", &lift->transform(), {1.2f, 0, 0});
  piece("Leftpost", {x0 - 7.5f, y0 + 3, k_tools_z}, {1, 3, 1}, neighbour, snapper::k_neighbour_tag);
  piece("Rightpost", {x0 + 1.5f, y0 + 3, k_tools_z}, {1, 3, 1}, neighbour,
        snapper::k_neighbour_tag);
  piece("Floorpiece", {x0 - 3, y0 + 0.25f, k_tools_z}, {6, 0.5f, 1}, neighbour,
        snapper::k_neighbour_tag);

  // The move piece carries the dropper in front of it, looking down onto the track.
  Ref<SceneObject> mover =
      piece("Movepiece", {x0 + 7, y0 + 3, k_tools_z}, {2, 2, 1}, {0.25f, 0.6f, 0.9f, 1});
  mover->add<myDrag>();
  Ref<SceneObject> dropper =
      marker("Pointdropper", &mover->transform(), {0, 0, k_drop_z - k_tools_z});
  dropper->transform().set_rotation(pf::look_rotation({0, -1, 0}, {0, 0, 1}));
  dropper->add<createcubes>().startpos = dropper->transform().position();

  // The ground sampler over the track from the start on.
  Ref<SceneObject> sampler = SceneObject::create("Groundsampler");
  auto& poly = sampler->add<PolyGenerator>();
  const float top = y0 + k_sample_above;
  poly.start = marker("Samplestart", &sampler->transform(), {x0 - 10, top, k_sample_z});
  poly.end = marker("Sampleend", &sampler->transform(),
                    {std::max(level.finish.x, x0 + 1), top, k_sample_z});
}

std::string editor_tools_report() {
  const std::string clone = std::string(createcubes::k_marker) + "(Clone)";
  int points = 0;
  for (const SceneObject* o : pf::Engine::current().live_objects())
    points += o->name() == clone && !o->destroy_pending();
  Ref<SceneObject> lift = SceneObject::find("Liftpiece");
  char line[96];
  std::snprintf(line, sizeof line, "editor tools: lift piece at y %.2f, %d point%s dropped",
                lift ? lift->transform().position().y : 0.0f, points, points == 1 ? "" : "s");
  return line;
}

}  // namespace content
