// What a UI element shows: a coloured graphic (text or image) that may take the pointer, with
// colour and alpha cross-fades. These hold state only; the canvas drawer reads them.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/text_align.hpp"

namespace pf {

// Shared part of texts and images. What shows is color multiplied by the fade tint; fades move
// the tint, so setting `color` during a fade keeps the fade going on top of the new colour.
// Fades advance once per frame (from the frame after they start) while the graphic is active
// and enabled, in game time or, when asked, in real time (so they run while the game is paused).
class UiGraphic : public Component {
 public:
  Color color;
  bool raycast_target = true;  // takes the pointer (and blocks what is below it)

  // Fades the tint's colour (and alpha, unless keep_alpha) to `target` over duration_s
  // seconds; 0 or less sets it at once.
  void fade_color_to(Color target, float duration_s, bool unscaled_time, bool keep_alpha = false);
  // Fades the tint's alpha to `alpha` over duration_s seconds; 0 or less sets it at once.
  void fade_alpha_to(float alpha, float duration_s, bool unscaled_time);
  // Sets the tint at once and ends any fade.
  void set_tint(Color tint);
  Color tint() const { return tint_; }
  bool fading() const { return rgb_.running || alpha_.running; }

  // The colour to draw with: color times the tint.
  Color displayed_color() const;
  // The element's rect on the screen, pixels from the bottom left.
  Rect screen_rect() const;
  // Pixels per canvas unit of the graphic's canvas.
  float scale_factor() const;

  // Advances the fades by dt_game or dt_real seconds; false once no fade is left running.
  bool advance_fades(float dt_game, float dt_real, uint64_t frame);

 private:
  struct Fade {
    bool running = false;
    bool unscaled = false;
    uint64_t start_frame = 0;  // no progress in the frame a fade starts
    float elapsed = 0;
    float duration = 0;
    Color from;
    Color to;
  };
  void start(Fade& f, Color from, Color to, float duration_s, bool unscaled_time);
  static void advance(Fade& f, float dt_game, float dt_real, uint64_t frame, Color& out);

  // A fade in progress stays with the original: copies start untinted.
  Fresh<Color> tint_;
  Fresh<Fade> rgb_;    // drives r, g, b
  Fresh<Fade> alpha_;  // drives a
  Fresh<bool> listed_ = false;
};

class UiText : public Copyable<UiText, UiGraphic> {
 public:
  std::string text;
  std::string font;      // a font asset path; empty is the default font
  float font_size = 14;  // canvas units
  TextAlign align = TextAlign::UpperLeft;

  // The font size in pixels on the current screen.
  float pixel_font_size() const { return font_size * scale_factor(); }
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the
// edge the sweep starts from, 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

class UiImage : public Copyable<UiImage, UiGraphic> {
 public:
  Ref<Sprite> sprite;
  Ref<Sprite> override_sprite;  // shown instead of sprite while set
  FillMethod fill = FillMethod::None;
  FillOrigin fill_origin = 0;
  bool fill_clockwise = true;  // radial fills only
  bool preserve_aspect = false;

  // The sprite to draw: the override when set, else sprite (may be none: a plain colour box).
  Sprite* shown_sprite() const;
  float fill_amount() const { return fill_amount_; }
  // Clamped to 0..1.
  void set_fill_amount(float amount);

  // Where the image is drawn in pixels: the element rect, or with preserve_aspect the largest
  // rect of the sprite's aspect centred in it.
  Rect drawn_rect() const;
  // The visible part of drawn_rect for horizontal and vertical fills (the whole of it for the
  // other methods; a radial fill is cut by the drawer).
  Rect filled_rect() const;

 private:
  float fill_amount_ = 1;
};

// A component that decides per pixel whether its element takes the pointer. Derive a component
// from both Copyable<T> and UiRaycastFilter; an enabled filter that refuses a point makes the
// element transparent to the pointer there.
class UiRaycastFilter {
 public:
  virtual ~UiRaycastFilter() = default;
  // px: pixels from the bottom left of the screen.
  virtual bool accepts(Vec2 px) const = 0;
};

}  // namespace pf
