// The toast's own life: it hides itself a while after each showing.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

class ToastLife : public pf::Copyable<ToastLife> {
 public:
  float shown_s = 2.5f;  // game seconds on the screen

  ToastLife() { expose("Hide", &ToastLife::Hide); }
  void on_enable() override {
    cancel_calls("Hide");
    call_later("Hide", shown_s);
  }
  void Hide() { object().set_active(false); }
};
