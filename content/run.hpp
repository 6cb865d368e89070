// Starting a run: the one way bikegame, the tests and the benchmarks set a game going.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/input/input_script.hpp"

namespace pf {
class Engine;
}

namespace content {

struct RunOptions {
  int level = 0;      // play level N at once, as if picked on the level selection; 0 for none
  int bike = 0;       // the bike index (0-based) ridden, as if left on the bike page
  std::string scene;  // the scene to start in when no level is given; empty for the default
  std::optional<pf::InputScript> script;  // input played by real time from the start
  std::string hold;                       // a target pressed as soon as it exists, and kept
  bool no_ads = false;                    // no interstitials and no banners
  bool fps = false;                       // the frame-rate label in the menu and the levels
  // The app's simulated ad networks (they fill and end videos on real-time timers); otherwise
  // nothing is ready until a test says so.
  bool app_networks = false;
};

// The physics a scripted ride depends on, as the stamp line a solution script carries:
// "# physics: step 0.02 iterations 8/3 3d 10" (the step in s, the 2D velocity/position solver
// iterations, the 3D solver iterations).
std::string physics_stamp();

// Reads an input script for a run. A script stamped with other physics than this build runs
// (it was made for other physics, so it would ride differently) is refused with both stamps
// named; an unstamped script plays as it is.
std::optional<pf::InputScript> load_script(const std::filesystem::path& file, std::string* error);

// Puts every subsystem's run state back to a first run's values (ride/, menus/, services/ and
// the chosen level). start_run calls it; so do tests that build their own scenes.
void reset_run_state();

// Starts a run on `engine`, a fresh engine with no content yet: resets the run state, registers
// the scenes and templates (with the game's one target resolver: UI element names first, then
// touch targets), chooses the level (building the kept service object at once, as the start-up
// scene would), queues the input and loads the first scene (it is built at
// the end of the next frame). False, with error set, for a level without a layout or an unknown
// scene.
bool start_run(pf::Engine& engine, const RunOptions& options, std::string* error);

// Whether the run shows the frame-rate label (RunOptions::fps).
bool fps_shown();

// The level the run was started in; 0 when it started in a scene.
int run_level();

// Whether the level being played has ended, completed or failed (a failed level that is
// continued has not ended any more).
bool level_ended();

// Prints the run's closing lines (called once when a run ends): the level's result and the
// stored coins, or where the demonstration rig ended up.
void report_end();

}  // namespace content
