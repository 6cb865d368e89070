// Pieces that a start trigger sets moving once: a block that pushes itself along a floor, a
// platform that hops to a point or runs along a named path, and pieces that turn or slide by a
// tween. A repeated "Startnow" starts the tween again from wherever the piece is.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/body2d.hpp"

class Movefwd : public pf::Copyable<Movefwd> {
 public:
  pf::Ref<pf::Body2D> Rigidobj;
  float Speedmove = 5;  // push per kg, N/kg
  float Maxspeed = 5;   // m/s
  bool Isstart = false;

  Movefwd();
  void on_start() override;
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) override;
  void Startnow() { Isstart = true; }
};

class Moveinpath : public pf::Copyable<Moveinpath> {
 public:
  bool Ismove = false;     // false: follow the path Pathstring; true: hop to Pointmove
  std::string Pathstring;  // a path named with the tween library
  float Timetofinish = 3;  // s
  pf::Ref<pf::SceneObject> Pointmove;
  float Heightvalue = 2;                // m, the hop's rise
  std::vector<pf::Vec3> Movepos;        // only its length counts: hops per level load
  int Count = 0;                        // hops after which the trigger was armed again
  pf::Ref<pf::SceneObject> Triggerobj;  // found at the first frame

  Moveinpath();
  void on_start() override;
  void Startnow();
  void Resettrigger();
};

class Rotatobjectto : public pf::Copyable<Rotatobjectto> {
 public:
  std::string Axisname = "z";
  float Anglevalue = 0;  // degrees, local
  float Timetofinish = 3;
  float delayvalue = 0;
  bool MoveX = false;
  float Xamout = 0;  // world x to move to with MoveX

  Rotatobjectto();
  void Startnow();
};

class Simplemove : public pf::Copyable<Simplemove> {
 public:
  std::string Axisname = "x";
  float Valuetomove = 0;  // local coordinate to slide to
  float timetofinish = 1;
  float delayvalue = 0;

  Simplemove();
  void Startnow();
};
