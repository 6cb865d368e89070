// Puts the screen-space layers on the canvas over the world: one pass for the retained UI with the
// screen textures and texts, one above it for what the immediate-mode GUI recorded this frame.
#pragma once

#include "platform/core/engine_system.hpp"

namespace pf {

class Engine;

class Canvas;
class Gui;

namespace ui {

inline constexpr const char* k_ui_pass = "ui";
inline constexpr const char* k_gui_pass = "gui";

// Adds the UI pass (at FrameDrawer::k_ui_order) and the GUI pass (at k_gui_order) to the engine's
// frame drawer; a second call adds nothing.
void install_drawing(Engine& engine);

// The UI pass. Screen textures and texts go first, in their depth order, and every canvas's
// graphics over them in UiSystem::draw_order(): a menu covers the HUD, never the other way.
// Images are their displayed colour, textured by their sprite, cut by their fill; a button's
// image darkens while held and greys while not interactable. Texts use the canvas font at their
// pixel size. A screen texture without a texture is a plain box of its colour.
void draw_ui(Engine& engine, Canvas& canvas);

// The GUI pass: the items recorded by the Gui in the engine's last frame (its draw hook runs
// inside the frame, and frames are drawn after they ran), in call order. Boxes and buttons are
// bordered panels with their text, labels plain text, textures stretched over their rect.
void draw_gui(const Gui& gui, Canvas& canvas);

}  // namespace ui
}  // namespace pf
