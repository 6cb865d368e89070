// The pop-ups' entry tweens.
#include "services/popup_entry.hpp"

#include "platform/core/transform.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_layout.hpp"

namespace services {

namespace tw = pf::tween;

void slide_in_popup(pf::SceneObject& panel, pf::Vec2 rest) {
  if (auto* rect = panel.get<pf::UiRect>())
    rect->position = rest;
  else
    panel.transform().set_local_position({rest.x, rest.y, 0});
  tw::move_from(panel, {{"y", 1000}, {"time", 0.4}, {"islocal", true}, {"easetype", "spring"}});
}

void grow_button(pf::SceneObject& button, float delay_s) {
  tw::stop(button);
  button.transform().set_local_scale({0, 0, 0});
  tw::scale_to(button, {{"scale", pf::Vec3{1, 1, 1}},
                        {"time", 0.5},
                        {"delay", delay_s},
                        {"islocal", true},
                        {"easetype", "spring"}});
}

void pop_button(pf::SceneObject& button, float delay_s, bool reset) {
  pop_button(button, delay_s, reset, reset);
}

void pop_button(pf::SceneObject& button, float delay_s, bool reset, bool local) {
  if (reset) {
    tw::stop(button);
    button.transform().set_local_scale({1, 1, 1});
  }
  tw::scale_from(button, {{"x", 0},
                          {"y", 0},
                          {"time", 0.5},
                          {"delay", delay_s},
                          {"islocal", local},
                          {"easetype", "spring"}});
}

pf::SceneObject* button_label(pf::SceneObject& button) {
  const auto& children = button.transform().children();
  return children.empty() ? nullptr : &children.front()->object();
}

}  // namespace services
