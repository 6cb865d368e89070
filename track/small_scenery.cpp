// The renderer hider and the self-hiding object.
#include "track/small_scenery.hpp"

#include "platform/core/transform.hpp"
#include "platform/render/renderer.hpp"

void Disableallrenderers::on_enable() {
  for (pf::Transform* child : transform().children())
    if (pf::Renderer* r = child->object().get<pf::Renderer>()) r->set_enabled(false);
}

Disableit::Disableit() {
  expose("Disableitnow", &Disableit::Disableitnow);
}

// A switch-off left pending by an earlier switch-on is dropped: it would cut this showing short.
void Disableit::on_enable() {
  cancel_calls("Disableitnow");
  call_later("Disableitnow", Timevalue);
  if (CheckPos) transform().set_local_position(pos);
}

void Disableit::Disableitnow() {
  object().set_active(false);
}
