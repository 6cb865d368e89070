// Debug lines: recorded per frame, drawn through the main camera in a development view.
#include "platform/render/debug_lines.hpp"

#include "platform/core/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"

namespace pf {
namespace {

constexpr float k_width_px = 2;

// Cuts the part of the segment behind the near plane, then draws the rest.
void draw_one(Canvas& canvas, const Camera& cam, const DebugLines::Line& l) {
  Vec3 a = cam.world_to_screen(l.from), b = cam.world_to_screen(l.to);
  const float near = cam.near_clip;
  if (a.z < near && b.z < near) return;
  // The distance along the view is linear along a world segment, so it finds the cut.
  if (a.z < near) a = cam.world_to_screen(l.from + (l.to - l.from) * ((near - a.z) / (b.z - a.z)));
  if (b.z < near) b = cam.world_to_screen(l.to + (l.from - l.to) * ((near - b.z) / (a.z - b.z)));
  canvas.draw_line({a.x, a.y}, {b.x, b.y}, k_width_px, l.color);
}

}  // namespace

void DebugLines::line(Vec3 from, Vec3 to, Color color) {
  lines_.push_back({from, to, color});
}

void DebugLines::set_shown(bool on) {
  shown_ = on;
  if (!on || pass_added_) return;
  pass_added_ = true;
  engine_->system<FrameDrawer>().add_pass("debug lines", FrameDrawer::k_scene_order + 2,
                                          [this](Canvas& canvas) {
                                            if (!shown_) return;
                                            const Camera* cam = Camera::main();
                                            if (!cam) {
                                              const std::vector<Camera*> all = Camera::all_active();
                                              if (all.empty()) return;
                                              cam = all.front();
                                            }
                                            for (const Line& l : lines_) draw_one(canvas, *cam, l);
                                          });
}

namespace debug {
void line(Vec3 from, Vec3 to, Color color) {
  Engine::current().system<DebugLines>().line(from, to, color);
}
void ray(Vec3 origin, Vec3 direction, Color color) {
  Engine::current().system<DebugLines>().ray(origin, direction, color);
}
}  // namespace debug

}  // namespace pf
