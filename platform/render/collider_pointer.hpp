// Press and release notifications for objects with 3D colliders: a touch that begins over a
// collider, seen through any active camera (the nearest camera drawn last is asked first), calls
// on_pointer_down on that object's components, and its release calls on_pointer_up there.
#pragma once

#include <map>

#include "platform/core/engine_system.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

class Engine;

class ColliderPointer : public EngineSystem {
 public:
  explicit ColliderPointer(Engine& engine) : engine_(&engine) {}
  int order() const override { return 110; }
  void before_frame_callbacks() override;

 private:
  Engine* engine_;
  std::map<int, Ref<SceneObject>> pressed_;  // finger -> object it went down on
};

}  // namespace pf
