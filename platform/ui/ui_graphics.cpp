// UI graphics: tint fades, displayed colour, image fill and aspect rects.
#include "platform/ui/ui_graphics.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_layout.hpp"
#include "platform/ui/ui_system.hpp"

namespace pf {

// Runs a graphic's tint fades and works out its displayed colour and its rects. A fade call either
// sets the tint at once or fills one of two Fade records, one for r, g, b and one for alpha.
// Starting a fade also puts the graphic on UiSystem's fade list, with listed_ preventing a second
// entry. UiSystem then calls advance_fades on each update and drops the graphic once that returns
// false.
void UiGraphic::start(Fade& f, Color from, Color to, float duration_s, bool unscaled_time) {
  f.from = from;
  f.to = to;
  f.duration = duration_s;
  f.elapsed = 0;
  f.unscaled = unscaled_time;
  f.start_frame = Engine::current().frame();
  f.running = true;
  if (!listed_) {
    listed_ = true;
    Engine::current().system<UiSystem>().track_fade(*this);
  }
}

void UiGraphic::fade_color_to(Color target, float duration_s, bool unscaled_time, bool keep_alpha) {
  const Color rgb_target{target.r, target.g, target.b, tint_.a};
  if (duration_s <= 0) {
    rgb_.running = false;
    tint_.r = target.r;
    tint_.g = target.g;
    tint_.b = target.b;
  } else {
    start(rgb_, tint_, rgb_target, duration_s, unscaled_time);
  }
  // Alpha runs as a fade of its own, so keep_alpha leaves an alpha fade already in progress
  // untouched.
  if (!keep_alpha) fade_alpha_to(target.a, duration_s, unscaled_time);
}

void UiGraphic::fade_alpha_to(float alpha, float duration_s, bool unscaled_time) {
  if (duration_s <= 0) {
    alpha_.running = false;
    tint_.a = alpha;
    return;
  }
  Color to = tint_;
  to.a = alpha;
  start(alpha_, tint_, to, duration_s, unscaled_time);
}

void UiGraphic::set_tint(Color tint) {
  rgb_.running = alpha_.running = false;
  tint_ = tint;
}

Color UiGraphic::displayed_color() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

Rect UiGraphic::screen_rect() const {
  return ui::screen_rect_of(object());
}

float UiGraphic::scale_factor() const {
  return ui::scale_factor_of(object());
}

void UiGraphic::advance(Fade& f, float dt_game, float dt_real, uint64_t frame, Color& out) {
  if (!f.running || frame == f.start_frame) return;
  f.elapsed += f.unscaled ? dt_real : dt_game;
  // The duration is above zero here, since both callers of start handle zero or less themselves.
  const float t = f.elapsed / f.duration;
  out = lerp(f.from, f.to, t);
  if (t >= 1) f.running = false;
}

bool UiGraphic::advance_fades(float dt_game, float dt_real, uint64_t frame) {
  if (active_and_enabled()) {  // held while switched off
    // An idle or just started fade leaves c alone, so seeding it with the tint makes the
    // write-back change nothing.
    Color c = tint_;
    advance(rgb_, dt_game, dt_real, frame, c);
    tint_.r = c.r;
    tint_.g = c.g;
    tint_.b = c.b;
    c = tint_;
    advance(alpha_, dt_game, dt_real, frame, c);
    tint_.a = c.a;
  }
  // Evaluated even while switched off, so a held fade stays listed and resumes later.
  listed_ = fading();
  return listed_;
}

// ---- Image -----------------------------------------------------------------------------------

Sprite* UiImage::shown_sprite() const {
  if (Sprite* s = override_sprite.get()) return s;
  return sprite.get();
}

void UiImage::set_fill_amount(float amount) {
  fill_amount_ = clamp01(amount);
}

Rect UiImage::drawn_rect() const {
  const Rect r = screen_rect();
  const Sprite* s = shown_sprite();
  if (!preserve_aspect || !s || s->rect().size().x <= 0 || s->rect().size().y <= 0) return r;
  const float aspect = s->rect().size().x / s->rect().size().y;
  Vec2 size = r.size();
  // A 2:1 sprite in a 300x100 rect gives 300 / 2 = 150 > 100, so the width shrinks to 200; in
  // 100x100 the height shrinks to 50.
  if (size.x / aspect > size.y) {
    size.x = size.y * aspect;
  } else {
    size.y = size.x / aspect;
  }
  const Vec2 c = r.center();
  return Rect{c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

Rect UiImage::filled_rect() const {
  Rect r = drawn_rect();
  if (fill == FillMethod::Horizontal) {
    const float w = r.w * fill_amount_;
    // Origin 1 keeps the far edge fixed: width 200 at 0.25 leaves w = 50 and moves x by 150.
    if (fill_origin == 1) r.x += r.w - w;
    r.w = w;
  } else if (fill == FillMethod::Vertical) {
    const float h = r.h * fill_amount_;
    if (fill_origin == 1) r.y += r.h - h;
    r.h = h;
  }
  return r;
}

}  // namespace pf
