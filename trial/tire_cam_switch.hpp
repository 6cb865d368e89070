// tireCamSwitch: a wheel's trigger handler. A booster pushes the bike forward for a second, a
// dynamite stick blows it up and crashes the rider, and a save point stores where a respawn
// starts.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/particle_system.hpp"

class tireCamSwitch : public pf::Copyable<tireCamSwitch> {
 public:
  // ---- Run-wide state; the two pushes end 1 s after they begin.
  inline static bool boosterEnable = false;  // the booster push is on
  inline static bool bombblasted = false;    // the blast push is on
  inline static bool savedPoint = false;     // a save point was passed in this level
  inline static pf::Vec3 bikeposNew{};       // where that save point is
  // The explosion shown at a dynamite stick; scene content may set it.
  inline static pf::Ref<pf::ParticleSystem> objex;

  static void reset_statics();
  // A level starts: save points of an earlier level or ride no longer count.
  static void forget_save_point();

  static constexpr pf::Vec3 k_boost_force{1500, 0, 0};  // N on "body"
  static constexpr pf::Vec3 k_blast_body{-200, 400, 0};
  static constexpr pf::Vec3 k_blast_front{-30, 50, 0};
  static constexpr pf::Vec3 k_blast_rear{-10, 10, 0};

  void on_frame() override;
  void on_physics_step() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;

 private:
  pf::Routine clear_after_1s(bool& flag);
  // True while the push that `flag` marks lasts; the first call of a push starts its end.
  bool pushing(bool& flag, bool& ending);
  void entered(const pf::SceneObject& other);

  // A push already has its end coming: a request to end it 1 s after it began is out.
  pf::Fresh<bool> boost_ending_, blast_ending_;
};
