// Pick-ups, their floating text, stars, save points and bombs.
#include "ride/pickups.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/tween/tween.hpp"
#include "ride/game_controller.hpp"
#include "ride/game_effects_controler.hpp"
#include "ride/rbike.hpp"
#include "ride/rbike_opponent.hpp"
#include "ride/sound_manager.hpp"

namespace {

// Turns 2D trigger contacts on the track into sounds, effects, text and progress. A pick-up moves
// the shared effect parent to itself, destroys its object and asks the InfoText singleton to show,
// which then fades and parks itself through callbacks found by name. BikeTrigger branches on tag
// and Type instead: it blows up the player's bike, stores a save point in the bike that passed, or
// raises the star count.
constexpr int k_pickup_clip = 5;
constexpr int k_bomb_clip = 7;

void play_effect(int clip) {
  if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(clip, 0);
}

}  // namespace

// ---- GainCoinScript

void GainCoinScript::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin || taken_) return;
  const std::string& name = other.object().name();
  if (name != "HeadCollision" && name != "StarCollider") return;
  taken_ = true;
  if (GameEffectsControler* fx = GameEffectsControler::instance.get())
    if (fx->stareffparent)
      fx->stareffparent->transform().set_position(transform().position() + pf::Vec3{0, -1, 0});
  play_effect(k_pickup_clip);
  // Switched off at once, so it makes no further contacts while the object still exists.
  if (auto* c = object().get<pf::Collider2D>()) c->set_enabled(false);
  pf::SceneObject::destroy(object());
  pf::log::event("pick-up collected");
  if (InfoText::obj) InfoText::obj->ShowText();
}

// ---- InfoText

InfoText::InfoText() {
  // call_later and the tween's "oncomplete" find these methods by name, so the strings must match.
  expose("Hidee", &InfoText::Hidee);
  expose("ResetVal", &InfoText::ResetVal);
}

void InfoText::on_start() {
  pos = transform().local_position();
  obj = this;
  pf::tween::fade_to(object(), {{"alpha", 0}});
}

void InfoText::ShowText() {
  // The fade-in ends at 1 s, Hidee starts at 1.5 s and ResetVal parks the text at about 2.5 s.
  Showw();
  call_later("Hidee", 1.5f);
}

void InfoText::set_local_y(float y) {
  transform().set_local_position({pos.x, y, pos.z});
}

void InfoText::Showw() {
  set_local_y(k_shown_y);
  pf::tween::fade_to(object(), {{"alpha", 1}, {"time", 1}});
}

void InfoText::Hidee() {
  // Parking waits for "oncomplete", or the text would jump while still visible.
  pf::tween::fade_to(object(), {{"alpha", 0}, {"time", 1}, {"oncomplete", "ResetVal"}});
}

void InfoText::ResetVal() {
  set_local_y(k_parked_y);
}

// ---- BikeTrigger

void BikeTrigger::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin) return;
  const pf::SceneObject& o = other.object();
  if (object().tag() == "Bomb") {
    if (o.name() != "coll_front_wheel" && o.name() != "coll_rear_wheel") return;
    if (RBike::obj) RBike::obj->Exploid();
    play_effect(k_bomb_clip);
    return;
  }
  if (o.name() != "BikeCollisionBody") return;
  const pf::Vec3 at = transform().position();
  if (Type == triggerType::isSavePoint) {
    if (o.tag() != "Opponent") {
      if (RBike* bike = RBike::obj.get()) {
        bike->SafePointPos_MultiPlayer = at;
        bike->passed_save_point = true;
        pf::log::event("save point");
      }
    } else if (RBikeOpponent* opponent = RBikeOpponent::Instance()) {
      // The player's point keeps the trigger's own z; the opponent's takes the fixed one.
      opponent->Safepoint_op = {at.x, at.y, k_opponent_z};
    }
    return;
  }
  // Only stars get this far; save points returned above and may be passed again.
  if (taken_) return;
  taken_ = true;
  if (pf::SceneObject* parent = object().parent()) pf::SceneObject::destroy(*parent);
  ++GameController::starsCollected;
  pf::log::event("star collected (" + std::to_string(GameController::starsCollected) + ")");
}
