// Guitexscale: the fitting formulas.
#include "trial/guitexscale.hpp"

#include <cmath>

void Guitexscale::buttoncalculations(float buttonwidth, float buttonheight, float pageres,
                                     float minscreen) {
  xval = buttonwidth / buttonheight;
  // A 256 x 128 button in a 1280 x 720 design gives xval 2, xdashval 144, ydashval 5 and zval 10.
  xdashval = buttonwidth * minscreen / pageres;
  ydashval = minscreen / xdashval;
  // Must come last, since it multiplies the xval and ydashval set just above.
  zfun();
}

void Guitexscale::zfun() {
  // The button width cancels out, leaving the page width over the button height: 1280 / 128 = 10
  // in that example.
  zval = xval * ydashval;
}

void Guitexscale::xfun(float buttonwidth, float buttonheight) {
  xval = buttonwidth / buttonheight;
}

void Guitexscale::xdashfun(float buttonwidth, float pageres, float minscreen) {
  xdashval = buttonwidth * minscreen / pageres;
}

void Guitexscale::ydashfun(float minscreen, float xdash) {
  ydashval = minscreen / xdash;
}

pf::Rect Guitexscale::fit(const pf::Rect& inset, float screen_width_px) {
  buttoncalculations(inset.w, inset.h, 1280, 720);
  // With the same button on a screen 1920 px wide this gives 1920 / 5 = 384 by 1920 / 10 = 192.
  pf::Rect out{0, 0, screen_width_px / ydashval, screen_width_px / zval};
  // A zero side sends the ratios through 0/0 or inf*0; the size they stand for is still plain.
  if (!std::isfinite(out.w) || !std::isfinite(out.h))
    out = {0, 0, screen_width_px * inset.w / 1280, screen_width_px * inset.h / 1280};
  return out;
}
