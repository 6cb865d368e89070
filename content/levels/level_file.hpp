// Level layouts as small text files in content/levels/, read when a theme scene is built, so a
// level can change without recompiling.
//
// One statement a line; `#` starts a comment; numbers are metres (y up):
//   start X Y            where the midpoint of the bike's axles starts
//   finish X Y           the foot of the finish line
//   ground X,Y X,Y ...   a ground line, left to right; several lines make separate pieces
//                        (a statement may go on over lines that start with `+`)
//   box X Y W H [ANGLE]  a static block centred at X,Y, ANGLE in degrees counter-clockwise
//   plank X Y W H        a block that turns into a 3D piece when a crash hits it
//   water X Y W H        a pool (a trigger area) that a rider falling in crashes in
//   chain X Y N          N links hanging from an anchor at X,Y that break when bent too far
//   solid X,Y X,Y X,Y .. a closed block of any outline (three points or more, either way
//                        round), for mounds to ride over, floating ledges and rock ceilings
//   star X Y             a star, taken by the bike's body passing through X,Y
//   pickup X Y           a pick-up (with a floating text), taken by the rider's head or the
//                        bike's star collider
//   bomb X Y             a bomb lying at X,Y that blows the bike up under either wheel
//   savepoint X Y        a save point; X,Y is where a continued ride starts (like `start`)
//   view X Y W H MODE    a camera volume centred at X,Y: MODE Longview2 (long view),
//                        Longview3 (front view) or Normalview
// The opponent and the track's moving pieces (W H give each piece's or volume's size):
//   opponent X Y         where the midpoint of the opponent's axles starts
//   ai X Y W H FLAG ..   a volume that steers the opponent: FLAGs are forward, back, leanright,
//                        leanleft (its control flags), upright, push (2000 N along the bike) and
//                        speed (x speed 10 m/s)
//   booster X Y W H      a volume that boosts the player's bike, with a strip on the ground
//   flame X Y W H        a volume that fires a flame (with its sound) above itself
//   dynamic KIND X Y W H a volume the player's bike fires as it passes: KIND is sphere (a ball
//                        above drops), pathbreak (the path under it breaks), jump, heavyjump,
//                        sidefall, fallaside (a slab beside it tips), enable (a sign appears),
//                        blast (barrels blow up), circle or circleend (a half loop closes, opens)
//   Pieces a start trigger sets going when the player's front wheel enters it at TX,TY:
//   drop X Y W H N at TX,TY            N boxes W x H stacked from X,Y, dropped after 0.5 s
//   pushblock X Y W H at TX,TY         a block that pushes itself along the floor under it
//   hop X Y W H TO_X,TO_Y HOPS at TX,TY  a platform that hops to a point, HOPS passes at most
//   rotator X Y W H ANGLE TIME at TX,TY  a piece that turns to ANGLE degrees in TIME s
//   slide X Y W H AXIS VALUE TIME at TX,TY  a piece that slides along x or y to VALUE
//   bounce X Y W H at TX,TY            a pad that bounces the player's bike
//   lift X Y W H SPEED X,Y .. [loop] [at TX,TY]  a platform along waypoints at SPEED m/s (it
//                        runs from the start without a trigger)
//   fallingcube X Y W H  a block that falls away a moment after a wheel touches it
//   bridge X Y W H       a plank that drops after a rear wheel rolls off it (the trial's tag)
//   wall X Y W H         a wall that blows apart when a front wheel enters it (the trial's tag,
//                        or the Space debug key)
//   sparks X Y W H       a block that throws sparks from its corners when something hits it
//   path X Y W H TIME X,Y .. at TX,TY  a platform that runs along the points (a path from its
//                        start) in TIME s
//   animate X Y W H      a volume that raises a barrier arm above it as the bike's body enters
//   release X Y W H N at TX,TY  N boxes stacked from X,Y, held until the bike's body enters a
//                        volume at TX,TY
//   reset X Y W H        a volume named "Reset": a falling block that drops into it goes back to
//                        where it stood
//   fallingobject X Y W H N  a block with N boxes on it that tumble off when a wheel of the
//                        trial's bike hits it
// Endless movers (no trigger: they move from the level's start; ANGLE in degrees, SPEED of a
// to-and-fro in radians per second, TIME in s per leg). Ridden on: pingpong, rocker, boat; the
// rest is scenery behind the track:
//   pendulum X Y W H ANGLE SPEED   a weight W wide on a rod H long, hung from X,Y, swinging
//                        ANGLE either side
//   pingpong X Y W H DX,DY SPEED   a platform sliding from X,Y to X+DX,Y+DY and back
//   rocker X Y W H ANGLE SPEED     a plank rocking ANGLE either side about its middle
//   sway turn|move X Y W H VALUE TIME  a board turning VALUE degrees, or moving VALUE m up,
//                        and back
//   ropejar X Y W H TIME           a jar W wide on a rope H long from X,Y, swinging 80 degrees
//                        either side
//   weight X Y W H FROM_X TO_X TIME  a block sliding between two x, resting at FROM_X first
//   spinner X Y W H TURNS TIME     blades turning TURNS turns in TIME s
//   swingarm X Y W H ANGLE TIME    an arm from its left end swinging to ANGLE and to −ANGLE
//   bob X Y W H HEIGHT TIME        a buoy rising HEIGHT m and back
//   turner X Y W H DEGREES         a star turning DEGREES a frame
//   tumbler X Y W H DX DY DZ       a cube tumbling by those degrees a frame about its axes
//   fan X Y W H DEGREES            a fan turning DEGREES a second at the first frame's rate
//   gear X Y W H DEGREES           a gear turning DEGREES a frame
//   boat X Y W H                   a hull bobbing on a pool
//   train X Y W H CARS SPEED       CARS cars W x H rolling SPEED m a frame, behind the track
//   scroll X Y W H U,V             running water, its texture moving U,V texture sizes a second
//   sign X Y W H SPEED             a sign with arrows running SPEED sign widths a second
// Pieces the player's bike sets moving by touching them (front wheel entering a volume at TX,TY,
// the bike's body for turngate):
//   swingbridge X Y W H ANGLE DELAY at TX,TY  a deck hinged at its left end, standing raised at
//                        ANGLE degrees, that lowers flat onto X,Y from DELAY s after the touch
//   glider X Y W H DX,DY DELAY at TX,TY  a platform gliding by DX,DY from DELAY s after the
//                        touch, for 3 + DELAY s, and stopping where it is
//   turngate X Y W H ANGLE at TX,TY  a flap W long hanging across the track from a hinge at X,Y
//                        that swings up to ANGLE degrees (0: pointing ahead) in 1 s
//   filler x|y X Y W H VALUE TIME at TX,TY  a block springing along x or y to VALUE in TIME s
//   fillers x|y X Y W H N DX VALUE TIME at TX,TY  N blocks DX apart, each going along x or y to
//                        VALUE in TIME s, 0.2 s after the one before
//   step X Y W H DX      a block that slips DX m along x in 0.3 s at the first touch
//   truck X Y W H TO_X   a flatbed (its bed W x H at X,Y) that takes the bike on, closes its rear
//                        gate, drives 0.1 m a frame until past TO_X and opens its front gate
// Numbers are finite: coordinates within 10000 m of the origin, sizes up to 1000 m, angles up
// to 360 degrees either way. A statement that breaks a rule is refused as `FILE:LINE: why`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"

namespace content {

struct LevelBox {
  pf::Vec2 centre;
  pf::Vec2 size;
  float angle_deg = 0;
};

struct LevelChain {
  pf::Vec2 anchor;
  int links = 0;
};

struct LevelView {
  LevelBox box;
  std::string tag;  // "Longview2", "Longview3" or "Normalview"
};

// A volume that steers the opponent, with the flags it sets.
struct LevelSteer {
  LevelBox box;
  bool forward = false, back = false, leanright = false, leanleft = false;
  bool upright = false, push = false, speed = false;
};

// A track piece or volume: its statement's verb, its box and what followed.
struct LevelPiece {
  std::string verb;
  std::string kind;  // the dynamic-object kind, or the slide's axis
  LevelBox box;
  std::vector<float> numbers;
  std::vector<pf::Vec2> points;  // the hop's target, the lift's waypoints
  bool loop = false;
  bool has_trigger = false;
  pf::Vec2 trigger;  // where its start trigger stands
};

struct LevelLayout {
  int number = 0;
  pf::Vec2 start;
  pf::Vec2 finish;
  std::vector<std::vector<pf::Vec2>> ground;
  std::vector<LevelBox> boxes;
  std::vector<LevelBox> planks;
  std::vector<LevelBox> water;
  std::vector<LevelChain> chains;
  std::vector<std::vector<pf::Vec2>> solids;  // outlines, closed from the last point to the first
  std::vector<pf::Vec2> stars, pickups, bombs, savepoints;
  std::vector<LevelView> views;
  bool has_start = false, has_finish = false;
  bool has_opponent = false;
  pf::Vec2 opponent;
  std::vector<LevelSteer> steering;
  std::vector<LevelPiece> pieces;
};

// Parses a layout read from `source` (a file name, for messages); on failure returns nullopt and
// sets error to `SOURCE:LINE: why`.
std::optional<LevelLayout> parse_level(std::string_view text, std::string_view source,
                                       std::string* error);
// The file of level `number` in the content folder.
std::filesystem::path level_file(int number);
// Reads level `number`; nullopt (with error set) when it has no file or the file is bad.
std::optional<LevelLayout> load_level(int number, std::string* error);

}  // namespace content
