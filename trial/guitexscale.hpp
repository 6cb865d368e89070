// Guitexscale: the size calculator that fits the trial mode's screen textures, designed for
// 1280x720, to the screen. Results land in the statics, which the caller reads at once.
#pragma once

#include "platform/math/rect.hpp"

class Guitexscale {
 public:
  inline static float xval = 0;
  inline static float xdashval = 0;
  inline static float ydashval = 0;
  inline static float zval = 0;

  // Sizes in pixels of the design (pageres wide, minscreen the short side).
  static void buttoncalculations(float buttonwidth, float buttonheight, float pageres,
                                 float minscreen);
  static void zfun();
  static void xfun(float buttonwidth, float buttonheight);
  static void xdashfun(float buttonwidth, float pageres, float minscreen);
  static void ydashfun(float minscreen, float xdashval);

  // The fitting rule: an inset of w x h design pixels becomes (0, 0, Sw * w / 1280,
  // Sw * h / 1280) on a screen Sw pixels wide. It scales whatever it is given, so fitting a
  // fitted inset scales it again. A zero w or h still gives that plain size (the ratios alone
  // would make it non-finite).
  static pf::Rect fit(const pf::Rect& inset, float screen_width_px);

  static void reset_statics() { xval = xdashval = ydashval = zval = 0; }
};
