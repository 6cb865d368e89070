// The older mode's user-level pages: the scene "LEVEL_USERS" with the tiles of levels made by
// players and the page that sets up a new level's track length and theme.
#pragma once

namespace content::legacy {

// Registers "LEVEL_USERS".
void register_user_levels_scene();

}  // namespace content::legacy
