// The start scene (build index 0): the splash, the title and the loading overlay that stays for
// the whole run; it goes on to the menu after 4 s.
#pragma once

namespace content {

void build_start_scene();

}  // namespace content
