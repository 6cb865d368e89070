// Tweens: move, rotate, scale, punch, fade and plain values of one object over time, started
// from key-value tables the way the menus and track pieces write them, e.g.
//   tween::move_from(obj, {{"y", 1000}, {"time", 0.4}, {"islocal", true}, {"easetype", "spring"}});
//
// Keys (any case): "x", "y", "z" (one axis; the others are left alone), or a vector key
// ("position" for moves, "rotation" for rotations, "scale" for scales, or "amount" for any of
// them, a number meaning the same value on every axis); "path" (a name given to add_path);
// "time" (s, default 1), "delay" (s, default 0), "easetype" (name or Ease, default
// easeOutExpo; an unknown name is the default), "looptype" ("none", "loop" = start over,
// "pingpong"), "islocal" (default false: world coordinates), "oncomplete" (a method name sent to
// the object when a tween without a loop ends), "ignoretimescale" (run in real time). Fades read
// "a" or "alpha" and "includechildren" (default true); value_to reads "from", "to" and
// "onupdate" (a void(float) method name sent the value every update). "restart" (default false)
// makes a repeated identical request start over instead of being dropped; "shortway" (default
// true) is rotate-to's choice of arc: false turns by the signed difference from the current
// angle, read in (-180, 180], to the target as given.
//
// How tweens run:
// - They advance once per frame after routines, in game time (so time scale 0 holds them), from
//   the frame after they are asked for. A tween with a delay waits it out first.
// - Each object runs one tween of each kind at a time: when a tween starts (at the call without
//   a delay, else when its delay is over) it ends the running tween of its kind, which then
//   never completes. Delayed tweens don't cut anything short while they wait. A to- or by-tween
//   asked for again while an identical one runs is dropped, so a request repeated every frame
//   lets the first one finish (unless it says "restart").
// - to- and by-tweens start from the values the object has when they start. from-tweens put the
//   object at the given values at the call and run back to where it was at the call.
// - An object with a UiRect is laid out from it: moves act on the rect's anchored position
//   (canvas units; "islocal" makes no difference and "z" is ignored). Scales act on the local
//   scale of every object; rotations on its Euler angles in degrees.
// - A tween on an object that is switched off holds (its delay too) until it is switched on
//   again; a tween on a destroyed object ends silently.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/params.hpp"

namespace pf {
class SceneObject;
}

namespace pf::tween {

// What replaces what: a new tween ends the running one of its own kind only.
enum class Kind { Move, Rotate, Scale, Punch, Fade, Value };

// Moves to a position (world, or the parent's space with "islocal"), or along a named path.
void move_to(SceneObject& object, const Args& args);
void move_to(SceneObject& object, Vec3 position, float time_s);
// Puts the object at the given position on the named axes, then moves it back.
void move_from(SceneObject& object, const Args& args);
// Moves by an offset in world axes, or with "islocal" in the object's own axes.
void move_by(SceneObject& object, const Args& args);

// Turns to Euler angles in degrees (world, or local with "islocal"), the short way round.
void rotate_to(SceneObject& object, const Args& args);
// Turns by amounts counted in full turns on each axis (0.5 is 180 degrees).
void rotate_by(SceneObject& object, const Args& args);

// Scales the local scale to the given values.
void scale_to(SceneObject& object, const Args& args);
void scale_to(SceneObject& object, Vec3 scale, float time_s);
// Puts the local scale at the given values on the named axes, then scales back.
void scale_from(SceneObject& object, const Args& args);
// Multiplies the local scale by the given factors.
void scale_by(SceneObject& object, const Args& args);
// Springs the local scale out by `amount` and lets it settle back where it was, over time_s s.
void punch_scale(SceneObject& object, Vec3 amount, float time_s);
void punch_scale(SceneObject& object, const Args& args);

// Fades the alpha (0..1) of the object's UI graphics, screen textures and texts and renderer
// materials (their per-object instances), and those of its children unless "includechildren"
// is false. A sprite renderer without materials fades its own colour.
void fade_to(SceneObject& object, const Args& args);
void fade_to(SceneObject& object, float alpha, float time_s);
// Sets that alpha at the call, then fades each part back to its own alpha.
void fade_from(SceneObject& object, const Args& args);

// Runs a number from "from" to "to", sending it to the "onupdate" method every update.
void value_to(SceneObject& object, const Args& args);

// Ends the object's tweens, running and waiting, without completing them.
void stop(SceneObject& object);
void stop(SceneObject& object, Kind kind);
// Whether the object has a tween (of that kind), running or waiting out its delay.
bool is_tweening(const SceneObject& object);
bool is_tweening(const SceneObject& object, Kind kind);

// Names a list of points (world, or the parent's space for an "islocal" move) for "path"
// moves; names match ignoring case, and naming a path again replaces it. Paths last as long
// as the engine. A path move starts at the object and runs through every point unless
// "movetopath" is false, in which case it starts at the first point.
void add_path(std::string name, std::vector<Vec3> points);
bool has_path(std::string_view name);

}  // namespace pf::tween
