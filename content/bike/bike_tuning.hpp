// Every physical value of the player's bike and of the ride that no component names as a field of
// its own: the body and wheels, the suspension, the drive step's forces, rates and thresholds, the
// rider's pushes, the layers and the solver settings. (Fields such as RBike::movingforce or
// BoostSpeed keep their defaults on the component, taken from here where they repeat.) The figures
// were measured on this drive model: from rest on level ground the bike reaches its 17 m/s cap in
// about 3 s without flipping, lands the level-1 jump level, and a short lean-forward tap in the air
// brings the nose down a few degrees. Changing one changes every solution ride: re-make the scripts
// (bikegame-solve) and the pinned ends.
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

// ---- Suspension.
inline constexpr float k_rear_axis_deg = 100;   // the rear wheel joint's suspension angle
inline constexpr float k_front_axis_deg = 125;  // the front wheel joint's
inline constexpr float k_spring_hz = 8;         // both wheels
inline constexpr float k_rear_damping_ratio = 1.4f;
inline constexpr float k_front_damping_ratio = 1.0f;

// ---- Rider's 3D hips and limbs: light bodies on a limited hinge at the seat, so the pose pushes
// lean them a little without taking them off the bike.
inline constexpr float k_hips_mass = 10;                // kg
inline constexpr float k_hips_lean_limit_deg = 25;      // either way from upright
inline constexpr float k_limb_mass = 2;                 // kg
inline constexpr float k_limb_swing_limit_deg = 110;    // either way, on the bike (poses reach 95)
inline constexpr float k_ragdoll_swing_limit_deg = 60;  // either way, once thrown off
inline constexpr float k_rider_drag = 2;                // 1/s, linear and angular, on the 3D rider
// Solver passes of the animated rider's hinges (the world runs k_solver_iterations_3d): the rider
// only shapes the look, and with 6 its limbs and hips stay within about a degree of the 10-pass
// pose nine times in ten (as close as 9 passes come); a ride costs about 5 % less.
inline constexpr int k_rider_solver_iterations = 6;
// The limbs' hinges (the seat keeps the 6 above): with 3 the limbs stay within 1.7 degrees of the
// 10-pass pose nine times in ten and the hips within 2.3 (6 passes: 1.3 and 1.4) on levels 5 and
// 20, which does not show at the rider's size on screen; a level-20 ride costs 4 % less.
inline constexpr int k_limb_solver_iterations = 3;

// ---- Drive step, each physics step (forces in N, rates in deg/s, speeds along x in m/s, tilts in
// degrees 0..360 with a raised front just above 0).
inline constexpr int k_moving_force_n = 1500;       // the drive force scale (movingforce)
inline constexpr float k_throttle_share = 0.8f;     // of it at full throttle
inline constexpr float k_reverse_share = 0.1f;      // of it at full reverse
inline constexpr float k_lean_rate_deg_s = -80;     // at full lean (forward is clockwise)
inline constexpr float k_kick_below_m_s = 0.15f;    // the start kick lifts the front from rest
inline constexpr float k_kick_rate_deg_s = 350;     // ...at this rate
inline constexpr float k_kick_push = 20;            // ...with this many times the throttle force
inline constexpr float k_level_up_deg = 10;         // "level" for the kick: below this raised
inline constexpr float k_level_down_deg = 330;      // ...or above this lowered
inline constexpr float k_brake_above_m_s = 0.5f;    // reverse above this speed brakes:
inline constexpr float k_brake_speed_share = 0.5f;  // ...keeps this share of vx
inline constexpr float k_brake_rate_deg_s = -150;   // ...and pitches the nose down
inline constexpr float k_ground_lean_below_m_s = 0.2f;  // leaning turns a grounded bike below
inline constexpr float k_lean_front_torque_nm = -500;   // front wheel, leaning forward on throttle
inline constexpr float k_air_spin_torque_nm = -100;     // rear wheel in the air on throttle
inline constexpr float k_rolling_damping = 0.98f;       // velocity kept per step when coasting
inline constexpr float k_rolling_raised_deg = 90;       // ...while raised up to this
inline constexpr float k_speed_cap_m_s = 17;
inline constexpr float k_ground_probe_gap_m = 0.01f;  // the ground rays start this far out
// ApplyTorqueBike (the start push track pieces may call): within this speed range, a full press
// spins the bike up and a half one sets a starting speed; reverse holds the front wheel a moment.
inline constexpr float k_push_min_m_s = -15, k_push_max_m_s = 18;
inline constexpr float k_push_spin_above = 0.8f, k_push_spin_deg_s = 800;
inline constexpr float k_push_start_above = 0.3f, k_push_start_m_s = 5;
inline constexpr float k_push_hold_front_s = 0.1f;
// The bounce routine: passes, their spacing, and the pushes up and along the bike.
inline constexpr int k_bounce_passes = 100;
inline constexpr float k_bounce_period_s = 0.01f;
inline constexpr float k_bounce_up_n = 12000, k_bounce_along_n = 2000;
inline constexpr float k_boost_period_s = 0.02f;

// ---- Rider: pushes on the 3D hips each step, and the poses the tilt chooses.
inline constexpr float k_ride_pose_from_m_s = 0.5f;  // the ride pose and push from this vx
inline constexpr int k_ride_push_min_n = 100, k_ride_push_max_n = 400;  // backwards, drawn
inline constexpr float k_ride_push_up_n = 400;
inline constexpr float k_idle_push_x_n = 10, k_idle_push_y_n = 50;  // standing, no throttle
inline constexpr float k_tilt_lean_forward_deg = 45;  // tilts from here to 90 lean forward
inline constexpr float k_tilt_lean_back_deg = 315;    // tilts from 270 to here lean back

// ---- Layers.
inline constexpr int k_layer_rider = 9;      // 3D: the animated rider: touches nothing
inline constexpr int k_layer_bike3d = 10;    // 3D: the bike's collision body
inline constexpr int k_layer_ragdoll = 11;   // 3D: the ragdoll once a crash wakes it
inline constexpr int k_layer_controls = 30;  // 3D: the on-screen control targets
// 2D layer of both bikes' bodies and wheels: the player and the opponent ride through each other.
inline constexpr int k_layer_bikes2d = 12;
// 2D layer of loose scenery (the intro set's falling stand): it meets the ground's layer alone.
inline constexpr int k_layer_scenery2d = 13;

// ---- Track.
inline constexpr float k_plank_mass = 80;  // kg, a wooden bridge plank once it falls

// ---- Physics stepping (the engine's fixed step is 0.02 s). Solution scripts are stamped with
// these and refused when they differ.
inline constexpr int k_velocity_iterations = 8;
inline constexpr int k_position_iterations = 3;
inline constexpr int k_solver_iterations_3d = 10;  // what the crashes and ragdolls were tuned on

}  // namespace content::tuning
