// Finishblast: the finish crossing and its fireworks.
#include "trial/finishblast.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/trial_screen.hpp"

namespace {

// A firework at each child of `row`, gone 2 s later.
void fire_row(const pf::Ref<pf::SceneObject>& row) {
  // A row that was not set in the scene simply has no fireworks.
  if (!row) return;
  for (pf::Transform* mark : row->transform().children())
    if (pf::Ref<pf::SceneObject> fx =
            pf::res::create("FireworksEffect", mark->position(), mark->rotation()))
      pf::SceneObject::destroy(*fx, 2);
}

}  // namespace

void Finishblast::on_start() {
  // The flag is static and outlives the level, so it is cleared here; otherwise the next ride
  // would start as already finished.
  isfinished = false;
  level_ = pf::SceneObject::find("Leveltarget");
}

void Finishblast::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  // Other bike parts are ignored, and a front wheel that rolls over the line after a crash does
  // not finish the ride.
  if (phase != pf::ContactPhase::Begin || other.object().tag() != "Frontwheel" ||
      Motorcycle_Controller::crash)
    return;
  isfinished = true;
  pf::log::event("trial " + pf::scene::active().name + ": finished, score " +
                 std::to_string(Motorcycle_Controller::score));
  trial_screen::place_controls({10, 0, 0});
  // The routine waits on its own while this method goes on, so the clip request below goes out at
  // the crossing, ahead of the first firework.
  start_routine(fireworks());
  if (level_) level_->send("Changeclip");
}

pf::Routine Finishblast::fireworks() {
  co_await pf::wait_seconds(0.5f);
  fire_row(blastobj);
  co_await pf::wait_seconds(0.75f);
  // This is 1.25 s after the crossing. The first row's effects, started at 0.5 s, last until 2.5
  // s, so the two rows overlap for 1.25 s.
  fire_row(blastobj2);
  co_await pf::wait_seconds(3);
}
