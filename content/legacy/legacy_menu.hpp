// The older mode's menu scene "LegacyMenu": the chapter page with its 16 icons and locks, the
// horizontal and vertical picture carousels with their page dots, two pages swiped sideways,
// the legacy buttons and the day countdown. And "BikeTestingScene", which its helmet trigger
// opens: the bike standing on flat ground.
#pragma once

namespace content::legacy {

inline constexpr const char* k_legacy_menu_scene = "LegacyMenu";

// Registers both scenes and their textures.
void register_legacy_scenes();

void build_legacy_menu();
void build_bike_testing_scene();

}  // namespace content::legacy
