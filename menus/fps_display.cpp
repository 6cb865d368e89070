// The frame-rate label.
#include "menus/fps_display.hpp"

#include <cstdio>

#include "platform/core/time.hpp"

void FPSDisplay::on_frame() {
  // Starting from 0, a first frame of 0.02 s gives only 0.002 s, so the label opens at 500 fps and
  // eases towards 50 over later frames.
  deltaTime = deltaTime + (pf::time::unscaled_delta() - deltaTime) * 0.1f;
  msec = deltaTime * 1000;
  fps = deltaTime > 0 ? 1 / deltaTime : 0;
  if (Fpstxtt) Fpstxtt->text = Label(msec, fps);
}

std::string FPSDisplay::Label(float msec, float fps) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(msec),
                static_cast<double>(fps));
  return text;
}
