// The menu's daily pages: the login-coin ladder, which comes up at the menu's first frame while
// the day's coins wait to be claimed, and the daily challenge behind the main menu's DAILY
// button.
#pragma once

#include "platform/core/scene_object.hpp"

class Missionselectionpage;

namespace content {

// Builds both pop-ups on `root` (over the pages) and the DAILY button on the main menu page;
// the challenge rides its level through the level selection.
void build_daily_pages(pf::SceneObject& root, pf::SceneObject& main_menu,
                       Missionselectionpage& selection);

}  // namespace content
