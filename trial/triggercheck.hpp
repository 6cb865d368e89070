// triggercheck: the bike body's track trigger handler. By the tag or name of the trigger it enters
// it restores the time scale, ends the ride's crash tests at the finish, stores a restart point,
// ends the help level, or shows the boost card. Its restart point is shared with the cameras, the
// pause menu and the result screens.
#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/math/vec.hpp"

class triggercheck : public pf::Copyable<triggercheck> {
 public:
  // Where a respawn starts; (0, 0, 0) means no save point was passed.
  inline static pf::Vec3 savepos{};

  static void reset_statics() { savepos = {}; }

  // 1 s after the help level's end: the help level again.
  void Gotolevel1();
  // Time scale 1 again (a timed call after a time-scale trigger or the finish).
  void Normaltime();

  void on_create() override;
  void on_start() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;

 private:
  void entered(const pf::SceneObject& other);
};
