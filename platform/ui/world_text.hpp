// WorldText: a line (or lines) of text standing at its object's position in the world, drawn
// over the scene by the camera that sees it, facing the screen. Its size is world units per
// line, so it shrinks with distance like the rest of the world.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/math/vec.hpp"
#include "platform/ui/text_align.hpp"

namespace pf {

class WorldText : public Copyable<WorldText> {
 public:
  std::string text;
  float line_height = 1;  // world units
  Color color;
  TextAlign align = TextAlign::MiddleCenter;  // which point of the text sits on the object

  // Adds the drawing pass (once per engine) when the first text is made.
  void on_create() override;
};

namespace ui {
// Draws every active, enabled WorldText through the main camera (else the first active one);
// the pass runs right after the scene. A second call adds nothing.
void install_world_text_drawing(Engine& engine);
}  // namespace ui

}  // namespace pf
