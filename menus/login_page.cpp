// The sign-in page's entry animation.
#include "menus/login_page.hpp"

#include "platform/tween/tween.hpp"

void logInPage_ZK::on_enable() {
  for (const pf::Ref<pf::SceneObject>& o : objectsType1) {
    if (!o) continue;
    pf::tween::stop(*o);
    // An object standing at y 300 with val 1000 starts at 1300 and moves back to 300.
    pf::tween::move_from(*o, {{"y", o->transform().position().y + val}, {"time", 1.5}});
  }
  for (std::size_t i = 0; i < objectsType2.size(); ++i) {
    if (!objectsType2[i]) continue;
    pf::tween::stop(*objectsType2[i]);
    // The delay follows the list index: entry 2 waits 0.9 s and is fully grown at 1.9 s. An unset
    // entry still uses up its 0.2 s turn.
    pf::tween::scale_from(
        *objectsType2[i],
        {{"scale", 0}, {"time", 1}, {"delay", 0.5 + 0.2 * static_cast<double>(i)}});
  }
  for (const pf::Ref<pf::SceneObject>& o : objectsType3) {
    if (!o) continue;
    pf::tween::stop(*o);
    pf::tween::fade_from(*o, {{"alpha", 0}, {"time", 1}});
  }
}

void logInPage_ZK::Open() {
  object().set_active(true);
}

void logInPage_ZK::Close() {
  object().set_active(false);
}
