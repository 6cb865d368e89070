// BodyTriggerCs: the rider's trigger body. What the rider touches decides whether the ride reaches
// its level end, stops at the finish, or crashes; it also hands the editor tutorial back to the
// editor once its test ride is over.
#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class BodyTriggerCs : public pf::Copyable<BodyTriggerCs> {
 public:
  // ---- Run-wide end-of-level flags.
  inline static bool EditorlevelComplete = false;     // a level end was reached (not user levels)
  inline static bool Islevelcompleted = false;        // a level end was reached (first frame: off)
  inline static bool UserCreatedLevelComple = false;  // a user level's end was reached
  inline static bool finish = false;                  // the finish was reached (first frame: off)
  inline static pf::Ref<BodyTriggerCs> mee;

  static void reset_statics() {
    EditorlevelComplete = false;
    Islevelcompleted = false;
    UserCreatedLevelComple = false;
    finish = false;
    mee = {};
  }

  // What happens when the rider touches an object of that name and tag.
  void touched(std::string_view name, std::string_view tag);

  // 3 s after the level end: the tutorial's completion cards, else the controls go.
  void Levelcomplete();
  // For scene content: the daily-mode result scene, and the downloaded level's result set-up.
  void Dailymodecompleted();
  void Downloadedlevel();

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
};
