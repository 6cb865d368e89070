// Registers every scene and resource template of the game.
#include "content/content.hpp"

#include <cstdio>
#include <string>

#include "content/demo/wheel_rig.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/body2d.hpp"

namespace content {

void register_all() {
  pf::scene::add("Demo", demo::build_demo_scene);
}

const char* default_scene() {
  return "Demo";
}

void report_end() {
  if (auto body = pf::SceneObject::find("RigBody")) {
    const pf::Vec3 p = body->transform().position();
    char buf[96];
    std::snprintf(buf, sizeof buf, "demo: rig at (%.3f, %.3f)", p.x, p.y);
    pf::log::event(buf);
  }
}

}  // namespace content
