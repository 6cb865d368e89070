// createcubes: markers where the dropper's ray meets a collider.
#include "legacy/createcubes.hpp"

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/body3d.hpp"

// Each press casts one ray from the object itself, not through the pointer, and puts an unrotated
// marker at the hit. The result is stored even on a miss, so hit() tells of the latest press only.
void createcubes::on_create() {
  pf::log::info("Exists.....00");
}

void createcubes::on_frame() {
  if (!pf::input::button_pressed(0)) return;
  pf::log::info("Exists.....01");
  hit_ = pf::raycast_3d({transform().position(), transform().forward()});
  if (hit_) pf::res::create(k_marker, hit_.point, pf::Quat{});
}

void createcubes::create() {
  transform().set_position(startpos);
  // Otherwise a moving body would drift away from startpos again.
  if (auto* body = object().get<pf::Body3D>()) body->set_velocity({});
}
