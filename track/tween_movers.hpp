// Endless movers made of tweens (in game time, so they hold while the game is paused): a piece
// that swings or slides back and forth, a rope-hung jar or sliding weight whose legs chain by
// their completion calls, a spinner or swinger, and a bobbing piece.
#pragma once

#include <string>

#include "platform/core/component.hpp"

// One back-and-forth tween for ever: a turn to `Value` degrees or a move by `Value` m along one
// axis, and back.
class AnimObject : public pf::Copyable<AnimObject> {
 public:
  enum class AnimType { rotation = 0, movement = 1 };
  enum class Direction { x = 0, y = 1, z = 2 };
  enum class easeType { linear = 0, easeInOutSine = 1 };

  AnimType _animationType = AnimType::rotation;
  Direction direction = Direction::x;
  easeType _easeType = easeType::linear;
  float Value = 0;     // degrees (world) or m
  float _time = 0;     // s per leg
  float _delay = 0;    // s before the first leg
  std::string DirStr;  // the axis name, taken at the first frame

  void on_start() override;
};

// A jar on a rope swinging between −80 and +80 degrees about `axis` (world), or, with
// `ismoveto`, a weight sliding along `moveaxis` between `movefrom` and `moveto`: each leg's
// completion starts the next.
class RopeJarAnimScript : public pf::Copyable<RopeJarAnimScript> {
 public:
  float time = 1;  // s per swing
  std::string axis;
  bool ismoveto = false;
  std::string moveaxis;
  float movefrom = 0, moveto = 0;  // world coordinates on moveaxis, m
  float movetime = 0;              // s per slide

  RopeJarAnimScript();
  void on_start() override;
  void onComp1();
  void onComp2();
  void onComp3();
  void onComp4();

 private:
  void swing(float angle_deg, const char* then);
  void slide(float to, const char* then);
};

// With `Isrotate`, spins `Value` full turns per `Timetofinish` s about `Axisname` for ever;
// otherwise swings between +`Value` and −`Value` degrees, each swing taking over from the last.
class Rotateobj : public pf::Copyable<Rotateobj> {
 public:
  bool Isrotate = false;
  std::string Axisname = "Z";
  float Value = 0;         // turns (spinning) or degrees (swinging), local
  float Timetofinish = 0;  // s

  Rotateobj();
  void on_start() override;
  void Rotate1();
  void Rotate2();

 private:
  void swing_to(float angle_deg, const char* next);
};

// Moves to `Value` on `Axisname` (local) and back, for ever.
class Ping : public pf::Copyable<Ping> {
 public:
  std::string Axisname = "y";
  float Value = 1;         // m, local
  float Timetofinish = 1;  // s per leg

  void on_start() override;
};
