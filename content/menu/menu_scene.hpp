// The menu scene "Menu": main menu, bike page, level selection with 20 level buttons and their
// locks, settings page, the menu music, a fade and the loading screen.
#pragma once

namespace content {

void build_menu_scene();

}  // namespace content
