// World texts: projected anchor and line height, then drawn like any screen text.
#include "platform/ui/world_text.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"

namespace pf {
namespace {

// Creating a WorldText asks for one shared drawing pass, which picks a camera, walks the engine's
// live objects and draws their enabled texts. For each text the camera projects the object's
// position and a second point one line higher, and the pixel distance between them becomes the
// text size. The name below is what keeps the pass from being added twice.
constexpr const char* k_pass = "world text";

// Reads the alignment as a grid with three columns to a row: a value of 5 gives column 5 % 3 = 2,
// Right, and v_of gives row 5 / 3 = 1, Middle. Reordering TextAlign would break both.
HAlign h_of(TextAlign a) {
  const int col = static_cast<int>(a) % 3;
  return col == 0 ? HAlign::Left : col == 1 ? HAlign::Center : HAlign::Right;
}

VAlign v_of(TextAlign a) {
  const int row = static_cast<int>(a) / 3;
  return row == 0 ? VAlign::Top : row == 1 ? VAlign::Middle : VAlign::Bottom;
}

void draw_one(Canvas& canvas, const Camera& cam, const WorldText& t) {
  if (t.text.empty() || t.color.a <= 0) return;
  const Vec3 at = t.transform().position();
  const Vec3 px = cam.world_to_screen(at);
  if (px.z < cam.near_clip) return;  // behind the camera
  // The second point lies along the camera's up, not the object's, so turning the object does not
  // change the size. Projected heights of 300 and 324 give 24 pixels.
  const Vec3 top = cam.world_to_screen(at + cam.transform().up() * t.line_height);
  const float size = std::fabs(top.y - px.y);
  if (size < 1) return;
  const Vec2 extent = canvas.measure_text(t.text, size);
  // The alignment's point of the text box lands on the projected position.
  const Rect box{px.x - align_x(t.align) * extent.x, px.y - align_y(t.align) * extent.y, extent.x,
                 extent.y};
  canvas.draw_text(t.text, box, size, t.color, h_of(t.align), v_of(t.align));
}

void draw_all(Engine& engine, Canvas& canvas) {
  const Camera* cam = Camera::main();
  if (!cam) {
    const std::vector<Camera*> all = Camera::all_active();
    if (all.empty()) return;
    cam = all.front();
  }
  for (SceneObject* o : engine.live_objects()) {
    if (!o->active_in_hierarchy() || o->destroy_pending()) continue;
    for (const WorldText* t : o->get_all<WorldText>())
      if (t->enabled()) draw_one(canvas, *cam, *t);
  }
}

}  // namespace

void WorldText::on_create() {
  ui::install_world_text_drawing(Engine::current());
}

namespace ui {
void install_world_text_drawing(Engine& engine) {
  FrameDrawer& drawer = engine.system<FrameDrawer>();
  if (drawer.has_pass(k_pass)) return;
  drawer.add_pass(k_pass, FrameDrawer::k_scene_order + 1,
                  [&engine](Canvas& c) { draw_all(engine, c); });
}
}  // namespace ui

}  // namespace pf
