// One reset for every static of the older mode's menus.
#include "legacy/run_state.hpp"

#include "legacy/chapterselection.hpp"
#include "legacy/drag2.hpp"
#include "legacy/fix_it_fit.hpp"
#include "legacy/snapper.hpp"
#include "legacy/swipe_control_xy.hpp"
#include "legacy/timers.hpp"
#include "legacy/tutorialhelp.hpp"
#include "legacy/user_levels.hpp"

namespace legacy {

// Restores shared statics one by one, by direct assignment or through their owner's own reset
// function.
void reset_run_state() {
  SwipeControlXY::canClickable = false;
  Chapterselection::locks = Chapterselection::k_initial_locks;
  GUIItils::reset();
  timers::displaytimer = {};
  Drag2::dragStops = false;
  snapper::iammoving = {};
  // snapper::on_start only appends, so without this the probe points of an earlier run would stay
  // listed.
  snapper::allOthers.clear();
  Tutorialhelp::reset_statics();
  Tile::reset_statics();
}

}  // namespace legacy
