// The immediate-mode GUI: once per frame, in the draw pass, every running component's on_gui
// is called with this Gui, whose calls both answer (was this button clicked?) and record what to
// draw. The recorded list is the frame's GUI picture for the canvas drawer.
//
// GUI rects are in GUI pixels from the TOP left of the screen (x right, y down), as such GUIs
// usually count; each recorded item also carries its rect in screen pixels from the bottom left.
// The transform matrix maps GUI rects (their corners, at z = 0) before anything else, so a
// scaling matrix lays a fixed-size GUI over any screen; a rotated rect is recorded as its
// bounding box. A matrix without an inverse hits nothing. Colour, matrix and font size go back to
// white, identity and the default size before each component's on_gui.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/math/mat4.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/text_align.hpp"

namespace pf {

class Engine;

enum class GuiItemKind { Button, Label, Box, Texture };

struct GuiItem {
  GuiItemKind kind = GuiItemKind::Label;
  Rect gui_rect;     // after the matrix, GUI pixels from the top left
  Rect screen_rect;  // the same rect in pixels from the bottom left
  std::string text;
  Ref<Texture> texture;
  Color color;
  int font_size = 0;  // pixels
  TextAlign align = TextAlign::UpperLeft;
  bool held = false;  // a button pressed over it and still held over it
};

class Gui : public EngineSystem {
 public:
  static constexpr int k_default_font_size = 14;  // pixels

  explicit Gui(Engine& engine);
  int order() const override { return 900; }  // drawers that read the list come later
  void draw() override;

  // ---- Controls, to be called from on_gui. Rects are GUI pixels from the top left.
  // True in the frame the primary button is released over the button after being pressed
  // over it.
  bool button(Rect rect, std::string_view text);
  bool button(Rect rect, Ref<Texture> texture);
  void label(Rect rect, std::string_view text);
  void box(Rect rect, std::string_view text);
  void draw_texture(Rect rect, Ref<Texture> texture);

  // Multiplies the colour of what follows.
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  const Mat4& matrix() const { return matrix_; }
  void set_matrix(const Mat4& m);
  // A GUI pixel (from the top left) in the space the current matrix maps from: buttons test
  // the pointer there, so a rotated button is hit inside its own rect, not its bounding box.
  // Nullopt while the matrix has no inverse.
  std::optional<Vec2> to_matrix_space(Vec2 gui_px) const;
  int font_size() const { return font_size_; }
  // Pixels; 0 or less means the default.
  void set_font_size(int px) { font_size_ = px > 0 ? px : k_default_font_size; }

  // What this frame's pass recorded, in call order (later items draw on top).
  const std::vector<GuiItem>& items() const { return items_; }
  // The primary pointer in GUI pixels from the top left.
  Vec2 pointer() const;

 private:
  void reset_state();
  Rect to_gui(Rect rect) const;  // applies the matrix
  GuiItem& record(GuiItemKind kind, Rect rect, TextAlign align);
  bool run_button(GuiItem& item, Rect rect);

  Engine* engine_;
  std::vector<GuiItem> items_;
  std::vector<Ref<Component>> running_;  // the pass's callees, kept to reuse the storage
  Color color_;
  Mat4 matrix_ = Mat4::identity();
  std::optional<Mat4> inverse_ = Mat4::identity();  // of matrix_
  int font_size_ = k_default_font_size;
  bool has_press_ = false;
  Vec2 press_at_;  // GUI pixels, where the primary button went down
  bool released_ = false;
  bool in_pass_ = false;
};

}  // namespace pf
