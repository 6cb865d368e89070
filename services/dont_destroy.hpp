// Keep-alive components: their object survives every scene load. The two do the same thing.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

class DontDestroy : public pf::Copyable<DontDestroy> {
 public:
  void on_create() override { pf::SceneObject::keep_across_loads(object()); }
};

class DontDestroyOnLoad : public pf::Copyable<DontDestroyOnLoad> {
 public:
  void on_create() override { pf::SceneObject::keep_across_loads(object()); }
};
