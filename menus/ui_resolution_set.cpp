// Screen fitting: the aspect ratios, the published ratio and the per-object corrections.
#include "menus/ui_resolution_set.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/quat.hpp"

// Compares the screen's aspect with the design aspect and stretches scene objects by the ratio of
// the two. UIResolutionSet measures once in on_create, publishes the ratio in the static
// Multiplier and corrects its listed objects; adjustToScreen reads that static later, in on_start,
// for its own object. If the measuring gives up early, Multiplier keeps the value it had.
float UIResolutionSet::RoundRatio(double ratio) {
  // nearbyint rounds in the current mode, which is to nearest with ties to even.
  return static_cast<float>(std::nearbyint(ratio * 1000.0) / 1000.0);
}

void UIResolutionSet::on_create() {
  if (DefaultRes.y == 0) {
    pf::log::warn("UIResolutionSet: design height is 0; nothing fitted");
    return;
  }
  // For a 1920 x 1080 design, 1.7777... becomes 1.778.
  defaultAspectRatio = RoundRatio(static_cast<double>(DefaultRes.x) / DefaultRes.y);
  if (!UICamera) {
    if (pf::Ref<pf::SceneObject> tagged = pf::SceneObject::find_with_tag("MainCamera"))
      UICamera = tagged->get<pf::Camera>();
  }
  if (!UICamera) {
    pf::log::warn("No Camera found with the tag MainCamera");
    return;
  }
  if (!UICamera->orthographic) {
    pf::log::warn("It works for only OrthoGraphic Cameras");
    return;
  }
  currentAspectRatio = RoundRatio(UICamera->aspect());
  screenHeight = 2 * UICamera->orthographic_size;
  screenWidth = screenHeight * currentAspectRatio;
  // Both ratios are already rounded to 3 decimals, so the tolerance only has to absorb float
  // error.
  isDefaultResolution = std::abs(currentAspectRatio - defaultAspectRatio) <
                        1e-6f * std::max(currentAspectRatio, defaultAspectRatio);
  // Set before the early return, so adjustToScreen also finds a ratio (about 1) at the design
  // aspect. A 2.0 screen on a 1.778 design gives about 1.125.
  Multiplier = currentAspectRatio / defaultAspectRatio;
  if (isDefaultResolution) return;
  for (const ObjectCustom& entry : UIObjects) Correct(entry);
}

void UIResolutionSet::Correct(const ObjectCustom& entry) const {
  if (!entry.MainObject) return;
  pf::Transform& t = entry.MainObject->transform();
  auto read = [&] {
    switch (entry.transformPropery) {
      case TransformProperty::POSITION:
        // Positions are world values, while rotation and scale are local. Moving a parent also
        // moves its children, so the order of UIObjects matters when both are listed.
        return t.position();
      case TransformProperty::ROTATION:
        return pf::to_euler_deg(t.local_rotation());
      case TransformProperty::SCALE:
        break;
    }
    return t.local_scale();
  };
  auto write = [&](pf::Vec3 v) {
    switch (entry.transformPropery) {
      case TransformProperty::POSITION:
        t.set_position(v);
        return;
      case TransformProperty::ROTATION:
        t.set_local_rotation(pf::from_euler_deg(v));
        return;
      case TransformProperty::SCALE:
        t.set_local_scale(v);
        return;
    }
  };
  const float m = Multiplier;
  auto fit = [&](float pf::Vec3::*axis) {
    // Reads afresh for each axis, so the second fit of XY keeps what the first one wrote.
    pf::Vec3 v = read();
    const float scaled = m * (v.*axis);
    // Works out to (m - Multiply) * v. With m = 1.125, Multiply = 0.125 and v = 4, scaled is 4.5,
    // 0.5 comes off, and 4 remains.
    v.*axis = scaled + (-1 / m) * (entry.Multiply * scaled);
    write(v);
  };
  using V = pf::Vec3;
  switch (entry.direction) {
    case Direction::X:
      fit(&V::x);
      break;
    case Direction::Y:
      fit(&V::y);
      break;
    case Direction::Z:
      fit(&V::z);
      break;
    case Direction::XY:
      fit(&V::x);
      fit(&V::y);
      break;
    case Direction::YZ:
      fit(&V::y);
      fit(&V::z);
      break;
    case Direction::XZ:
      fit(&V::x);
      fit(&V::z);
      break;
    case Direction::XYZ:
      fit(&V::x);
      fit(&V::y);
      fit(&V::z);
      break;
  }
}

void adjustToScreen::on_start() {
  // Before any fitting has run there is no ratio: the object stays where the scene put it.
  if (UIResolutionSet::Multiplier == 0) return;
  pf::Transform& t = transform();
  pf::Vec3 p = t.position();
  p.x = UIResolutionSet::newPosX(p.x);
  t.set_position(p);
  pf::Vec3 s = t.local_scale();
  // ShouldScale wins over scalexy and stretches x alone; scalexy counts only when ShouldScale is
  // off.
  if (ShouldScale) {
    s.x = UIResolutionSet::newScaleValue(s.x);
  } else if (scalexy) {
    s.x *= UIResolutionSet::Multiplier;
    s.y *= UIResolutionSet::Multiplier;
  }
  t.set_local_scale(s);
}
