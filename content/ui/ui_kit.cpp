// The page building blocks.
#include "content/ui/ui_kit.hpp"

#include "content/art/icons.hpp"

#include "content/run.hpp"
#include "menus/fps_display.hpp"
#include "menus/tween_effects.hpp"
#include "platform/core/resources.hpp"
#include "platform/ui/animation.hpp"

namespace content::ui {

// Assembles page pieces as scene objects under a given parent. The small builders create a child,
// place it with a UiRect and put a graphic on it; the larger ones call the small ones and add
// behaviour on top. Builders hand back the object or component they made, so the caller can go on
// setting it up. The clips and the animators are tied together by name only: a page animates once
// the clips are registered and its animator receives "Setin" or "Setout".
void register_clips() {
  // Both clips are added together, so finding the first one means a repeated call has nothing left
  // to add.
  if (pf::res::exists("Clips/PageIn")) return;
  // Keys are pairs of seconds and value: the page starts 1280 units to the right and transparent,
  // and is in place and opaque after 0.5 s. The second clip carries on leftwards to -1280, so a
  // page leaves on the side opposite to where it came in.
  pf::add_clip(
      pf::AnimationClip("Clips/PageIn", {{pf::ClipProperty::OffsetX, {{0, 1280}, {0.5f, 0}}},
                                         {pf::ClipProperty::Alpha, {{0, 0}, {0.5f, 1}}}}));
  pf::add_clip(
      pf::AnimationClip("Clips/PageOut", {{pf::ClipProperty::OffsetX, {{0, 0}, {0.5f, -1280}}},
                                          {pf::ClipProperty::Alpha, {{0, 1}, {0.5f, 0}}}}));
}

pf::SceneObject& canvas(const std::string& name, int sort_order) {
  pf::SceneObject& c = *pf::SceneObject::create(name);
  c.add<pf::UiCanvas>().sort_order = sort_order;
  return c;
}

pf::SceneObject& page(const std::string& name, pf::SceneObject& parent, pf::Color colour,
                      bool active) {
  pf::SceneObject& p = *pf::SceneObject::create(name, &parent.transform());
  p.add<pf::UiRect>().set_stretch({0, 0}, {1, 1});
  p.add<pf::UiImage>().color = colour;
  p.set_active(active);
  return p;
}

pf::Animator& page_animator(pf::SceneObject& page) {
  auto& a = page.add<pf::Animator>();
  a.trigger_clips = {{"Setin", "Clips/PageIn"}, {"Setout", "Clips/PageOut"}};
  return a;
}

pf::UiText& label(const std::string& name, pf::SceneObject& parent, pf::Vec2 anchor, pf::Vec2 size,
                  pf::Vec2 position, const std::string& text, float font_size,
                  pf::TextAlign align) {
  pf::SceneObject& o = *pf::SceneObject::create(name, &parent.transform());
  o.add<pf::UiRect>().set_fixed(anchor, size, position);
  auto& t = o.add<pf::UiText>();
  t.text = text;
  t.font_size = font_size;
  t.align = align;
  t.color = k_text_colour;
  // A button's label covers the whole face; as a raycast target it would take the presses meant
  // for the button.
  t.raycast_target = false;
  return t;
}

pf::UiImage& image(const std::string& name, pf::SceneObject& parent, pf::Vec2 anchor, pf::Vec2 size,
                   pf::Vec2 position, pf::Color colour) {
  pf::SceneObject& o = *pf::SceneObject::create(name, &parent.transform());
  o.add<pf::UiRect>().set_fixed(anchor, size, position);
  auto& i = o.add<pf::UiImage>();
  i.color = colour;
  return i;
}

pf::UiButton& button(const std::string& name, pf::SceneObject& parent, pf::Vec2 anchor,
                     pf::Vec2 size, pf::Vec2 position, const std::string& text, pf::Color colour) {
  // The face image and the button share one object, so the pressed sprite and the punch act on the
  // graphic that the label hangs from.
  pf::UiImage& face = image(name, parent, anchor, size, position, colour);
  face.sprite = art::sprite_of(art::button_face(false));
  auto& b = face.object().add<pf::UiButton>();
  b.pressed_sprite = art::sprite_of(art::button_face(true));
  face.object().add<Buttoneffect>();  // punches on press; the handlers play the click
  // The text height follows the button: 80 units tall gives a font size of 36.
  label(name + "Label", face.object(), {0.5f, 0.5f}, size, {}, text, size.y * 0.45f);
  return b;
}

void fps_corner() {
  if (!fps_shown()) return;
  pf::SceneObject& c = canvas("FpsCanvas", 100);
  // The 320 by 36 box is centred 170 right of and 24 below the corner, which leaves margins of 10
  // and 6 units.
  pf::UiText& t =
      label("FPSLabel", c, {0, 1}, {320, 36}, {170, -24}, "", 24, pf::TextAlign::MiddleLeft);
  t.raycast_target = false;
  t.object().add<FPSDisplay>().Fpstxtt = &t;
}

LoadingPage& loading_screen(const std::string& name, pf::SceneObject& parent) {
  pf::SceneObject& screen = page(name, parent, {0.02f, 0.03f, 0.06f, 1}, true);
  auto& lp = screen.add<LoadingPage>();
  label(name + "Title", screen, k_centre, {800, 80}, {0, 60}, "LOADING", 56);
  image(name + "Track", screen, k_centre, {700, 24}, {0, -40}, {0.2f, 0.2f, 0.25f, 1});
  // Same size and position as the track, so the filled part covers it exactly; the fill starts at
  // 0 and the track shows through until progress is set.
  pf::UiImage& bar = image(name + "Bar", screen, k_centre, {700, 24}, {0, -40}, k_button_colour);
  bar.fill = pf::FillMethod::Horizontal;
  bar.set_fill_amount(0);
  lp._ProgressBarSlider = &bar;
  lp._Loadingnumbertext = &label(name + "Number", screen, k_centre, {400, 50}, {0, -100}, "", 32);
  return lp;
}

pf::SceneObject& titled_popup(const std::string& name, pf::SceneObject& parent,
                              const std::string& title, pf::Vec2 size, bool active,
                              pf::SceneObject*& panel) {
  pf::SceneObject& root = page(name, parent, k_dim_colour, active);
  // The panel and title carry the same names in every pop-up, so a lookup by those names alone
  // cannot tell two pop-ups apart; use `panel` or go through the root.
  panel = &image("PopUp", root, k_centre, size, {}, k_panel_colour).object();
  // Leaves 20 units free on each side: a panel 600 wide gets a title box of 560.
  label("Title", *panel, {0.5f, 0.87f}, {size.x - 40, 60}, {}, title, 46).color = k_gold_colour;
  return root;
}

void slide_in(pf::SceneObject& o, eMOVE_MODE from, float delay_s) {
  auto& slide = o.add<MoveTweenAnim>();
  slide._moveMode = from;
  slide.moveDelay = delay_s;
  // This easing overshoots the target slightly before it settles.
  slide.tweenType = "easeOutBack";
}

void fade_in(pf::SceneObject& page, float alpha) {
  auto& fade = page.add<FadeEffectHandler>();
  fade.fadeAmount = alpha;
  fade.fadeTime = 0.3f;
}

}  // namespace content::ui
