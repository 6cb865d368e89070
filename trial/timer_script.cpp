// TimerScript: the countdown restart of the user-level scene.
#include "trial/timer_script.hpp"

#include "platform/core/scene.hpp"
#include "trial/body_trigger_cs.hpp"

void TimerScript::on_start() {
  if (pf::scene::active().name == "LEVEL_USERS") Leveltarget::ResetTimer();
  BodyTriggerCs::UserCreatedLevelComple = false;
}
