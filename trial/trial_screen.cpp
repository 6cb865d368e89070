// Screen-texture helpers shared by the trial mode's level object, triggers and result screens.
#include "trial/trial_screen.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/screen_elements.hpp"
#include "trial/guitexscale.hpp"

namespace trial_screen {

// Finds scene objects by name afresh on each call and hands them to the screen-element or tween
// library. No state is kept between calls, so a missing object makes a named helper do nothing, or
// return nullptr or false. Callers that already hold the object use set_shown, fit_children or
// tween_to, which skip the lookup.
pf::ScreenTexture* texture_of(std::string_view name) {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
  return o ? o->get<pf::ScreenTexture>() : nullptr;
}

bool hit(std::string_view name, pf::Vec2 pos) {
  const pf::ScreenTexture* t = texture_of(name);
  return t && t->hit_test(pos);
}

void set_shown(pf::SceneObject& o, bool on) {
  for (pf::ScreenElement* e : o.get_all_in_children<pf::ScreenElement>(true)) e->set_enabled(on);
}

// Elements on "Controls" itself keep their state, because only its children are handed to
// set_shown.
void show_controls(bool on) {
  pf::Ref<pf::SceneObject> controls = pf::SceneObject::find("Controls");
  if (!controls) return;
  for (pf::Transform* child : controls->transform().children()) set_shown(child->object(), on);
}

void place_controls(pf::Vec3 at) {
  if (pf::Ref<pf::SceneObject> controls = pf::SceneObject::find("Controls"))
    controls->transform().set_position(at);
}

// The fit starts from the current inset and overwrites it, so a second call works on the already
// fitted result. Children without a screen texture are skipped, and deeper levels are not visited.
void fit_children(pf::SceneObject* parent) {
  if (!parent) return;
  const float sw = static_cast<float>(pf::input::screen_width());
  for (pf::Transform* child : parent->transform().children())
    if (auto* t = child->object().get<pf::ScreenTexture>())
      t->inset = Guitexscale::fit(t->inset, sw);
}

// The axis name is itself the key of the tween argument, so "y" with -1.5 asks for a move to y =
// -1.5.
void move_anchor(std::string_view name, const char* axis, double to, double time, double delay,
                 const char* ease) {
  if (pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name))
    pf::tween::move_to(*o, {{axis, to}, {"time", time}, {"delay", delay}, {"easetype", ease}});
}

void fade(std::string_view name, double alpha, double time, double delay, const char* ease) {
  if (pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name))
    pf::tween::fade_to(*o,
                       {{"alpha", alpha}, {"time", time}, {"delay", delay}, {"easetype", ease}});
}

void tween_to(pf::SceneObject& o, const char* key, double to, double time, double delay,
              const char* ease) {
  const pf::tween::Args args{{key, to}, {"time", time}, {"delay", delay}, {"easetype", ease}};
  // The string_view makes this a comparison of text; two plain char pointers would compare
  // addresses.
  if (std::string_view(key) == "alpha")
    pf::tween::fade_to(o, args);
  else
    pf::tween::move_to(o, args);
}

}  // namespace trial_screen
