// Every physical value of the player's bike and of the ride, in one place. The figures were
// measured on this drive model: from rest on level ground the bike reaches its 17 m/s cap in about
// 3 s without flipping, lands the level-1 jump level, and a short lean-forward tap in the air
// brings the nose down a few degrees.
#pragma once

namespace content::tuning {

// ---- World.
inline constexpr float k_gravity = 9.81f;  // m/s^2, along -y
inline constexpr float k_ground_friction = 0.8f;

// ---- Body (bike and rider as one 2D body).
inline constexpr float k_body_mass = 200;             // kg
inline constexpr float k_body_inertia = 100;          // kg m^2 about the centre of mass
inline constexpr float k_body_angular_drag = 2.0f;    // 1/s; calms pitch off lips
inline constexpr float k_body_origin_height = 0.45f;  // m above the midpoint of the axles
inline constexpr float k_body_box_w = 1.6f, k_body_box_h = 0.4f;  // m
inline constexpr float k_body_box_y = 0.05f;  // m, box centre above the body origin
// Centre of mass relative to the body origin: 0.05 m behind the middle, 0.10 m above the axles.
inline constexpr float k_com_x = -0.05f, k_com_y = -0.35f;  // m

// ---- Wheels.
inline constexpr float k_wheel_radius = 0.4f;  // m; both wheels (the ground rays use the front's)
inline constexpr float k_wheel_mass = 12;      // kg
inline constexpr float k_wheel_friction = 1.0f;
inline constexpr float k_wheel_angular_drag = 0.05f;  // 1/s
inline constexpr float k_half_wheelbase = 0.75f;      // m

// ---- Suspension (axes are fixed by the drive model: rear 100 deg, front 125 deg).
inline constexpr float k_spring_hz = 8;  // both wheels
inline constexpr float k_rear_damping_ratio = 1.4f;
inline constexpr float k_front_damping_ratio = 1.0f;

// ---- Rider's 3D hips and limbs: light bodies on a limited hinge at the seat, so the pose pushes
// lean them a little without taking them off the bike.
inline constexpr float k_hips_mass = 10;                // kg
inline constexpr float k_hips_lean_limit_deg = 25;      // either way from upright
inline constexpr float k_limb_mass = 2;                 // kg
inline constexpr float k_limb_swing_limit_deg = 20;     // either way, on the bike
inline constexpr float k_ragdoll_swing_limit_deg = 60;  // either way, once thrown off
inline constexpr float k_rider_drag = 2;                // 1/s, linear and angular, on the 3D rider

// ---- Physics stepping (the engine's fixed step is 0.02 s).
inline constexpr int k_velocity_iterations = 8;
inline constexpr int k_position_iterations = 3;

}  // namespace content::tuning
