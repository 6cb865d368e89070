// Motorcycle_Controller: drives the trial bike. It reads the four on-screen buttons, pushes the
// frame, wheels and rider each physics step with a force model that differs on the ground and in
// the air, scores flips of the frame, and turns the rider loose when a crash is requested.
//
// The bike travels toward +x; forces, spins and velocities are world axes unless said to be the
// hips' own. Forces in newtons, kicks in N*m*s, spins in rad/s, velocities in m/s.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/screen_elements.hpp"

// A crash request: any trigger may set it, and a crash watcher may clear it again in the same
// frame. The bike still sees every request, whichever of them runs first, because setting it also
// latches a request that only the bike takes.
class CrashRequest {
 public:
  CrashRequest& operator=(bool on) {
    on_ = on;
    if (on) latched_ = true;
    return *this;
  }
  operator bool() const { return on_; }  // NOLINT: reads like the flag it is
  // True once per request since the last take.
  bool take() {
    const bool was = latched_;
    latched_ = false;
    return was;
  }
  void reset() { on_ = latched_ = false; }

 private:
  bool on_ = false;
  bool latched_ = false;
};

class Motorcycle_Controller : public pf::Copyable<Motorcycle_Controller> {
 public:
  // ---- Run-wide state shared with the triggers, the level logic and the result screens.
  inline static CrashRequest crash;          // a crash is requested
  inline static bool crashed = false;        // the crash has been carried out
  inline static bool isControllable = true;  // input, flip scoring and forces are on
  inline static int score = 0;               // flip points of this ride
  inline static bool onGround = false;       // the last ground probe hit a "Ground" collider
  static void reset_statics();

  // ---- Parts (set by the bike's builder).
  pf::Ref<pf::Body3D> body;  // the frame
  pf::Ref<pf::SceneObject> frontFork, frontWheel, rearFork, rearWheel;
  pf::Ref<pf::SceneObject> hips, leftHand, rightHand, leftFoot, rightFoot;
  pf::Ref<pf::ParticleSystem> dirt;

  // ---- Tuning.
  float speed = 160;                   // rear wheel's maximum angular velocity, rad/s
  int frontTireSpeed = 0;              // front wheel's maximum angular velocity, rad/s
  bool stuntmode = false;              // leaves out two of the hips pushes
  bool is2D = false;                   // false: a crash frees every rotation and position lock
  float ongroundRotationSpeed = 1.1f;  // rad/s, the frame's spin in three lean-back cases
  static constexpr float righttiltvalue = -4.5f;

  // What one physics step of the force model reads.
  struct DriveInput {
    bool accelerate = false, brake = false, left = false, right = false;
    bool on_ground = false;  // the previous probe hit a "Ground" collider
    bool in_air = false;     // the previous probe missed
    pf::Vec3 velocity;       // the frame's, m/s
    double quat_z = 0;       // z of the frame's rotation written with a non-negative scalar part
    int iterations = 6;      // the solver iteration count the pushes scale with
    float dt = 0.02f;        // s
    bool stuntmode = false;
    float onground_rotation_speed = 1.1f;
    // The front wheel's ray along the frame's down axis; asked only where the model needs it.
    std::function<bool()> front_ray_hits;
  };
  // What it does to the bodies, in the model's order folded into totals.
  struct DriveOutput {
    pf::Vec3 force;                 // on the frame, N (continuous)
    pf::Vec3 hips_push;             // on the hips in their own axes, N (continuous)
    float rear_kick = 0;            // angular impulse about z on the rear wheel, N*m*s
    float front_kick = 0;           // the same on the front wheel
    std::optional<float> spin;      // the frame's angular velocity about z becomes this, rad/s
    pf::Vec3 velocity;              // the frame's velocity after the air limits and the brake
    std::optional<bool> rear_lock;  // rotation lock of the rear wheel, when it changes
    std::optional<bool> front_lock;
    bool front_dynamic = false;  // the front wheel is made non-kinematic
    bool dirt_on = false;        // start the dirt unless playing, at the rear wheel
  };
  static DriveOutput drive(const DriveInput& in);

  // The frame's turn about z in degrees, 0 to 360, rising as the nose lifts.
  static float pitch_deg(pf::Quat rotation);
  // Flip scoring for one frame at pitch z (degrees): arms in the 210-220 window, then scores
  // 100 past 320 (back flip) or 150 below 30 (front flip), at most once.
  static int score_flip(bool& armed, float z);

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;

  // Starts the fail routine with a wait of 0.4 s (for scene content).
  void Reloadlevel();

 private:
  void read_buttons();
  void carry_out_crash();
  pf::Routine reloadlevel(float wait_s);
  void play_flip_effect();
  void probe_ground();
  void set_wheel_lock(pf::SceneObject* wheel, bool locked);
  void stop_dirt();
  // Every layer but the bike's and the rider's own: the probes start inside the wheels.
  static uint32_t track_mask();

  // This ride's state; a copied bike starts its own.
  pf::Fresh<bool> accelerate, brake, left, right;
  pf::Fresh<bool> inAir;
  pf::Fresh<bool> flip;  // a flip is armed
  pf::Fresh<pf::Ref<pf::ScreenTexture>> accel_button, brake_button, left_button, right_button;
};
