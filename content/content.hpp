// The game's content: every scene and resource template, registered by name.
#pragma once

namespace content {

// Registers the scenes (in build-index order) and resource templates on the current engine.
void register_all();
// The scene a run starts in when none is named.
const char* default_scene();

}  // namespace content
