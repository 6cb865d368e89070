// Bounce pads.
#include "track/bounceobj.hpp"

#include "ride/rbike.hpp"
#include "track/track_links.hpp"

Bounceobj::Bounceobj() {
  expose("Startnow", &Bounceobj::Startnow);
  expose("Resetpos", &Bounceobj::Resetpos);
}

void Bounceobj::on_start() {
  if (auto* b = object().get<pf::Body2D>()) {
    Myrigidbody = b;
    b->set_kinematic(true);
  }
  Triggerobj = track::find_start_trigger(object().parent());
  Initpos = transform().position();
}

void Bounceobj::Startnow() {
  // Owned by the pad: the bounce ends early when the pad goes.
  if (RBike::obj) start_routine(RBike::obj->Addangularforce());
  call_later("Resetpos", 1);
}

void Bounceobj::Resetpos() {
  transform().set_position(Initpos);
  if (Triggerobj) Triggerobj->send_upwards("Reset");
}
