// BikeSound: the engine voices follow the rpm each frame; gear changes click; skids hiss.
#include "trial/bike_sound.hpp"

#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/wheel3d.hpp"
#include "trial/pro_bike.hpp"

pf::AudioSource* BikeSound::main_source() const {
  return object().get<pf::AudioSource>();
}

float BikeSound::rpm_share(const Pro_Bike& bike) {
  if (bike.MaxEngineRPM == 0) return 0;
  // A signed reading counts by size: −3000 of 6000 gives 0.5.
  const float r = std::abs(bike.EngineRPM / bike.MaxEngineRPM);
  return std::isfinite(r) ? r : 0;
}

void BikeSound::on_start() {
  // The main engine source is the object's own; the other two are made here.
  pf::AudioSource* main = main_source();
  // The object's own source was fetched before these were added, so the start sound below plays on
  // that one.
  auto& high = object().add<pf::AudioSource>();
  high.loop = true;
  high.clip = highRPM;
  // Silent until the first frame sets pitch and volume from the rpm.
  high.pitch = 0;
  high.volume = 0;
  highRPMAudio = pf::Ref<pf::AudioSource>(&high);
  auto& skidding = object().add<pf::AudioSource>();
  skidding.clip = skid;
  skidSound = pf::Ref<pf::AudioSource>(&skidding);
  linkToBike = object().get<Pro_Bike>();
  if (main) main->play_one_shot(engineStartSound);
  idle_ = start_routine(idle());
  // Starting from the current gear keeps the first frame from clicking.
  if (linkToBike) lastGear = linkToBike->CurrentGear;
}

pf::Routine BikeSound::idle() {
  // The start sound gets a second to itself before the idle and high voices begin.
  co_await pf::wait_seconds(1);
  if (pf::AudioSource* main = main_source()) {
    main->clip = IdleRPM;
    main->play();
  }
  if (pf::AudioSource* high = high_source()) high->play();
}

// `marked` is the calling wheel's own flag, while the source is shared by both wheels. It makes
// the sound start once per skid: at speed 5 the first skidding frame plays, later ones match
// neither branch and let it run on.
void BikeSound::skid_step(bool skidding, bool stopped, bool& marked) {
  pf::AudioSource* s = skid_source();
  if (!s || !linkToBike) return;
  if (skidding && !marked && linkToBike->bikeSpeed > 1) {
    s->play();
    marked = true;
  } else if ((stopped && marked) || linkToBike->bikeSpeed <= 1) {
    s->stop();
    marked = false;
  }
}

void BikeSound::on_frame() {
  if (!linkToBike) return;
  const Pro_Bike& bike = *linkToBike;
  const float r = rpm_share(bike);
  pf::AudioSource* main = main_source();
  if (main) {
    // The two voices cross-fade: at a share of 0.25 the main one has pitch 1.25 and volume 0.75,
    // the high one 0.25 for both.
    main->pitch = r + 1;
    main->volume = 1 - r;
  }
  if (pf::AudioSource* high = high_source()) {
    high->pitch = r;
    high->volume = r;
  }
  // This acts in every frame the key is held and must follow the rpm step, whose pitch it
  // overrides. Dropping the pending idle routine first leaves one wait, so the idle clip returns a
  // second after the last held frame.
  if (pf::input::key_held(pf::Key::R) && main) {
    main->stop();
    main->pitch = 1;
    main->play_one_shot(engineStartSound);
    stop_routine(idle_);
    idle_ = start_routine(idle());
  }
  if (bike.CurrentGear != lastGear) {
    if (main) main->play_one_shot(gearingSound);
    lastGear = bike.CurrentGear;
  }
  if (bike.coll_rearWheel) {
    const float stiffness = bike.coll_rearWheel->sideways_stiffness();
    skid_step(stiffness < 0.5f, stiffness >= 0.5f, isSkidingRear);
  }
  if (bike.coll_frontWheel) {
    // The front wheel counts as skidding by brake torque, at `frontBrakePower` or more, not by
    // stiffness as the rear does.
    const bool braking = bike.coll_frontWheel->brake_torque() >= bike.frontBrakePower;
    skid_step(braking, !braking, isSkidingFront);
  }
}
