// The first level's control hints.
#include "ride/help.hpp"

#include "menus/missionselectionpage.hpp"
#include "platform/core/log.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_graphics.hpp"

namespace {

// The alpha of everything an object shows: its UI graphics, its renderer's material and the
// sprite renderers of its children.
void clear_alpha(pf::SceneObject& o) {
  for (pf::UiGraphic* g : o.get_all_in_children<pf::UiGraphic>(true)) g->color.a = 0;
  if (auto* r = o.get<pf::Renderer>())
    if (pf::Material* m = r->material()) m->color.a = 0;
  for (pf::SpriteRenderer* s : o.get_all_in_children<pf::SpriteRenderer>(true)) s->color.a = 0;
}

struct HintFade {
  pf::Ref<pf::Transform> Help::*hint;
  float in_after_s, out_after_s;
};

// When each hint fades in and out after the help shows, in the order the player meets them.
constexpr HintFade k_fades[] = {
    {&Help::forwardbtn, 0.2f, 2.0f},
    {&Help::backwardbtn, 2.5f, 4.0f},
    {&Help::leftlean, 4.2f, 5.5f},
    {&Help::rightlean, 5.5f, 6.7f},
};
constexpr float k_fade_s = 0.5f;

}  // namespace

Help::Help() {
  expose("ShowIngameHelp", &Help::ShowIngameHelp);
  expose("FullDeactivate", &Help::FullDeactivate);
}

void Help::on_start() {
  obj = this;
  if (Missionselectionpage::Levelselectedbyuser != 1) {
    object().set_active(false);
    return;
  }
  DeActivate();
  call_later("ShowIngameHelp", k_show_at_s);
  call_later("FullDeactivate", k_hide_at_s);
  helpshown = true;
}

void Help::DeActivate() {
  for (pf::Ref<pf::Transform> Help::*hint :
       {&Help::rightlean, &Help::forwardbtn, &Help::backwardbtn, &Help::leftlean})
    if (pf::Transform* t = (this->*hint).get()) clear_alpha(t->object());
}

void Help::ShowIngameHelp() {
  for (const HintFade& f : k_fades) {
    pf::Transform* t = (this->*f.hint).get();
    if (!t) continue;
    t->object().set_active(true);
    pf::tween::fade_to(t->object(), {{"alpha", 1}, {"time", k_fade_s}, {"delay", f.in_after_s}});
    pf::tween::fade_to(t->object(), {{"alpha", 0}, {"time", k_fade_s}, {"delay", f.out_after_s}});
  }
  pf::log::event("control hints shown");
}
