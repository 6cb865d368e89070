// Resets every shared static of the trial mode.
#include "trial/run_state.hpp"

#include "trial/body_trigger_cs.hpp"
#include "trial/crashsetup.hpp"
#include "trial/finishblast.hpp"
#include "trial/guitexscale.hpp"
#include "trial/introcam.hpp"
#include "trial/levelcomplete.hpp"
#include "trial/leveltarget.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/scalecontrols.hpp"
#include "trial/smooth_follow_cs.hpp"
#include "trial/tire_cam_switch.hpp"
#include "trial/triggercheck.hpp"
#include "trial/tutorial_check.hpp"
#include "trial/wheelalignment.hpp"

namespace trial {

// Puts the trial mode's shared statics back by calling each class's own reset_statics, so the
// start values stay beside the members they belong to. A new static has to be added to its class's
// reset, and a class that gains its first one needs a call here, or its value carries over into
// the next run.
void reset_run_state() {
  Motorcycle_Controller::reset_statics();
  Leveltarget::reset_statics();
  Guitexscale::reset_statics();
  triggercheck::reset_statics();
  Finishblast::reset_statics();
  Introcam::reset_statics();
  TutorialCheck::reset_statics();
  BodyTriggerCs::reset_statics();
  tireCamSwitch::reset_statics();
  Crashsetup::reset_statics();
  SmoothFollowCs::reset_statics();
  wheelalignment::reset_statics();
  Levelcomplete::reset_statics();
  checkController::reset_statics();
}

}  // namespace trial
