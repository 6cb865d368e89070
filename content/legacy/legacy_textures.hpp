// The older menus' pictures, generated: the carousels' placeholder box, page dots, chapter
// tiles, padlocks and panels, registered as texture assets by path.
#pragma once

namespace content::legacy {

inline constexpr const char* k_dot_texture = "Legacy/Dot";
inline constexpr const char* k_dot_current_texture = "Legacy/DotCurrent";
inline constexpr const char* k_tile_texture = "Legacy/ChapterTile";
inline constexpr const char* k_lock_texture = "Legacy/Lock";
inline constexpr const char* k_panel_texture = "Legacy/Panel";

// Registers "Inventory/BoxBiglThin" and the textures above (once per engine).
void register_textures();

}  // namespace content::legacy
