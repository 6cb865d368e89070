// The pop-ups' entry tweens.
#include "services/popup_entry.hpp"

#include "platform/core/transform.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_layout.hpp"

namespace services {

namespace tw = pf::tween;

namespace {

// Starts the pop-ups' entry tweens, with on_clock adding the flag that lets a tween run on real
// time. The order inside the helpers matters: move_from and scale_from end at the state they find,
// so the rest place or scale is set before the tween starts.
tw::Args on_clock(tw::Args args, EntryClock clock) {
  if (clock == EntryClock::Real) args.set("ignoretimescale", true);
  return args;
}

}  // namespace

void slide_in_popup(pf::SceneObject& panel, pf::Vec2 rest, EntryClock clock) {
  // An object with a UI rect is placed by that rect, any other by its transform.
  if (auto* rect = panel.get<pf::UiRect>())
    rect->position = rest;
  else
    panel.transform().set_local_position({rest.x, rest.y, 0});
  tw::move_from(
      panel,
      on_clock({{"y", 1000}, {"time", 0.4}, {"islocal", true}, {"easetype", "spring"}}, clock));
}

void grow_button(pf::SceneObject& button, float delay_s) {
  // A tween still running would go on writing the scale against the new one.
  tw::stop(button);
  button.transform().set_local_scale({0, 0, 0});
  tw::scale_to(button, {{"scale", pf::Vec3{1, 1, 1}},
                        {"time", 0.5},
                        {"delay", delay_s},
                        {"islocal", true},
                        {"easetype", "spring"}});
}

void pop_button(pf::SceneObject& button, float delay_s, bool reset) {
  // reset is passed twice, so it also chooses local space for the tween.
  pop_button(button, delay_s, reset, reset, EntryClock::Game);
}

void pop_button(pf::SceneObject& button, float delay_s, bool reset, bool local, EntryClock clock) {
  // A button caught mid-tween at scale 0.6 would otherwise take 0.6 as its final size.
  if (reset) {
    tw::stop(button);
    button.transform().set_local_scale({1, 1, 1});
  }
  tw::scale_from(button, on_clock({{"x", 0},
                                   {"y", 0},
                                   {"time", 0.5},
                                   {"delay", delay_s},
                                   {"islocal", local},
                                   {"easetype", "spring"}},
                                  clock));
}

pf::SceneObject* button_label(pf::SceneObject& button) {
  const auto& children = button.transform().children();
  // Callers must be ready for null when the button has no children.
  return children.empty() ? nullptr : &children.front()->object();
}

}  // namespace services
