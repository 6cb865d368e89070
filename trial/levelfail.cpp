// Levelfail: shows and hides the failed screen with the component.
#include "trial/levelfail.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/screen_elements.hpp"

void Levelfail::on_enable() {
  pf::log::event("trial: failed screen shown");
  show(true);
}

void Levelfail::on_disable() {
  show(false);
}

void Levelfail::show(bool on) {
  for (pf::ScreenElement* e : object().get_all_in_children<pf::ScreenElement>(true))
    e->set_enabled(on);
}
