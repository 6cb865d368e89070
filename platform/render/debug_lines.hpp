// Debug lines and rays: what a tool wants seen while it is being worked on (probe rays, sampled
// outlines). A frame's lines are kept until the next frame begins, so tests read what the last
// frame drew; they reach the screen only in a development view (set_shown).
#pragma once

#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Engine;

class DebugLines : public EngineSystem {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  explicit DebugLines(Engine& engine) : engine_(&engine) {}
  void begin_frame() override { lines_.clear(); }

  // A segment in world units.
  void line(Vec3 from, Vec3 to, Color color);
  // From `origin` to origin + direction: the direction's length is the ray's, in world units.
  void ray(Vec3 origin, Vec3 direction, Color color) { line(origin, origin + direction, color); }
  // The lines of the current frame (of the last one, between frames), in the order given.
  const std::vector<Line>& lines() const { return lines_; }

  // Whether the lines are drawn, over the scene through the main camera.
  bool shown() const { return shown_; }
  void set_shown(bool on);

 private:
  Engine* engine_;
  std::vector<Line> lines_;
  bool shown_ = false;
  bool pass_added_ = false;
};

namespace debug {
// The current engine's DebugLines::line and ::ray.
void line(Vec3 from, Vec3 to, Color color = {1, 1, 1, 1});
void ray(Vec3 origin, Vec3 direction, Color color = {1, 1, 1, 1});
}  // namespace debug

}  // namespace pf
