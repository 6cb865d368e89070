// Endless movers driven by the game clock (scaled seconds since the start, so they hold while
// the game is paused): a pendulum, pieces that slide or rock to and fro, and a bobbing boat.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"

namespace track {
// The to-and-fro fraction of the movers: (sin(clock × speed) × factor + 1) / 2, kept in [0, 1];
// clock in s, speed in radians per second.
float swing_fraction(double clock_s, float speed, float factor);
}  // namespace track

// Swings between `angle` degrees and −`angle` degrees about `Angles`, or waits for the pendulum
// switch first when it has a `pendTrigger`.
class Pend : public pf::Copyable<Pend> {
 public:
  float angle = -40;                     // degrees either side
  pf::Vec3 Angles;                       // the swing axis
  float speed = 1.5f;                    // radians of the clock's sine per second
  float factor = 1;                      // share of the full swing
  pf::Ref<pf::SceneObject> pendTrigger;  // set: stay still until a wheel meets a switch
  pf::Quat qStart, qEnd;                 // worked out at the first frame

  void on_start() override;
  void on_frame() override;
};

namespace track {
// The to-and-fro movers' fields and motion: at the first frame the two ends are the start value
// plus each offset; then each frame blends between them by the clock, unless the piece is held.
template <class Derived>
class ToAndFro : public pf::Copyable<Derived> {
 public:
  pf::Vec3 startPos, endPos;
  float speed = 1.5f;
  float factor = 1;
  bool isTriggerControled = false;  // true: stays still
  pf::Vec3 qStart, qEnd;            // the two ends

  void on_start() override {
    const pf::Vec3 v = self().value();
    qStart = v + startPos;
    qEnd = v + endPos;
  }
  void on_frame() override {
    if (!isTriggerControled)
      self().set_value(pf::lerp(qStart, qEnd, swing_fraction(pf::time::now(), speed, factor)));
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
};
}  // namespace track

// Slides between its start position + `startPos` and + `endPos` (world offsets, m).
class pingPongMove : public track::ToAndFro<pingPongMove> {
 public:
  pf::Vec3 value() const { return transform().position(); }
  void set_value(pf::Vec3 v) { transform().set_position(v); }
};

// Rocks between its start Euler angles + `startPos` and + `endPos` (degrees, world), blended
// angle by angle.
class pingpongrot : public track::ToAndFro<pingpongrot> {
 public:
  pf::Vec3 value() const { return transform().euler(); }
  void set_value(pf::Vec3 v) { transform().set_euler(v); }
};

// Bobs ±`moveDis` m about its start height and rolls ±3 degrees.
class Boat : public pf::Copyable<Boat> {
 public:
  float waveSpeed = 1;   // radians per second
  float moveDis = 0.2f;  // m
  float orgY = 0;        // the start height, taken at the first frame

  void on_start() override;
  void on_frame() override;
};
