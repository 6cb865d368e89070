// The day countdown: one frame's game time off the seconds, minutes and hours carried by hand.
#include "legacy/timers.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"

pf::Ref<pf::ScreenText> timers::displaytimer;

void timers::on_create() {
  pf::SceneObject::keep_across_loads(object());
}

void timers::on_start() {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::find("CountDowntimer");
  displaytimer = pf::Ref<pf::ScreenText>(o ? o->get<pf::ScreenText>() : nullptr);
  if (displaytimer) {
    displaytimer->font_size = pf::input::screen_width() / 60;
  } else {
    pf::log::warn("countdown: no screen text \"CountDowntimer\"");
  }
  text = pf::Ref<pf::WorldText>(object().get<pf::WorldText>());
  sec = 60;
  min = 59;
  hou = 23;
}

void timers::on_frame() {
  if (!startime) return;
  sec -= pf::time::delta();
  // Below 1 rather than within [0, 1): one long frame may carry the seconds past 0.
  if (sec < 1) {
    sec = 60;
    --min;
  }
  if (min == 0) {
    min = 60;
    --hou;
  }
  timedis = std::to_string(hou) + ":" + std::to_string(min) + ":" +
            std::to_string(static_cast<int>(std::floor(sec)));
  if (displaytimer) displaytimer->text = timedis;
  pf::log::debug(timedis + "   timedis");
}
