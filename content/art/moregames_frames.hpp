// The four frames of the older menus' more-games slide show, painted in code and registered as
// the textures "Moregamestex/M1" to "Moregamestex/M4": one promoted game each.
#pragma once

namespace content::art {

void register_moregames_frames();

}  // namespace content::art
