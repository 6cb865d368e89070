// The turning piece that starts movers.
#include "track/rotateobject.hpp"

#include "platform/physics2d/collider2d.hpp"
#include "platform/tween/tween.hpp"
#include "track/loopmove.hpp"

void RotateObject::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin || other.object().name() != "BikeCollisionBody") return;
  if (RotateObj && !isOnce) {
    isOnce = true;
    // The turn goes the way Rotval's sign says, also past half a turn.
    pf::tween::rotate_to(*RotateObj,
                         {{"z", Rotval}, {"time", 1}, {"islocal", true}, {"shortway", false}});
    return;
  }
  if (!isMove) return;
  isMove = false;
  for (auto& o : Objects)
    if (o)
      if (auto* mover = o->get<Loopmove>()) mover->isMove = true;
}
