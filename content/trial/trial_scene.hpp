// The trial levels: scenes "LEVEL1" (the help level) to "LEVEL6", each built from its track file
// with the level object, the on-screen controls, the pause menu, the failed screen and a chase
// view.
#pragma once

#include <string>

#include "content/trial/trial_level_file.hpp"

namespace content {

inline constexpr int k_trial_level_count = 6;

// Registers the trial bike, its effects and the scenes "LEVEL1" to "LEVEL6".
void register_trial_scenes();
// Builds a trial level scene named `scene` from `level` into the scene being built (tests build
// their own tracks this way).
void build_trial_level(const std::string& scene, const TrialLevel& level);
// True when the active scene is a trial level.
bool trial_level_active();
// The closing lines of a trial run: "trial LEVELn: finished|crashed|unfinished" and the score.
std::string trial_report();

}  // namespace content
