// FrameDrawer: what one displayed frame is made of, as an ordered list of draw passes over a
// canvas. The world is one pass; screen-space layers (UI, GUI, screen texts) add their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/scene_drawer.hpp"

namespace pf {

class Engine;

class Canvas;

using DrawPass = std::function<void(Canvas&)>;

class FrameDrawer : public EngineSystem {
 public:
  // Pass orders: the world first, then everything drawn over it in screen space.
  static constexpr int k_scene_order = 0;
  static constexpr int k_ui_order = 100;   // retained UI elements, screen textures and texts
  static constexpr int k_gui_order = 200;  // the immediate-mode GUI, over everything else
  static constexpr const char* k_scene_pass = "scene";

  explicit FrameDrawer(Engine& engine);
  ~FrameDrawer() override;

  // Adds a pass drawn every frame in ascending order (equal orders in the order added); the id
  // removes it again. A pass lives as long as the engine unless removed.
  int add_pass(std::string name, int order, DrawPass pass);
  void remove_pass(int id);
  bool has_pass(std::string_view name) const;
  // Pass names in drawing order.
  std::vector<std::string> pass_names() const;

  // Clears the canvas to the background (unless the first camera paints a backdrop) and runs
  // every pass. Right after a scene switch, before the new scene's first frame, a canvas drawn
  // the frame before is left as it is: the last picture (a loading screen) stays up rather
  // than a scene that has not started. Draws at the canvas size; cameras
  // project with Input's screen size, so keep the two equal (the window and screenshots do).
  void draw_frame(Canvas& canvas);

  // Behind everything: the sky.
  Color background{0.62f, 0.78f, 0.92f, 1};

  SceneDrawer& scene() { return *scene_; }

 private:
  struct Pass {
    int id;
    std::string name;
    int order;
    DrawPass draw;
  };
  std::vector<Pass> passes_;  // kept sorted by order
  int next_id_ = 1;
  std::unique_ptr<SceneDrawer> scene_;
  Engine& engine_;
  const Canvas* last_canvas_ = nullptr;
};

}  // namespace pf
