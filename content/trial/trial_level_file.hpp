// Trial levels as small text files, content/trial/LEVELN.track, read when the level's scene is
// built, so a track can change without recompiling.
//
// One statement a line; `#` starts a comment; blank lines are skipped; numbers are metres (y up,
// the bike rides toward +x) unless said otherwise:
//   start X Y            where the midpoint of the bike's axles starts (the object "Playerpos")
//   finish X Y           the foot of the finish trigger "LevelComplete_End"
//   ground X,Y X,Y ...   a drivable surface, left to right; each segment becomes a solid piece
//                        at least 2 m thick, its back and front faces vertical (a kicker's lip
//                        is the end of one ground line); several lines make gaps
//   block X Y W H [ANGLE]  a solid box centred at X,Y, ANGLE in degrees counter-clockwise
//   save X Y             a save point (the triggers "Savepoint1" and "savePoint"); a bike that
//                        crashed after it and is replayed from the failed screen starts there
//   booster X Y          a booster: the wheel through it pushes the bike on for a second
//   dynamite X Y         a dynamite stick: a wheel touching it blows the bike up
//   timescale X Y        a volume that sets the time scale back to 1
//   boost X Y            the help level's boost card shows as the bike passes
//   helpfinish X Y       the help level's end: the screen fades out and the help level restarts
//   tyre X Y             a display tyre on a post at the far edge of the track, rolling on the
//                        spot (scenery: nothing meets it)
//   intro X,Y X,Y ...    the intro flight's waypoints (the flying camera's path, 22 m in front
//                        of the track); none: the ride starts at once
//   score N              the level's score, credited by the won screen
//   targettime N         seconds the won screen compares with the time left
//   countdown S          length of the level countdown in seconds
//   music NAME           the generated clip "Sound/NAME" played as the level's music
//   bike NAME            the bike the level is ridden on: TrialBike (the default) or ProBike,
//                        the bike on suspension wheels, driven by the current game's overlay
// A level needs a start, a finish and one ground line; a bad statement is reported with the
// file and line, and the level is not built.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"

namespace content {

struct TrialBlock {
  pf::Vec2 centre;
  pf::Vec2 size;
  float angle_deg = 0;
};

// A trigger placed on the track, its foot at `at`.
struct TrialMark {
  enum class Kind { Booster, Dynamite, TimeScale, BoostCard, HelpFinish };
  Kind kind;
  pf::Vec2 at;
};

struct TrialLevel {
  pf::Vec2 start;
  pf::Vec2 finish;
  std::vector<std::vector<pf::Vec2>> ground;
  std::vector<TrialBlock> blocks;
  std::vector<pf::Vec2> saves;
  std::vector<TrialMark> marks;
  std::vector<pf::Vec2> tyres;  // feet of the display tyres' posts
  std::vector<pf::Vec2> intro;  // the intro flight's waypoints
  int score = 0;
  int targettime = 0;
  float countdown = 0;
  std::string music = "Music0";
  std::string bike = "TrialBike";
};

// Parses a track; on failure nullopt, with error naming the line.
std::optional<TrialLevel> parse_trial_level(std::string_view text, std::string* error);
// The file of the trial level scene `scene` ("LEVEL2" -> content/trial/LEVEL2.track).
std::filesystem::path trial_level_file(std::string_view scene);
// Reads a trial level's file; nullopt (with error set, naming the file) when missing or bad.
std::optional<TrialLevel> load_trial_level(std::string_view scene, std::string* error);

}  // namespace content
