// Screen-texture fitting for menus laid out on a 1280-pixel-wide design: FixItFit fits every
// screen texture below its object once at the first frame (backgrounds, tagged "bg", to the whole
// screen; the rest scaled by screen width / 1280 and centred on their anchor), GUIItils does the
// same arithmetic as statics and fits one element by name (anchored at its lower left), and
// fittext fits the element it sits on through GUIItils.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/screen_elements.hpp"

// The design the insets were laid out for, and the reference size the arithmetic runs through.
inline constexpr float k_fit_page_width = 1280;
inline constexpr float k_fit_min_screen = 480;

class FixItFit : public pf::Copyable<FixItFit> {
 public:
  pf::Ref<pf::SceneObject> verticalslider;
  std::vector<pf::Ref<pf::ScreenTexture>> verticaltextures;
  std::vector<pf::Ref<pf::ScreenTexture>> allscreens;
  float xval = 0, xdashval = 0, ydashval = 0, zval = 0;

  void xfun(float buttonwidth, float buttonheight) { xval = buttonwidth / buttonheight; }
  void xdashfun(float buttonwidth, float pageres, float minscreen) {
    xdashval = buttonwidth * minscreen / pageres;
  }
  void ydashfun(float minscreen, float xdash) { ydashval = minscreen / xdash; }
  void zfun() { zval = xval * ydashval; }
  void buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen);
  // Fits every element of `allscreens` to the screen (insets in pixels).
  void resolutionIndependent();

  void on_start() override;
};

class GUIItils : public pf::Copyable<GUIItils> {
 public:
  static float zval, xval, xdashval, ydashval;
  static float buttonwidth, buttonheight, pageres, minscreen;

  static void xfun(float buttonwidth, float buttonheight) { xval = buttonwidth / buttonheight; }
  static void xdashfun(float buttonwidth, float pageres, float minscreen) {
    xdashval = buttonwidth * minscreen / pageres;
  }
  static void ydashfun(float minscreen, float xdash) { ydashval = minscreen / xdash; }
  static void zfun() { zval = xval * ydashval; }
  // Scales the named object's screen texture by screen width / 1280, its lower left on its
  // anchor; none (with a warning) when there is no such object or it has no screen texture.
  static pf::Ref<pf::ScreenTexture> FindAndFit(std::string_view buttonName);
  // Puts every static back to 0 (a new run).
  static void reset();
};

class fittext : public pf::Copyable<fittext> {
 public:
  pf::Ref<pf::ScreenTexture> aa;
  void on_start() override;
};
