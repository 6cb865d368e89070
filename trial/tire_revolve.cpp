// tireRevolve: a fixed turn per frame.
#include "trial/tire_revolve.hpp"

#include "platform/core/scene_object.hpp"

void tireRevolve::on_frame() {
  object().transform().rotate({_x, _y, _z}, pf::Space::Self);
}
