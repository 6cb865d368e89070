// The start-up scene (build index 0): the kept service object (which loads the menu after 4 s),
// the splash, the title and the loading overlay that stays for the whole run.
#pragma once

namespace content {

void build_start_scene();

}  // namespace content
