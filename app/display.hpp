// How bikegame shows the game: headless with screenshots at chosen game times, or in a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/desktop_input.hpp"

namespace pf {
class Engine;
}

namespace app {

// Set by --screenshot (repeatable), --size, --window and --record.
struct DisplayOptions {
  std::vector<std::string> screenshots;  // each "FILE.png@T", T in game seconds
  std::string size = "1280x720";         // picture and window size, pixels
  bool window = false;
  std::string record;          // with the window: where the ride played by hand is written
  pf::KeyTargets key_targets;  // the touch target each key holds in the window
  // Headless without --seconds or screenshots: true while the run has nothing left to show
  // (a level that has ended and a script with nothing left to play); once it has held for
  // k_after_end_s of game time the run ends. Empty: the run lasts its full length.
  std::function<bool()> over;
};

// How long a headless run goes on after it is over (game seconds): the pages, the coins paid
// and the last lines of the level's end are still printed.
constexpr double k_after_end_s = 2;

// Checks the options and makes the engine's screen the chosen size; call before the first scene
// loads. False with a message in error for a bad option.
bool prepare_display(pf::Engine& engine, const DisplayOptions& options, std::string* error);

// Plays the loaded scene: in the window until it closes (or for `seconds` of real time when
// given), else headless for `seconds` of real time. Headless with screenshots and no --seconds,
// the run ends once the last screenshot is taken; with neither, also k_after_end_s of game time
// after `over` starts to hold. With --record, the window's presses are
// written as an input script when it closes. False when something asked for was not delivered:
// a screenshot not written or never reached, a recording not written, or a window that would
// not open.
bool run_display(pf::Engine& engine, const DisplayOptions& options, double seconds,
                 bool seconds_given);

}  // namespace app
