// The theme scenes that hold the levels: "THEME3" (odd levels) builds the layout of the level
// being played, with its controller, pages, effects and the bike at the start.
#pragma once

#include <string>

namespace content {

// Registers the theme scenes and the effect templates they use.
void register_theme_scenes();
// True when level `number` has a layout file that reads.
bool level_has_layout(int number, std::string* error = nullptr);

}  // namespace content
