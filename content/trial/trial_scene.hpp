// The trial levels: scenes "LEVEL1" (the help level) to "LEVEL6", each built from its track file
// with the level object, the on-screen controls, the pause menu, the failed screen and a chase
// view.
#pragma once

#include <string>

#include "content/trial/trial_level_file.hpp"
#include "platform/render/desktop_input.hpp"

namespace content {

inline constexpr int k_trial_level_count = 7;

// Registers the trial bike, its effects and the scenes "LEVEL1" to "LEVEL6".
void register_trial_scenes();
// Builds a trial level scene named `scene` from `level` into the scene being built (tests build
// their own tracks this way).
void build_trial_level(const std::string& scene, const TrialLevel& level);
// True for the name of a trial level scene ("LEVEL1" to "LEVEL6").
bool is_trial_scene(std::string_view name);
// The window's keys on a trial level: Up and Space throttle, Down brake, Left lean back, Right
// lean forward, each holding its on-screen button.
pf::KeyTargets trial_keys();
// True when the active scene is a trial level.
bool trial_level_active();
// The closing lines of a trial run: "trial LEVELn: finished|crashed|unfinished" and the score.
std::string trial_report();

}  // namespace content
