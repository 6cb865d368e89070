// The level editor's test ride: the scene "LevelEditor" rides the track being built
// (content/trial/LevelEditor.track) on the trial bike, and at its end brings up the result and
// publish screen with the camera circling the finished level. Back in the editor the test ride
// starts again.
#pragma once

#include <string>

namespace content {

// Registers the scene "LevelEditor" and the result screen's textures ("Publish/...",
// "Leveleditortexture/...").
void register_level_editor_scene();
// True while the active scene is the editor's test ride.
bool editor_test_ride_active();
// The closing lines of an editor run: what the editor's tools did, "editor test ride: complete"
// (or "unfinished") and the result screen's total.
std::string editor_report();

}  // namespace content
