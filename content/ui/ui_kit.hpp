// Building blocks for the game's pages: canvases, panels, labels and buttons on the UI canvas
// (720 units tall and as wide as the screen's shape makes it, scaled uniformly to the screen), and
// the clips pages play on "Setin" and "Setout".
#pragma once

#include <string>

#include "menus/loading.hpp"
#include "menus/tween_effects.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/text_align.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"

namespace content::ui {

inline constexpr pf::Color k_page_colour{0.08f, 0.1f, 0.16f, 0.92f};
inline constexpr pf::Color k_button_colour{0.95f, 0.6f, 0.1f, 1};
inline constexpr pf::Color k_text_colour{1, 1, 1, 1};
inline constexpr pf::Vec2 k_centre{0.5f, 0.5f};
// Pop-ups: the screen dimmed behind, the panel, titles and the quieter buttons.
inline constexpr pf::Color k_dim_colour{0, 0, 0, 0.6f};
inline constexpr pf::Color k_panel_colour{0.12f, 0.16f, 0.26f, 0.97f};
inline constexpr pf::Color k_gold_colour{0.98f, 0.84f, 0.2f, 1};
inline constexpr pf::Color k_grey_colour{0.45f, 0.45f, 0.5f, 1};

// Registers the page clips (call once per engine).
void register_clips();

pf::SceneObject& canvas(const std::string& name, int sort_order);
// A full-screen page with a background, switched on or off as given.
pf::SceneObject& page(const std::string& name, pf::SceneObject& parent, pf::Color colour,
                      bool active);
// An animator whose "Setin" slides its page in and "Setout" slides it out, half a second each.
pf::Animator& page_animator(pf::SceneObject& page);
pf::UiText& label(const std::string& name, pf::SceneObject& parent, pf::Vec2 anchor, pf::Vec2 size,
                  pf::Vec2 position, const std::string& text, float font_size,
                  pf::TextAlign align = pf::TextAlign::MiddleCenter);
pf::UiImage& image(const std::string& name, pf::SceneObject& parent, pf::Vec2 anchor, pf::Vec2 size,
                   pf::Vec2 position, pf::Color colour);
// A button with a text on it.
pf::UiButton& button(const std::string& name, pf::SceneObject& parent, pf::Vec2 anchor,
                     pf::Vec2 size, pf::Vec2 position, const std::string& text,
                     pf::Color colour = k_button_colour);

// A full-screen dimmed pop-up, on or off as given, with its centred panel of `size` (set in
// `panel`) and a gold title near the panel's top.
pf::SceneObject& titled_popup(const std::string& name, pf::SceneObject& parent,
                              const std::string& title, pf::Vec2 size, bool active,
                              pf::SceneObject*& panel);

// Effects that play each time their object is switched on: a slide in from one side (canvas
// units: the whole screen away), and a fade of a page's background up to `alpha`.
void slide_in(pf::SceneObject& o, eMOVE_MODE from, float delay_s = 0);
void fade_in(pf::SceneObject& page, float alpha);

// The frame-rate label in the top left corner, on a canvas of its own over everything; built
// only when the run shows it (--fps).
void fps_corner();

// A full-screen loading screen: a LoadingPage with its progress bar and percentage text.
LoadingPage& loading_screen(const std::string& name, pf::SceneObject& parent);

// Wires a button to a method of a component; a component that is gone is not called.
template <class C>
void on_click(pf::UiButton& b, C& target, void (C::*method)()) {
  pf::Ref<C> ref(&target);
  b.clicked.subscribe([ref, method] {
    if (C* t = ref.get()) (t->*method)();
  });
}

}  // namespace content::ui
