// Screen fitting for scenes drawn by an orthographic camera: the ratio of the screen's aspect to
// the design aspect, and the correction of the objects a scene lists for it.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/camera.hpp"

enum class TransformProperty { POSITION = 0, ROTATION = 1, SCALE = 2 };
enum class Direction { X = 0, Y = 1, Z = 2, XY = 3, YZ = 4, XZ = 5, XYZ = 6 };

// One object to correct: which property, on which axes, and how much of the ratio it keeps.
struct ObjectCustom {
  pf::Ref<pf::SceneObject> MainObject;
  TransformProperty transformPropery = TransformProperty::POSITION;
  Direction direction = Direction::X;
  float Multiply = 0;  // 0 scales the value by the ratio; the result is (ratio - Multiply) * v
};

class UIResolutionSet : public pf::Copyable<UIResolutionSet> {
 public:
  pf::Ref<pf::Camera> UICamera;  // none: the camera tagged "MainCamera"
  pf::Vec2 DefaultRes;           // the design width and height, any unit
  std::vector<ObjectCustom> UIObjects;
  float screenHeight = 0, screenWidth = 0;  // world units the camera sees
  float currentAspectRatio = 0, defaultAspectRatio = 0;

  // The screen's aspect over the design's; 0 until a fitting has run. Kept across scene loads.
  inline static float Multiplier = 0;
  inline static bool isDefaultResolution = false;

  static float newScaleValue(float v) { return Multiplier * v; }
  static float newPosX(float v) { return Multiplier * v; }
  static pf::Vec3 checkScale(float x, float y, float z) {
    return {Multiplier * x, Multiplier * y, z};
  }
  static pf::Vec3 checkPosition(float x, float y, float z) { return {x, y, z}; }

  // A ratio brought to 3 decimals in double precision, a tie going to the even digit.
  static float RoundRatio(double ratio);

  // Measures the screen and corrects the listed objects, once.
  void on_create() override;

 private:
  void Correct(const ObjectCustom& entry) const;
};

// Scales its object's x position (and optionally its scale) by the published ratio at its first
// frame.
class adjustToScreen : public pf::Copyable<adjustToScreen> {
 public:
  bool ShouldScale = false;
  bool scalexy = false;
  void on_start() override;
};

// Kept in the scenes; it does nothing.
class UIcontrol : public pf::Copyable<UIcontrol> {
 public:
  inline static int Levelselected = 0;
};
