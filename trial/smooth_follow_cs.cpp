// SmoothFollowCs: the chase camera of the trial levels and the intro decision.
#include "trial/smooth_follow_cs.hpp"

#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/scalar.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"
#include "trial/introcam.hpp"
#include "trial/leveltarget.hpp"
#include "trial/triggercheck.hpp"

// Moves the camera behind the player late in the frame, then eases distance and angle toward the
// current view's targets, so each move uses the values eased one frame earlier. on_start has to
// come first, because it derives both target distances from the distance set at that moment. The
// intro decision is separate and leaves through Introcam::isskiped.
void SmoothFollowCs::on_create() {
  mee = this;
}

// Only the first call counts. It clears isreset, so with a save point stored a second pass would
// take the other branch and mark the intro as skipped.
void SmoothFollowCs::decide_intro() {
  if (*decided_) return;
  decided_ = true;
  const std::string scene = pf::scene::active().name;
  if (scene == "LevelEditor" || scene == "TutorialScene") return;
  if (triggercheck::savepos == pf::Vec3{} || Leveltarget::isreset) {
    Leveltarget::isreset = false;
    Introcam::isskiped = false;
  } else {
    Introcam::isskiped = true;  // a restart from a save point
  }
}

void SmoothFollowCs::on_start() {
  GameController::isLevelCompleted = false;
  decide_intro();
  Fardistance = 1.5f * distance;
  Normaldistance = distance;
  // A weak handle: a controller left over from an earlier 2D scene reads as none.
  idle_ = static_cast<bool>(GameController::Instance);
}

// The first flag set wins. With a starting distance of 4, Fardistance is 6 and the second and
// third long views aim for 9.
SmoothFollowCs::ViewTarget SmoothFollowCs::view_target() const {
  if (Islongview) return {*Fardistance, 10, 1};
  if (Islongview2) return {1.5f * *Fardistance, 10, 1};
  if (Islongview3) return {1.5f * *Fardistance, 40, 0.5f};
  return {*Normaldistance, 20, 1};
}

void SmoothFollowCs::on_late_frame() {
  if (*idle_) return;
  const float dt = pf::time::delta();
  follow(dt);
  const ViewTarget v = view_target();
  // At rate 1 a 0.1 s frame closes a tenth of the gap; the clamp keeps a frame longer than 1 s
  // from overshooting.
  const float f = pf::clamp01(v.rate * dt);
  distance += (v.distance - distance) * f;
  angle += (v.angle - angle) * f;
}

void SmoothFollowCs::follow(float dt) {
  if (!player) return;
  // The camera holds its place in this state, while on_late_frame goes on easing distance and
  // angle.
  if (RBike* bike = RBike::obj.get(); bike && bike->holded == 2) return;
  pf::Transform& me = transform();
  const pf::Transform& target = player->transform();
  const float wanted_yaw = target.euler().y + angle;
  const float wanted_height = target.position().y + height;
  const float yaw = pf::lerp_angle_deg(me.euler().y, wanted_yaw, rotationDamping * dt);
  const float y = pf::lerp(me.position().y, wanted_height, pf::clamp01(heightDamping * dt));
  pf::Vec3 at = target.position() - pf::angle_axis(yaw, {0, 1, 0}) * pf::Vec3{0, 0, 1} * distance;
  // Height has its own damping, so it replaces the y that came from the player's position.
  at.y = y;
  me.set_position(at);
  me.look_at(target.position());
}
