// Scalecontrols: the first-frame fitting of "Controls".
#include "trial/scalecontrols.hpp"

#include "platform/core/scene_object.hpp"
#include "trial/trial_screen.hpp"

void Scalecontrols::on_start() {
  pf::Ref<pf::SceneObject> controls = pf::SceneObject::find("Controls");
  trial_screen::fit_children(controls.get());
}
