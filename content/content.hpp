// The game's content: every scene and resource template, registered by name.
#pragma once

#include <string>

namespace content {

// Registers the scenes (in build-index order) and resource templates on the current engine.
void register_all();
// The scene a run starts in when none is named.
const char* default_scene();
// Prints the run's closing lines (called once when a run ends).
void report_end();
// Chooses level `number` for play, as the level selection does, builds the kept service object
// as the start-up scene would, and returns the scene that holds the level; empty (with error
// set) when the level has no layout.
std::string choose_level(int number, std::string* error);

}  // namespace content
