// The UI and GUI draw passes: retained UI graphics, screen elements and the GUI's frame list
// turned into canvas rects, pies, textures and text.
#include "platform/ui/ui_drawer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_system.hpp"

namespace pf::ui {
namespace {

// GUI panel look; every part is multiplied by the item's colour.
constexpr Color k_box_fill{0.08f, 0.08f, 0.1f, 0.72f};
constexpr Color k_button_fill{0.3f, 0.3f, 0.34f, 0.9f};
constexpr Color k_button_held_fill{0.16f, 0.16f, 0.19f, 0.9f};
constexpr Color k_border{0.78f, 0.78f, 0.82f, 1};
constexpr float k_border_px = 1;
constexpr float k_text_inset_px = 3;

// Textured radial fills are cut into cells; this bounds the cells per side (and so the cost).
constexpr int k_max_radial_cells = 256;

Color mul(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Rect upright(const Rect& r) {
  const Vec2 s = r.size();
  return {r.xmin(), r.ymin(), s.x, s.y};
}

Rect inset(const Rect& r, float by) {
  const float dx = std::min(by, r.w * 0.5f), dy = std::min(by, r.h * 0.5f);
  return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

HAlign h_align(TextAlign a) {
  switch (static_cast<int>(a) % 3) {
    case 0:
      return HAlign::Left;
    case 1:
      return HAlign::Center;
    default:
      return HAlign::Right;
  }
}

VAlign v_align(TextAlign a) {
  switch (static_cast<int>(a) / 3) {
    case 0:
      return VAlign::Top;
    case 1:
      return VAlign::Middle;
    default:
      return VAlign::Bottom;
  }
}

// ---- Images ----------------------------------------------------------------------------------

struct ImageSource {
  const Texture* texture = nullptr;  // none: a plain colour box
  Rect uv{0, 0, 1, 1};
};

ImageSource source_of(const UiImage& image) {
  const Sprite* s = image.shown_sprite();
  if (const UiButton* b = image.object().get<UiButton>();
      b && b->enabled() && b->interactable && b->pressed() && b->pressed_sprite)
    s = b->pressed_sprite.get();
  if (!s || !s->texture()) return {};
  const Texture& t = *s->texture();
  if (t.width() <= 0 || t.height() <= 0) return {&t};
  const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
  const Rect& r = s->rect();
  return {&t, Rect{r.x / w, r.y / h, r.w / w, r.h / h}};
}

// The part of the image's uv that shows in `part` of the image drawn over `whole`.
Rect sub_uv(const Rect& uv, const Rect& whole, const Rect& part) {
  if (whole.w <= 0 || whole.h <= 0) return uv;
  const float x0 = (part.x - whole.x) / whole.w, x1 = (part.x + part.w - whole.x) / whole.w;
  const float y0 = (part.y - whole.y) / whole.h, y1 = (part.y + part.h - whole.y) / whole.h;
  return {uv.x + uv.w * x0, uv.y + uv.h * y0, uv.w * (x1 - x0), uv.h * (y1 - y0)};
}

// Draws `part` of an image that covers `whole`.
void paint(Canvas& canvas, const ImageSource& src, const Rect& whole, const Rect& part,
           Color colour) {
  if (part.w <= 0 || part.h <= 0) return;
  if (src.texture) {
    canvas.draw_texture(*src.texture, part, sub_uv(src.uv, whole, part), colour);
  } else {
    canvas.fill_rect(part, colour);
  }
}

// Radial angles are taken with the rect squashed to a square, so a quarter of the sweep covers
// a quarter of the rect whatever its aspect. Degrees, counter-clockwise from +x.
Vec2 edge_point(const Rect& r, float deg) {
  const float a = deg_to_rad(deg);
  const float dx = std::cos(a), dy = std::sin(a);
  const float s = 1 / std::max(std::fabs(dx), std::fabs(dy));
  const Vec2 c = r.center();
  return {c.x + dx * s * r.w * 0.5f, c.y + dy * s * r.h * 0.5f};
}

struct Sweep {
  float start_deg;
  float dir;  // -1 clockwise
  float sweep_deg;
};

Sweep sweep_of(const UiImage& image) {
  static constexpr float k_start_deg[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  return {k_start_deg[((image.fill_origin % 4) + 4) % 4], image.fill_clockwise ? -1.0f : 1.0f,
          360 * image.fill_amount()};
}

bool in_sweep(const Sweep& s, float nx, float ny) {
  const float deg = rad_to_deg(std::atan2(ny, nx));
  return wrap_deg_360(s.dir * (deg - s.start_deg)) < s.sweep_deg;
}

void paint_radial(Canvas& canvas, const ImageSource& src, const Rect& r, const Sweep& s,
                  Color colour) {
  if (!src.texture || !src.texture->has_pixels()) {
    // The pie: centre, start edge, every corner passed (at 45 degrees past each edge), end.
    std::vector<Vec2> pie{r.center(), edge_point(r, s.start_deg)};
    for (float t = 45; t < s.sweep_deg; t += 90)
      pie.push_back(edge_point(r, s.start_deg + s.dir * t));
    pie.push_back(edge_point(r, s.start_deg + s.dir * s.sweep_deg));
    canvas.fill_polygon(pie, colour);
    return;
  }
  // The canvas textures rectangles only, so the pie is built from runs of cells: one texel each
  // (whole texels keep the blit exact), or one pixel where texels are smaller than pixels.
  const float texels_x = std::fabs(src.uv.w) * static_cast<float>(src.texture->width());
  const float texels_y = std::fabs(src.uv.h) * static_cast<float>(src.texture->height());
  const int cols = clamp_to_int(std::ceil(std::min(texels_x, r.w)), 1, k_max_radial_cells);
  const int rows = clamp_to_int(std::ceil(std::min(texels_y, r.h)), 1, k_max_radial_cells);
  const auto x_at = [&](int col) { return r.x + r.w * static_cast<float>(col) / cols; };
  for (int row = 0; row < rows; ++row) {
    const float y0 = r.y + r.h * static_cast<float>(row) / rows;
    const float y1 = r.y + r.h * static_cast<float>(row + 1) / rows;
    const float ny = (static_cast<float>(row) + 0.5f) / rows * 2 - 1;
    int run = -1;
    for (int col = 0; col <= cols; ++col) {
      const float nx = (static_cast<float>(col) + 0.5f) / cols * 2 - 1;
      const bool inside = col < cols && in_sweep(s, nx, ny);
      if (inside && run < 0) run = col;
      if (!inside && run >= 0) {
        paint(canvas, src, r, Rect{x_at(run), y0, x_at(col) - x_at(run), y1 - y0}, colour);
        run = -1;
      }
    }
  }
}

// A button's own image shows its state.
Color button_look(const UiImage& image, Color c) {
  const UiButton* b = image.object().get<UiButton>();
  if (!b || !b->enabled()) return c;
  if (!b->interactable) {
    // Washed towards grey and faded, so it reads as unavailable in any colour.
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const auto wash = [grey](float v) { return (v + (grey - v) * 0.8f) * 0.7f; };
    return {wash(c.r), wash(c.g), wash(c.b), c.a * 0.6f};
  }
  if (b->pressed()) return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
  return c;
}

void draw_image(Canvas& canvas, const UiImage& image) {
  const Color colour = button_look(image, image.displayed_color());
  if (colour.a <= 0 || image.fill_amount() <= 0) return;
  const ImageSource src = source_of(image);
  const Rect whole = upright(image.drawn_rect());
  if (image.fill == FillMethod::Radial360 && image.fill_amount() < 1) {
    paint_radial(canvas, src, whole, sweep_of(image), colour);
  } else {
    paint(canvas, src, whole, upright(image.filled_rect()), colour);
  }
}

void draw_text(Canvas& canvas, const UiText& text) {
  const Color colour = text.displayed_color();
  if (text.text.empty() || colour.a <= 0) return;
  canvas.draw_text(text.text, text.screen_rect(), text.pixel_font_size(), colour,
                   h_align(text.align), v_align(text.align));
}

void draw_screen_element(Canvas& canvas, const ScreenElement& e) {
  if (e.color.a <= 0) return;
  if (const auto* t = dynamic_cast<const ScreenTexture*>(&e)) {
    if (const Texture* tex = t->texture.get()) {
      canvas.draw_texture(*tex, t->screen_rect(), {0, 0, 1, 1}, t->color);
    } else {
      canvas.fill_rect(t->screen_rect(), t->color);
    }
  } else if (const auto* s = dynamic_cast<const ScreenText*>(&e); s && !s->text.empty()) {
    // The estimated rect puts the alignment point on the anchor; aligning the real text the
    // same way inside it keeps that point where it belongs.
    canvas.draw_text(s->text, s->screen_rect(), static_cast<float>(s->font_size), s->color,
                     h_align(s->align), v_align(s->align));
  }
}

// ---- GUI -------------------------------------------------------------------------------------

void gui_text(Canvas& canvas, const GuiItem& item, const Rect& box) {
  if (item.text.empty() || box.w <= 0 || box.h <= 0) return;
  canvas.set_clip(item.screen_rect);  // such GUIs cut text at the control's edge
  canvas.draw_text(item.text, box, static_cast<float>(item.font_size), item.color,
                   h_align(item.align), v_align(item.align));
  canvas.clear_clip();
}

void gui_panel(Canvas& canvas, const GuiItem& item, Color fill) {
  const Rect r = upright(item.screen_rect);
  canvas.fill_rect(r, mul(fill, item.color));
  // The line is centred on its path: half a width in keeps the border inside the rect.
  canvas.draw_rect(inset(r, k_border_px * 0.5f), k_border_px, mul(k_border, item.color));
  const Rect content = inset(r, k_border_px + k_text_inset_px);
  if (const Texture* tex = item.texture.get())
    canvas.draw_texture(*tex, content, {0, 0, 1, 1}, item.color);
  gui_text(canvas, item, content);
}

}  // namespace

void install_drawing(Engine& engine) {
  FrameDrawer& drawer = engine.system<FrameDrawer>();
  if (!drawer.has_pass(k_ui_pass))
    drawer.add_pass(k_ui_pass, FrameDrawer::k_ui_order,
                    [&engine](Canvas& c) { draw_ui(engine, c); });
  if (!drawer.has_pass(k_gui_pass)) {
    const Gui& gui = engine.system<Gui>();
    drawer.add_pass(k_gui_pass, FrameDrawer::k_gui_order, [&gui](Canvas& c) { draw_gui(gui, c); });
  }
}

void draw_ui(Engine& engine, Canvas& canvas) {
  for (const ScreenElement* e : screen_elements_in_draw_order()) draw_screen_element(canvas, *e);
  for (const UiGraphic* g : engine.system<UiSystem>().draw_order()) {
    if (const auto* image = dynamic_cast<const UiImage*>(g)) {
      draw_image(canvas, *image);
    } else if (const auto* text = dynamic_cast<const UiText*>(g)) {
      draw_text(canvas, *text);
    }
  }
}

void draw_gui(const Gui& gui, Canvas& canvas) {
  for (const GuiItem& item : gui.items()) {
    if (item.color.a <= 0) continue;
    switch (item.kind) {
      case GuiItemKind::Box:
        gui_panel(canvas, item, k_box_fill);
        break;
      case GuiItemKind::Button:
        gui_panel(canvas, item, item.held ? k_button_held_fill : k_button_fill);
        break;
      case GuiItemKind::Label:
        gui_text(canvas, item, upright(item.screen_rect));
        break;
      case GuiItemKind::Texture:
        if (const Texture* tex = item.texture.get())
          canvas.draw_texture(*tex, upright(item.screen_rect), {0, 0, 1, 1}, item.color);
        break;
    }
  }
}

}  // namespace pf::ui
