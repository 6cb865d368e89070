// FrameDrawer: the ordered passes of a frame, with the world's pass built in.
#include "platform/render/frame_drawer.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/scene_drawer.hpp"

namespace pf {

FrameDrawer::FrameDrawer(Engine& engine)
    : scene_(std::make_unique<SceneDrawer>()), engine_(engine) {
  add_pass(k_scene_pass, k_scene_order, [this](Canvas& c) { scene_->draw(c); });
}

FrameDrawer::~FrameDrawer() = default;

int FrameDrawer::add_pass(std::string name, int order, DrawPass pass) {
  const int id = next_id_++;
  auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                             [](int o, const Pass& p) { return o < p.order; });
  passes_.insert(at, Pass{id, std::move(name), order, std::move(pass)});
  return id;
}

void FrameDrawer::remove_pass(int id) {
  std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

bool FrameDrawer::has_pass(std::string_view name) const {
  return std::any_of(passes_.begin(), passes_.end(),
                     [name](const Pass& p) { return p.name == name; });
}

std::vector<std::string> FrameDrawer::pass_names() const {
  std::vector<std::string> out;
  for (const Pass& p : passes_) out.push_back(p.name);
  return out;
}

void FrameDrawer::draw_frame(Canvas& canvas) {
  if (engine_.scene_just_switched() && last_canvas_ == &canvas) return;
  last_canvas_ = &canvas;
  canvas.begin_frame();
  if (!scene_->backdrop_first()) canvas.clear(background);
  // A pass may add or remove passes while it draws; those changes count from the next frame.
  const std::vector<Pass> passes = passes_;
  for (const Pass& p : passes) {
    canvas.clear_clip();
    p.draw(canvas);
  }
  canvas.clear_clip();
}

}  // namespace pf
