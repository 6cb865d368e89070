// Every physical value of the trial bike and its world, in one place. Measured on Bullet with the
// bike's force model at 0.02 s steps: from rest the bike reaches 12.7 m/s in 5 s without a
// wheelie, climbs a 20 degree slope from a standstill, lands a 2 m drop on both wheels, turns a
// back flip at about 120 deg/s when leaned back in the air, and brakes from 16 m/s in 6 m.
// Points are metres from the midpoint of the axles at axle height; x forward, y up.
#pragma once

#include "platform/math/vec.hpp"

namespace content::trial_tuning {

// ---- World.
inline constexpr float k_gravity = 9.81f;       // m/s^2, along -y
inline constexpr int k_bullet_iterations = 20;  // fewer let hinges stretch on landings
inline constexpr int k_layer_bike = 8;          // "Motorcycle"
inline constexpr int k_layer_rider = 11;        // "Ragdoll"
inline constexpr int k_layer_track = 0;         // the ground and the blocks
inline constexpr float k_linear_drag = 0.25f;   // 1/s on every body; top speed about 18 m/s
inline constexpr float k_default_max_spin = 7;  // rad/s, bodies other than the wheels

// ---- Frame: 67 % of the mass, since the brake, the air caps and the spins act on it alone.
inline constexpr pf::Vec3 k_frame_centre{0, 0.33f, 0};
inline constexpr pf::Vec3 k_frame_size{0.90f, 0.28f, 0.16f};
inline constexpr float k_frame_mass = 80;  // kg
// Six times the box's own: a set spin spreads over every jointed body, and with less the bike
// cannot lift its nose on the ground or loop out of a wheelie.
inline constexpr pf::Vec3 k_frame_inertia{4.2f, 33.4f, 35.5f};  // kg m^2
inline constexpr float k_frame_angular_drag = 1.0f;             // 1/s

// ---- Forks: dead weights hinged to the frame, out of the load path.
inline constexpr float k_fork_mass = 3;  // kg
inline constexpr float k_fork_thickness = 0.08f;
inline constexpr pf::Vec3 k_bar{0.50f, 0.80f, 0};  // top of the front fork
inline constexpr pf::Vec3 k_rear_fork_top{-0.25f, 0.22f, 0};

// ---- Wheels: spheres (a cylinder's edge catches on lips), hinged to the frame at the axles.
inline constexpr float k_half_wheelbase = 0.725f;
inline constexpr float k_wheel_radius = 0.35f;
inline constexpr float k_wheel_mass = 8;              // kg; lighter wheels stretch their hinges
inline constexpr float k_wheel_inertia = 0.39f;       // kg m^2
inline constexpr float k_wheel_max_spin = 160;        // rad/s, both wheels
inline constexpr float k_small_angular_drag = 0.05f;  // 1/s, wheels and rider

// ---- Rider: a trunk with two arms and two legs, 17 kg, resting on its hip limit.
inline constexpr pf::Vec3 k_trunk_centre{-0.20f, 1.00f, 0};
inline constexpr pf::Vec3 k_trunk_size{0.28f, 0.72f, 0.32f};  // local, z along the bike's x
inline constexpr float k_trunk_mass = 8;
// The rider's trigger body is the trunk grown by this (m on each axis, local).
inline constexpr pf::Vec3 k_rider_trigger_margin{0.08f, 0.08f, 0.08f};
inline constexpr pf::Vec3 k_shoulder{-0.12f, 1.24f, 0};
inline constexpr float k_arm_z = 0.22f, k_arm_thickness = 0.09f, k_arm_mass = 1.5f;
inline constexpr float k_arm_swing_deg = 50;  // either way from the built pose
inline constexpr pf::Vec3 k_hip{-0.16f, 0.68f, 0};
inline constexpr pf::Vec3 k_peg{-0.08f, 0.12f, 0};
inline constexpr float k_leg_z = 0.16f, k_leg_thickness = 0.12f, k_leg_mass = 3;
inline constexpr float k_hip_lean_deg = 30;  // the trunk leans forward up to this from rest

// ---- Surfaces (Bullet multiplies the two sides).
inline constexpr float k_wheel_friction = 1.0f;
inline constexpr float k_wheel_rolling_friction = 0.1f;  // holds the bike at rest
inline constexpr float k_ground_friction = 0.8f;         // below 0.7 a braked bike shuffles
inline constexpr float k_rider_friction = 0.6f;
inline constexpr float k_frame_friction = 0.4f;

// ---- Track pieces.
inline constexpr float k_track_depth = 10;         // m along z, centred on the ride's plane
inline constexpr float k_track_min_thickness = 2;  // m of solid below a surface segment
inline constexpr float k_track_max_piece = 100;    // m; longer shapes break Bullet's ray and GJK

}  // namespace content::trial_tuning
