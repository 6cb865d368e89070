// BikeSound: the wheel-collider bike's engine (idle and high-rpm voices pitched by the rpm), its
// gear-change click and the skid sound of either wheel.
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace pf {
class AudioSource;
}
class Pro_Bike;

class BikeSound : public pf::Copyable<BikeSound> {
 public:
  pf::Ref<pf::AudioClip> engineStartSound, gearingSound, IdleRPM, highRPM, skid;

  pf::Ref<Pro_Bike> linkToBike;
  int lastGear = 0;
  bool isSkidingFront = false;
  bool isSkidingRear = false;

  void on_start() override;
  void on_frame() override;

  // |EngineRPM / MaxEngineRPM|; 0 without a bike, a top rpm of 0 or a reading that is no number.
  static float rpm_share(const Pro_Bike& bike);

  pf::AudioSource* main_source() const;
  pf::AudioSource* high_source() const { return highRPMAudio.get().get(); }
  pf::AudioSource* skid_source() const { return skidSound.get().get(); }

 private:
  pf::Routine idle();
  void start_engine();
  // One wheel's skid sound: `skidding` starts it, `stopped` ends it (a slow bike always stops it).
  void skid_step(bool skidding, bool stopped, bool& marked);

  pf::Fresh<pf::Ref<pf::AudioSource>> highRPMAudio;
  pf::Fresh<pf::Ref<pf::AudioSource>> skidSound;
  pf::Fresh<pf::RoutineId> idle_ = 0;
};
