// Opponent steering, boost and flame volumes.
#include "track/checkcamtrigger.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/render/particle_system.hpp"
#include "ride/rbike.hpp"
#include "ride/rbike_opponent.hpp"
#include "ride/sound_manager.hpp"
#include "track/track_links.hpp"

// Applies an effect to whatever enters the volume, picked by the volume's own tag or name. The
// trigger handler checks the opponent, boost and flame cases in turn, and the helpers pass this
// volume's settings on to the opponent or play the flame.
void Checkcamtrigger::on_start() {
  track::hide_own_renderer(*this);
}

void Checkcamtrigger::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin) return;
  const pf::SceneObject& o = other.object();
  if (o.tag() == "Opponent" && object().tag() == "Ai_trig") steer_opponent();
  const bool front_wheel = o.name() == "coll_front_wheel";
  // The checks are independent: a "Booster" volume named "Fire_trigger1" both boosts and flames.
  if (front_wheel && object().tag() == "Booster" && RBike::obj) RBike::obj->SetBoosterForce();
  if (front_wheel && object().name().starts_with("Fire_trigger")) flame();
}

void Checkcamtrigger::steer_opponent() {
  RBikeOpponent* opponent = RBikeOpponent::Instance();
  if (!opponent) return;
  // All four flags are overwritten, so one left false here clears what an earlier volume set.
  opponent->Ai_control_front = make_forward;
  opponent->Ai_control_back = make_back;
  opponent->Ai_control_rightlean = make_leanright;
  opponent->Ai_control_leftlean = make_leanleft;
  opponent->resetControls_rot(Rot_zero, addForce_ai, ClearForce_ai);
}

void Checkcamtrigger::flame() {
  orginalName = object().name();
  // The effect is found by name: "Fire_trigger1" plays "Fire_trigger1a". The sound does not depend
  // on finding it.
  if (pf::Ref<pf::SceneObject> fx = pf::SceneObject::find(orginalName + "a"))
    if (auto* ps = fx->get<pf::ParticleSystem>()) ps->play();
  if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(8, 0);
}
