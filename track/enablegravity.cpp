// Gravity-released sets.
#include "track/enablegravity.hpp"

#include "ride/game_controller.hpp"
#include "track/track_links.hpp"

namespace {

// Holds bodies still, releases them on a message and restores them on reset. Storepos takes the
// first body in each direct child and fills pos, rot and allrigids together, so one index serves
// all three. Startnow reaches AfterDelay through a timed call by name, and Resetagain undoes the
// drop and arms the trigger.
pf::Body2D* first_body(pf::Transform& child) {
  return child.object().get_in_children<pf::Body2D>(true);
}

}  // namespace

Enablegravity::Enablegravity() {
  expose("Reset", &Enablegravity::Reset);
  expose("Startnow", &Enablegravity::Startnow);
  expose("AfterDelay", &Enablegravity::AfterDelay);
}

void Enablegravity::on_start() {
  Storepos();
  Triggerobj = track::find_start_trigger(&track::topmost(object()));
  Assigntolist();
}

void Enablegravity::Storepos() {
  pf::Transform& top = track::topmost(object()).transform();
  Initialpos = top.position();
  Initialrot = top.euler();
  for (pf::Transform* child : transform().children()) {
    pf::Body2D* body = first_body(*child);
    // A child without a body adds to none of the lists: if only the first and third children have
    // one, the third is index 1.
    if (!body) continue;
    body->set_kinematic(true);
    pos.push_back(body->transform().position());
    rot.push_back(body->transform().euler());
    allrigids.emplace_back(body);
  }
}

void Enablegravity::Assigntolist() {
  if (GameController::Instance) GameController::Instance->Alldynamicelements.emplace_back(this);
}

void Enablegravity::AfterDelay() {
  for (pf::Transform* child : transform().children())
    if (pf::Body2D* body = first_body(*child)) body->set_kinematic(false);
}

void Enablegravity::Resetagain() {
  if (*resetting_) return;
  *resetting_ = true;
  pf::Transform& top = track::topmost(object()).transform();
  // The ancestor goes back first, since moving it carries its descendants along and would shift
  // bodies already placed.
  top.set_position(Initialpos);
  top.set_euler(Initialrot);
  for (size_t i = 0; i < allrigids.size(); ++i) {
    pf::Body2D* body = allrigids[i].get();
    if (!body) continue;
    body->set_kinematic(true);
    body->set_velocity({});
    body->set_angular_velocity_deg(0);
    body->transform().set_position(pos[i]);
    body->transform().set_euler(rot[i]);
  }
  if (Triggerobj) Triggerobj->send_upwards("Reset");
  *resetting_ = false;
}
