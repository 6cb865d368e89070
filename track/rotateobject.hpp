// A piece that the player's bike body turns on its first pass and that starts waypoint movers on
// a later one.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class RotateObject : public pf::Copyable<RotateObject> {
 public:
  pf::Ref<pf::SceneObject> RotateObj;             // turned once, to Rotval degrees local z in 1 s
  float Rotval = 0;                               // degrees
  std::vector<pf::Ref<pf::SceneObject>> Objects;  // their waypoint movers start
  bool isMove = false;                            // the movers are still to start
  bool isOnce = false;                            // the turn is done

  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;
};
