// Screen-texture fitting: sizes follow the screen width, so elements keep their share of it
// and their aspect ratio.
#include "legacy/fix_it_fit.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"

// Scales screen textures from a 1280-wide design to the real screen width, keeping their
// proportions. Both fitting classes run the same steps, one with its own fields for a whole tree
// and one with these statics for a single named element. The statics are scratch values that each
// fit overwrites; the lasting result is the element's inset.
float GUIItils::zval = 0, GUIItils::xval = 0, GUIItils::xdashval = 0, GUIItils::ydashval = 0;
float GUIItils::buttonwidth = 0, GUIItils::buttonheight = 0, GUIItils::pageres = 0,
      GUIItils::minscreen = 0;

// `minscreen` cancels out: ydashval ends as pageres / buttonwidth and zval as pageres /
// buttonheight. A 320 by 160 element with 1280 and 480 gives xval 2, xdashval 120, ydashval 4 and
// zval 8. Both sizes are divisors, so neither may be 0.
void FixItFit::buttoncalculations(float buttonwidth, float buttonheight, float pageres,
                                  float minscreen) {
  xval = buttonwidth / buttonheight;
  xdashval = buttonwidth * minscreen / pageres;
  ydashval = minscreen / xdashval;
  zval = ydashval * xval;
}

void FixItFit::resolutionIndependent() {
  const int sw = pf::input::screen_width();
  const int sh = pf::input::screen_height();
  const float w = static_cast<float>(sw);
  for (const pf::Ref<pf::ScreenTexture>& e : allscreens) {
    if (!e) continue;
    if (e->object().tag() == "bg") {
      // Integer halves keep the corner on whole pixels: a width of 1281 starts at -640.
      e->inset = {static_cast<float>(-(sw / 2)), static_cast<float>(-(sh / 2)), w,
                  static_cast<float>(sh)};
      continue;
    }
    // The current inset is taken as the design size, so fitting twice scales twice: on a 1920
    // screen a width of 320 becomes 480, then 720.
    buttoncalculations(e->inset.w, e->inset.h, k_fit_page_width, k_fit_min_screen);
    e->inset = {(w / ydashval) * -0.5f, (w / zval) * -0.5f, w / ydashval, w / zval};
  }
}

void FixItFit::on_start() {
  // Both lists are emptied before being refilled, so a restart does not enter an element twice.
  verticaltextures.clear();
  if (verticalslider)
    for (pf::ScreenTexture* t : verticalslider->get_all_in_children<pf::ScreenTexture>())
      verticaltextures.emplace_back(t);
  allscreens.clear();
  for (pf::ScreenTexture* t : object().get_all_in_children<pf::ScreenTexture>())
    allscreens.emplace_back(t);
  resolutionIndependent();
}

pf::Ref<pf::ScreenTexture> GUIItils::FindAndFit(std::string_view buttonName) {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::find(buttonName);
  pf::ScreenTexture* e = o ? o->get<pf::ScreenTexture>() : nullptr;
  if (!e) {
    pf::log::warn("fit: no screen texture \"" + std::string(buttonName) + "\"");
    return {};
  }
  const float w = static_cast<float>(pf::input::screen_width());
  xval = e->inset.w / e->inset.h;
  xdashval = e->inset.w * k_fit_min_screen / k_fit_page_width;
  ydashval = k_fit_min_screen / xdashval;
  zfun();
  e->inset = {0, 0, w / ydashval, w / zval};
  return pf::Ref<pf::ScreenTexture>(e);
}

void GUIItils::reset() {
  zval = xval = xdashval = ydashval = 0;
  buttonwidth = buttonheight = pageres = minscreen = 0;
}

void fittext::on_start() {
  pf::SceneObject& o = object();
  // The parent's name keeps same-named texts of different bars apart for the lookup by name.
  if (pf::SceneObject* parent = o.parent(); parent && parent->name() != "NewLevelComplete")
    o.set_name(o.name() + "a_" + parent->name());
  // Looks the object up under its new name, so the renaming must come first: "Score" below "Bar"
  // is found as "Scorea_Bar".
  aa = GUIItils::FindAndFit(o.name());
}
