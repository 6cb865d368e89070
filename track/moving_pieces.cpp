// Started track motions.
#include "track/moving_pieces.hpp"

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/world2d.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"
#include "track/track_links.hpp"

namespace tw = pf::tween;

// Turns the exposed name "Startnow" into motion. The self-pushing block only raises a flag, which
// its later floor contacts read before adding force; the other pieces hand a tween to the library
// and return. The hopping platform also schedules the re-arming of the trigger it looked up at the
// start.
Movefwd::Movefwd() {
  expose("Startnow", &Movefwd::Startnow);
}

void Movefwd::on_start() {
  // A body on the object itself replaces an assigned one; without it the assigned one stays.
  if (auto* b = object().get<pf::Body2D>()) Rigidobj = b;
}

void Movefwd::on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) {
  if (phase != pf::ContactPhase::Stay || !Isstart || !Rigidobj) return;
  if (contact.other->object().name() != "Constant (4)") return;
  // This ends the push at the limit but does not clamp the speed, so other forces can still carry
  // the body past it.
  if (Rigidobj->speed() >= Maxspeed) return;
  const pf::Vec3 right = transform().right();
  // Scaling by mass gives light and heavy blocks the same acceleration: Speedmove 5 on 20 kg is
  // 100 N.
  Rigidobj->add_force(pf::Vec2{right.x, right.y} * (Rigidobj->mass() * Speedmove));
}

Moveinpath::Moveinpath() {
  expose("Startnow", &Moveinpath::Startnow);
  expose("Resettrigger", &Moveinpath::Resettrigger);
}

void Moveinpath::on_start() {
  if (object().parent()) Triggerobj = track::find_start_trigger(object().parent());
}

void Moveinpath::Startnow() {
  if (!Ismove) {
    tw::move_to(object(), {{"path", Pathstring},
                           {"time", Timetofinish},
                           {"islocal", true},
                           {"easetype", tw::Ease::Linear},
                           {"restart", true}});
    return;
  }
  if (!Pointmove) return;
  // The rise's target is worked out from the world y and applied as a local y.
  tw::move_to(object(), {{"y", transform().position().y + Heightvalue},
                         {"time", 0.15f},
                         {"easetype", "Linear"},
                         {"islocal", true},
                         {"restart", true}});
  // The delay equals the rise's 0.15 s, so the travel begins as the rise ends.
  tw::move_to(object(), {{"position", Pointmove->transform().position()},
                         {"time", Timetofinish},
                         {"delay", 0.15f},
                         {"easetype", "Linear"},
                         {"islocal", false},
                         {"restart", true}});
  // Three entries in Movepos re-arm the trigger after the first and second hop, not the third. The
  // cast keeps the subtraction signed, so an empty list gives -1 and never re-arms.
  if (Count < static_cast<int>(Movepos.size()) - 1) {
    ++Count;
    // Rise plus travel time, so the trigger is reset on arrival.
    call_later("Resettrigger", Timetofinish + 0.15f);
  }
}

void Moveinpath::Resettrigger() {
  if (Triggerobj) Triggerobj->send_upwards("Reset");
}

Rotatobjectto::Rotatobjectto() {
  expose("Startnow", &Rotatobjectto::Startnow);
}

void Rotatobjectto::Startnow() {
  // The piece turns to the angle the way its sign says, even past half a turn.
  tw::Args turn{{"time", Timetofinish}, {"delay", delayvalue}, {"easetype", "Linear"},
                {"islocal", true},      {"restart", true},     {"shortway", false}};
  turn.set(Axisname, Anglevalue);
  tw::rotate_to(object(), turn);
  // This slide gets neither time nor delay, so it does not wait for delayvalue.
  if (MoveX) tw::move_to(object(), {{"x", Xamout}, {"restart", true}});
}

Simplemove::Simplemove() {
  expose("Startnow", &Simplemove::Startnow);
}

void Simplemove::Startnow() {
  tw::Args slide{
      {"time", timetofinish}, {"delay", delayvalue}, {"islocal", true}, {"restart", true}};
  slide.set(Axisname, Valuetomove);
  tw::move_to(object(), slide);
}
