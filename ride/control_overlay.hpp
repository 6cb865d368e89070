// Small components of the on-screen control overlay.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

// Shows an overlay element only in the control mode it belongs to (buttons or the lean stick)
// and makes a button swell while it is held.
class JoyStickTest : public pf::Copyable<JoyStickTest> {
 public:
  inline static bool joystickActivated = false;  // the stick mode; the game uses buttons

  bool isJouStick = false;
  bool isLean = false;
  bool isNone = false;
  float Restorescalevalue = 1.75f;

  void on_create() override {
    if (!isNone) object().set_active(isJouStick == joystickActivated);
  }
  void on_pointer_down() override {
    if (!isJouStick) object().transform().set_local_scale({1.5f, 1.5f, 1.5f});
  }
  void on_pointer_up() override {
    if (!isJouStick)
      object().transform().set_local_scale(
          {Restorescalevalue, Restorescalevalue, Restorescalevalue});
  }
};

// Keeps its object where it is when the parent moves.
class TargetPlayerForControls : public pf::Copyable<TargetPlayerForControls> {
 public:
  void on_create() override { object().transform().set_parent(nullptr, true); }
};
