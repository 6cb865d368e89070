// What the bike picks up on the track: pick-ups (an effect, a sound and a floating text), stars,
// save points and bombs.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/collider2d.hpp"

// A pick-up on a 2D trigger, taken by the bike's "HeadCollision" or "StarCollider".
class GainCoinScript : public pf::Copyable<GainCoinScript> {
 public:
  pf::Ref<pf::SceneObject> eff;  // not used

  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;

 private:
  // Several colliders may enter in one physics step, before the pick-up is gone.
  pf::Fresh<bool> taken_ = false;
};

// The text that floats up when a pick-up is taken.
class InfoText : public pf::Copyable<InfoText> {
 public:
  inline static pf::Ref<InfoText> obj;
  pf::Vec3 pos{};  // its local position at the first frame

  static constexpr float k_shown_y = 4.27f, k_parked_y = 6;

  InfoText();

  void on_start() override;
  // Fades in, and out again 1.5 s later.
  void ShowText();
  void Showw();
  void Hidee();
  void ResetVal();

 private:
  void set_local_y(float y);
};

// A trigger on the track: a save point or a star; tagged "Bomb", a bomb under the wheels.
class BikeTrigger : public pf::Copyable<BikeTrigger> {
 public:
  enum class triggerType { isSavePoint = 0, isStar = 1 };

  triggerType Type = triggerType::isSavePoint;
  pf::Ref<pf::Component> aaaC;  // not used

  // The opponent's save points stand this far out along z.
  static constexpr float k_opponent_z = -0.0336404f;

  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;

 private:
  pf::Fresh<bool> taken_ = false;  // a star counts once, whoever enters with it
};
