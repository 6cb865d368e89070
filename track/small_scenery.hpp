// Small components that level scenes carry: one hides its children's renderers, one switches
// its object off a set time after each switch-on, and two that only keep their scene's values.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

// Whenever its object is switched on, the renderer of each direct child is switched off.
class Disableallrenderers : public pf::Copyable<Disableallrenderers> {
 public:
  void on_enable() override;
};

// Each switch-on schedules a switch-off `Timevalue` s later (game time), in place of one still
// pending, and, with `CheckPos`, puts the object at the local position `pos`.
class Disableit : public pf::Copyable<Disableit> {
 public:
  float Timevalue = 0;  // s
  bool CheckPos = false;
  pf::Vec3 pos;  // local position, m

  Disableit();
  void on_enable() override;
  void Disableitnow();
};

// Keeps its scene's drift points and time; it moves nothing.
class Cardrifting : public pf::Copyable<Cardrifting> {
 public:
  std::vector<pf::Ref<pf::SceneObject>> Movepoints;
  float Timetodrift = 5;  // s

  void Makecardrift() {}
};

// A marker the scenes carry; it does nothing.
class ScenarioTrigger : public pf::Copyable<ScenarioTrigger> {};
