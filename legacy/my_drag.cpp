// myDrag: the piece under the pointer, through the main camera.
#include "legacy/my_drag.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace {

// Keeps the piece's own depth: only x and y come from `at`.
void place(pf::Transform& t, pf::Vec3 at) {
  t.set_position({at.x, at.y, t.position().z});
}

}  // namespace

void myDrag::on_start() {
  mPos_ = transform().position();
}

void myDrag::on_pointer_down() {
  isBeingDrag_ = true;
  const pf::Camera* cam = pf::Camera::main();
  if (!cam) return;
  const pf::Vec2 pointer = pf::input::pointer();
  // Depth 0 is the camera's own place; the frame's follow step puts the piece under the pointer.
  mPos_ = cam->screen_to_world({pointer.x, pointer.y, 0});
  place(transform(), mPos_);
  pf::log::info("adda");
}

void myDrag::on_pointer_up() {
  isBeingDrag_ = false;
}

void myDrag::on_frame() {
  if (!*isBeingDrag_) return;
  const pf::Camera* cam = pf::Camera::main();
  if (!cam) return;
  const pf::Vec2 pointer = pf::input::pointer();
  const float depth = transform().position().z - cam->transform().position().z;
  place(transform(), cam->screen_to_world({pointer.x, pointer.y, depth}));
}
