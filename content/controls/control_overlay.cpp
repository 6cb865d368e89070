// Builds the control overlay template.
#include "content/controls/control_overlay.hpp"

#include <memory>

#include "content/art/icons.hpp"
#include "content/bike/bike_template.hpp"
#include "menus/ui_resolution_set.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "ride/control_overlay.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;

// Far from anything a level holds, so the overlay's rays meet only its own targets.
constexpr pf::Vec3 k_overlay_origin{0, -5000, 0};
constexpr float k_view_half_height = 5;  // world units; the view spans 10 units vertically

// A touch target wearing its icon.
Ref<SceneObject> target(const char* name, SceneObject& parent, pf::Vec2 at, art::ControlIcon icon) {
  Ref<SceneObject> o = SceneObject::create(name, &parent.transform());
  o->set_layer(k_layer_controls);
  o->transform().set_local_position({at.x, at.y, 10});
  o->transform().set_local_scale({1.75f, 1.75f, 1.75f});
  o->add<pf::BoxCollider3D>(pf::Vec3{1, 1, 0.2f}).set_trigger(false);
  auto look = pf::make_material("ControlButton", {1, 1, 1, 1});
  look->main_texture = art::control_icon(icon)->name();
  o->add<pf::MeshRenderer>().set_shared_materials({look});
  o->add<JoyStickTest>();
  return o;
}

SceneObject& build_overlay() {
  Ref<SceneObject> root = SceneObject::create("UICamera(Controls)");
  root->transform().set_position(k_overlay_origin);
  Ref<SceneObject> cam = SceneObject::create("UICamera", &root->transform());
  auto& camera = cam->add<pf::Camera>();
  camera.orthographic = true;
  camera.orthographic_size = k_view_half_height;
  camera.depth = 10;  // drawn over the level

  // Throttle and reverse at the bottom right, leans at the bottom left, laid out for a 16:9 view
  // (x within about -8.9 .. 8.9).
  using art::ControlIcon;
  Ref<SceneObject> pads[] = {
      target("ForwardInput", *root, {7.4f, -3.3f}, ControlIcon::Throttle),
      target("BackwardInput", *root, {5.0f, -3.3f}, ControlIcon::Brake),
      target("LeftLean", *root, {-7.4f, -3.3f}, ControlIcon::LeanBack),
      target("RightLean", *root, {-5.0f, -3.3f}, ControlIcon::LeanForward),
  };

  // The lean stick (its mode is off: it stays hidden).
  Ref<SceneObject> stick = SceneObject::create("LeanJoyStick", &root->transform());
  stick->transform().set_local_position({-6, -3.3f, 10});
  stick->add<JoyStickTest>().isJouStick = true;

  // On a narrower or wider screen the pads keep their share of the width, so they stay at the
  // edges under the thumbs. The overlay sits at x = 0, so world x is the pads' own x.
  auto& fit = root->add<UIResolutionSet>();
  fit.UICamera = &camera;
  fit.DefaultRes = {16, 9};
  for (const Ref<SceneObject>& p : pads)
    fit.UIObjects.push_back({p, TransformProperty::POSITION, Direction::X, 0});
  fit.UIObjects.push_back({stick, TransformProperty::POSITION, Direction::X, 0});
  return *root;
}

}  // namespace

void register_control_overlay() {
  pf::res::add_template("UICamera(Controls)", build_overlay);
}

pf::KeyTargets control_keys() {
  return {{pf::Key::Up, "ForwardInput"},
          {pf::Key::Space, "ForwardInput"},
          {pf::Key::Down, "BackwardInput"},
          {pf::Key::Left, "LeftLean"},
          {pf::Key::Right, "RightLean"}};
}

}  // namespace content
