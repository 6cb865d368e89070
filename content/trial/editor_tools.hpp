// The level editor's tools on the "LevelEditor" scene: a lift piece (Drag2) with its proximity
// probe (snapper) between neighbours tagged "oponents", a move piece (myDrag) carrying the point
// dropper (createcubes), and the ground sampler (PolyGenerator) over the test track. They stand
// behind the ride's track, so the test ride never meets them.
#pragma once

#include <string>

#include "content/trial/trial_level_file.hpp"

namespace content {

// Registers the "Point" marker the dropper leaves.
void register_editor_tools();
// Builds the tools into the scene being built, the sampler over `level`'s ground.
void build_editor_tools(const TrialLevel& level);
// A line on what the tools did: "editor tools: lift piece at y Y, N points dropped" (Y in
// m).
std::string editor_tools_report();

}  // namespace content
