// The finish line's crossing rules.
#include "ride/level_finish_trigger.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/body2d.hpp"
#include "ride/game_controller.hpp"

// Sorts crossings by object name and tag: only a collider on "BikeCollisionBody" counts, and the
// tag "Opponent" tells the rival from the player. GameController::isLevelCompleted settles who was
// first, so once it is set a player crossing is ignored and an opponent crossing is only logged.
void LevelFinishTrigger::on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) {
  if (phase != pf::ContactPhase::Begin || isEditor) return;
  pf::SceneObject& o = other.object();
  if (o.name() != "BikeCollisionBody") return;
  if (o.tag() != "Opponent") {
    if (GameController::isLevelCompleted) return;
    pf::log::event("finish crossed");
    GameController::NotifyLevelComplete(transform().position());
    // Brakes the bike to a stop a short way past the line.
    if (pf::SceneObject* parent = o.parent())
      if (auto* body = parent->get<pf::Body2D>()) {
        // Linear drag slows travel but not rotation, so the spin is zeroed separately.
        body->set_linear_drag(100);
        body->set_angular_velocity_deg(0);
      }
    return;
  }
  pf::log::event("opponent finished");
  if (!GameController::isLevelCompleted) {
    pf::log::event("opponent crossed the finish first");
    GameController::NotifyLevelFail();
  }
}
