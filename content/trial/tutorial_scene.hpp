// The level editor's tutorial: the scene "TutorialScene" (the editor's screen with the tutorial's
// cards over the editor's test track, ending on a test ride that leads on to the editor) and the
// scene "Loading", which goes on to the scene the trial mode named.
#pragma once

namespace content {

// Registers "TutorialScene" and "Loading".
void register_tutorial_scenes();

}  // namespace content
