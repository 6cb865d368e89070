// The chase camera's follow and view steps.
#include "ride/camfollow.hpp"

#include <bit>
#include <cmath>

#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics2d/body2d.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"

namespace {

// Eases the view values distance, height and Forwardvalue in on_late_frame and uses them in
// on_physics_step to place the camera behind the followed bike and turn it towards the aim point.
// Both steps work from player, which on_start takes from RBike::obj or, when the bike comes later,
// on_late_frame picks up. While IsIntro is set the view values are fixed and the follow speed does
// not depend on the bike.
constexpr float k_min_speed = 5;  // per second, the slowest follow
constexpr float k_respawn_intro_speed = 10;
constexpr float k_intro_speed = 2;  // raised to the minimum
constexpr float k_aim_rate = 2;     // per second
constexpr float k_accel_damp_s = 0.5f;

// One eased value of the view table: toward `target` at `rate` per second.
void ease(float& value, float target, float rate, float dt) {
  // From 15 towards 3 at rate 2 and a dt of 0.02 s, the share is 0.04 and the value becomes 14.52.
  value = pf::lerp(value, target, rate * dt);
}

}  // namespace

Camfollow::Camfollow() {
  expose("Setcamnow", &Camfollow::Setcamnow);
}

void Camfollow::on_create() {
  Instance = this;
  IsIntro = true;
}

float Camfollow::next_heading(float current, float target, float t) {
  return pf::wrap_deg_360(pf::lerp_angle_deg(current, target, t));
}

void Camfollow::take_bike(RBike& bike) {
  player = &bike.transform();
  Bikeref = &bike;
}

bool Camfollow::holding_wreck() const {
  const RBike* bike = Bikeref.get();
  // The last test limits this to a wreck the camera still follows; once player is another
  // transform, the normal view applies.
  return bike && bike->holded != 0 && player.get() == &bike->transform();
}

pf::Vec3 Camfollow::aim_point() const {
  // Callers must have checked player first, as on_physics_step does.
  const pf::Vec3 at = player->position();
  if (!holding_wreck() || !Bikeref->PhChar) return at;
  // The middle of the wreck: the bike and the rider thrown off it.
  for (pf::Transform* t : Bikeref->PhChar->transform().children())
    if (t->object().name() == "Hips001") return pf::lerp(at, t->position(), 0.5f);
  return at;
}

float Camfollow::bike_speed() const {
  const RBike* bike = Bikeref.get();
  return bike && bike->body ? pf::length(bike->body->velocity()) : 0;
}

void Camfollow::on_start() {
  if (RBike* bike = RBike::obj.get()) {
    take_bike(*bike);
    Islongview = false;
  }
  IsIntro = true;
  if (player) transform().set_position(player->position() + pf::Vec3{0, 5, -10});
  call_later("Setcamnow", k_intro_s);
}

void Camfollow::on_physics_step() {
  if (!player) return;
  const float dt = pf::time::delta();
  const pf::Vec3 target = aim_point();

  // The first heading is the camera's own, so the view turns from where it already looks and not
  // from 0.
  if (!has_heading_) {
    heading_ = transform().euler().y;
    has_heading_ = true;
  }
  // A tumbling wreck turns every way: the view keeps the heading it had at the crash.
  if (!holding_wreck())
    heading_ = next_heading(heading_, player->euler().y + angle, rotationDamping * dt);
  // The rotation is rebuilt only when the heading's bits change, which spares the work while a
  // wreck holds the heading still.
  const uint32_t heading_bits = std::bit_cast<uint32_t>(float(heading_));
  if (!has_heading_turn_ || heading_bits != heading_turn_bits_) {
    heading_turn_ = pf::angle_axis(heading_, {0, 1, 0});
    heading_turn_bits_ = heading_bits;
    has_heading_turn_ = true;
  }
  const pf::Quat heading = heading_turn_;

  if (IsIntro)
    Camspeed = GameController::savepoint != GameController::k_no_savepoint ? k_respawn_intro_speed
                                                                           : k_intro_speed;
  else
    Camspeed = 5 * bike_speed();
  // A bike at 0.5 m/s gives 2.5 and is raised to 5, so the camera still closes in on a standing
  // bike; the normal intro's 2 is raised too.
  Camspeed = std::max(Camspeed, k_min_speed);

  // With heading 0, distance 3 and a target at (10, 2, 0), p is (10, 2, -3). Forwardvalue is then
  // added along world x, whatever the heading.
  const pf::Vec3 p = target - heading * pf::Vec3{0, 0, 1} * distance;
  transform().set_position(
      pf::lerp(transform().position(), {p.x + Forwardvalue, p.y + height, p.z}, Camspeed * dt));

  // Taken after the move, so the camera aims from its new place. The length test avoids
  // normalizing a zero vector when it sits on the target.
  const pf::Vec3 look = target - transform().position();
  if (pf::length(look) > pf::k_min_normal_length)
    transform().set_rotation(pf::nlerp(transform().rotation(),
                                       pf::look_rotation(pf::normalized(look)), k_aim_rate * dt));
}

void Camfollow::on_late_frame() {
  if (!player) {
    RBike* bike = RBike::obj.get();
    if (!bike) return;
    take_bike(*bike);
    // A bike found late is met with a jump to 3 units behind it, and easing starts on the next
    // frame.
    transform().set_position(player->position() - pf::Vec3{0, 0, 3});
    transform().look_at(player->position());
    return;
  }
  const float dt = pf::time::delta();
  tempvalue = std::fabs(0.5f * bike_speed());
  if (Cameraanimator && !IsIntro) {
    Cameraanimator->set_float_damped("Accel", 0.75f * tempvalue, k_accel_damp_s, dt);
    tempvalue = 0;
  }
  if (IsIntro) {
    // Set outright, so the easing below starts from these values once the intro is over.
    distance = 15;
    height = 3;
    Forwardvalue = 3;
    return;
  }
  float accel = 0;
  if (Islongview) {
    ease(distance, 8, 2, dt);
    ease(height, 0, 3, dt);
    ease(Forwardvalue, 1, 2, dt);
  } else if (IsFrontview) {
    ease(distance, 7, 5, dt);
    ease(height, 0, 5, dt);
    ease(Forwardvalue, 4, 5, dt);
  } else {
    ease(distance, 3, 2, dt);
    ease(height, 0, 2, dt);
    ease(Forwardvalue, 0, 2, dt);
    accel = 0.5f * tempvalue;
  }
  if (Cameraanimator) Cameraanimator->set_float_damped("Accel", accel, k_accel_damp_s, dt);
}
