// The showroom's drag controls: a spin of the shown bike under a drag that starts on it, and a
// sideways slide of the stage, both coasting after the release.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"

// Turns CamPoint about its own y axis by the pointer's sideways drag (0.04 degrees a pixel),
// once a press has landed on the object named "BIKE OBJECT"; after the release the spin decays
// by 3 % a frame, and a press that misses the bike stops it.
class ObjectOrbitRotator : public pf::Copyable<ObjectOrbitRotator> {
 public:
  static constexpr float k_degrees_per_px = 0.04f;
  static constexpr float k_decay = 0.97f;  // per frame
  static constexpr float k_reach = 100;    // world units the press ray reaches

  pf::Ref<pf::SceneObject> CamPoint;  // what turns
  pf::Ref<pf::Camera> Cam;            // the camera the press is seen through
  pf::Fresh<pf::Hit3D> hit;
  pf::Fresh<pf::Ray3> Newray;  // the last press's ray
  pf::Fresh<bool> isDown = false, canRotate = false;
  pf::Fresh<float> offsetx = 0, offsety = 0, xdiff = 0, ydiff = 0, initx = 0, inity = 0;

  void on_frame() override;
};

// Slides `Slider` along world x by the pointer's sideways drag (2 x 0.0053 units a pixel) within
// maxLeft to maxRight; after the release it coasts, slowing by 5 % a frame.
class SliderControllerNew : public pf::Copyable<SliderControllerNew> {
 public:
  static constexpr float k_units_per_px = 0.0053f;
  static constexpr float k_decay = 0.95f;  // per frame

  inline static pf::Ref<SliderControllerNew> Mee;

  pf::Ref<pf::SceneObject> Slider;
  bool isReady = false;  // the scene switches the slider on
  pf::Fresh<bool> onpress = false, isMoving = false;
  pf::Fresh<float> initx = 0, ydiff = 0, offset = 0;
  int maxRight = 0;
  float maxLeft = 0;
  pf::Fresh<pf::Vec3> orignalPos;
  float Maxlimit = 0, Minlimit = 0;

  void on_start() override;
  void on_frame() override;
  // Puts the slider back where it started.
  void on_disable() override;
};
