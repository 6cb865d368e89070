// The truck carrier.
#include "track/truckcarrier.hpp"

#include "platform/core/carrying.hpp"
#include "platform/core/log.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/tween/tween.hpp"

namespace {

void move_gate(pf::SceneObject* gate, float dy) {
  if (!gate) return;
  pf::tween::move_to(*gate, {{"y", gate->transform().position().y + dy},
                             {"time", 0.2f},
                             {"delay", 0},
                             {"easetype", "spring"}});
}

}  // namespace

truckCarrier::truckCarrier() {
  expose_routine("delaytoMove", &truckCarrier::delaytoMove);
}

void truckCarrier::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin || collidedOnce) return;
  if (other.object().name() != "coll_front_wheel") return;
  start_routine("delaytoMove");
  collidedOnce = true;
  targetReference = &other.object();
  // The bike is the wheel's grandparent; a wheel hung otherwise boards nothing.
  pf::SceneObject* parent = other.object().parent();
  pf::SceneObject* bike = parent ? parent->parent() : nullptr;
  if (!bike || !MoveObj) return;
  carried_ = bike;
  pf::carry(bike->transform(), &MoveObj->transform());
  pf::log::event("truck: bike on board");
}

pf::Routine truckCarrier::delaytoMove() {
  co_await pf::wait_seconds(2);
  canMove = true;
  move_gate(backGate.get(), posToIncrease);
}

void truckCarrier::on_frame() {
  if (!canMove) return;
  if (++count < k_still_frames || !MoveObj || !targetObj) return;
  pf::Transform& truck = MoveObj->transform();
  if (truck.position().x <= targetObj->transform().position().x) {
    truck.translate({k_step, 0, 0});
    return;
  }
  if (frontGateOpen) return;
  frontGateOpen = true;
  // A bike destroyed on the way (a respawn) is gone from the handle and is not touched; the one
  // carried goes back under the parent it had when it boarded.
  if (carried_ && pf::is_carried(carried_->transform())) {
    pf::release(carried_->transform());
    pf::log::event("truck: bike handed back");
  }
  move_gate(frontGate.get(), -posToIncrease);
}
