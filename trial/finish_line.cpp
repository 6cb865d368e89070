// FinishLine: stops the ride at the level end.
#include "trial/finish_line.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "trial/finishblast.hpp"
#include "trial/motorcycle_controller.hpp"

void FinishLine::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  // The finished flag lets only the first bike part through; the wheels and body parts that follow
  // would otherwise log the finish and start the clip again. It is shared with Finishblast, so a
  // finish recorded there also blocks this one.
  if (phase != pf::ContactPhase::Begin || Finishblast::isfinished || Motorcycle_Controller::crash ||
      Motorcycle_Controller::crashed)
    return;
  const int bike = pf::Engine::current().system<pf::Physics3D>().layer_by_name("Motorcycle");
  // A negative layer number is rejected first, so it is never compared with an object's layer.
  if (bike < 0 || other.object().layer() != bike) return;
  Finishblast::isfinished = true;
  Motorcycle_Controller::isControllable = false;
  pf::log::event("trial " + pf::scene::active().name + ": finished, score " +
                 std::to_string(Motorcycle_Controller::score));
  if (pf::Ref<pf::SceneObject> level = pf::SceneObject::find("Leveltarget"))
    level->send("Changeclip");
}
