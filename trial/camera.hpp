// camera: a follow camera for the wheel-collider bike. It drifts toward one of two fixed anchor
// points of its scene (one while the bike is airborne, one on the ground), then eases toward a
// spot at a fixed offset from the player and turns to look at it.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

class camera : public pf::Copyable<camera> {
 public:
  pf::Ref<pf::SceneObject> player;
  float smooth = 3;       // easing rate toward the viewing spot, per second
  pf::Vec3 relCameraPos;  // the viewing spot's offset from the player, m

  // The anchor points of the scene it was made for (world, m).
  pf::Vec3 relcampos{1327, 23, 75};    // while airborne
  pf::Vec3 notInAirPos{1304, 23, 30};  // on the ground

  void on_physics_step() override;

 private:
  pf::Fresh<pf::Vec3> newPos;
};
