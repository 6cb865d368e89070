// The control hints of the first level: throttle, brake, lean back and lean forward, one after
// another from 5 s in; the help goes at 13 s or when it is touched.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

class Help : public pf::Copyable<Help> {
 public:
  inline static pf::Ref<Help> obj;       // the help of the scene
  inline static bool helpshown = false;  // the hints ran (nothing reads it)

  // The four hint objects; each shows through its own graphics and its children's.
  pf::Ref<pf::Transform> leftlean, rightlean, forwardbtn, backwardbtn;
  pf::Color clr{};  // scratch

  static constexpr float k_show_at_s = 5, k_hide_at_s = 13;

  Help();

  void on_start() override;
  // A press on the help hides it.
  void on_pointer_down() override { FullDeactivate(); }

  void Activate() { object().set_active(true); }
  void FullDeactivate() { object().set_active(false); }
  // Switches the hints on and fades each in and out in turn.
  void ShowIngameHelp();

 private:
  // Makes the four hints fully transparent.
  void DeActivate();
};
