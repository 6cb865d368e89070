// Scalecontrols: sizes the trial mode's on-screen controls (the screen textures under "Controls")
// for the screen width at the first frame, from their 1280x720 design size. A scene fits
// "Controls" either through this or through its level object, never both, or the controls
// would be scaled twice. checkController only clears a shared selection slot.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class Scalecontrols : public pf::Copyable<Scalecontrols> {
 public:
  void on_start() override;
};

class checkController : public pf::Copyable<checkController> {
 public:
  inline static pf::Ref<pf::SceneObject> gameObjectSelected;  // nothing reads it

  static void reset_statics() { gameObjectSelected = {}; }

  void on_start() override { gameObjectSelected = {}; }
};
