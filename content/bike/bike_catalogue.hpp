// The bikes the game offers, by bike index: what the bike page shows (name, price, stats), the
// colours of body, wheels and rider outfit, and the few drive values that set them apart. Each
// bike stays within a few percent of the measured tuning, so every solution ride finishes on any
// of them; bike 0 is the measured bike itself.
#pragma once

#include <array>
#include <string>

#include "content/bike/bike_tuning.hpp"
#include "platform/math/vec.hpp"

namespace content {

struct BikeSpec {
  const char* name;
  int cost;                    // coins
  int power, damage, bullets;  // the page's three stat numbers
  pf::Color body, wheels, jacket, helmet, pants;
  float mass_share;   // of the measured body mass
  float force_share;  // of the measured drive force
  float spring_hz;    // suspension stiffness of both wheels
};

namespace bikes_detail {
constexpr pf::Color rgb(float r, float g, float b) {
  return {r, g, b, 1};
}
constexpr float k_hz = tuning::k_spring_hz;
}  // namespace bikes_detail

inline constexpr std::array<BikeSpec, 20> k_bikes = [] {
  using bikes_detail::k_hz;
  using bikes_detail::rgb;
  const pf::Color tyre = rgb(0.1f, 0.1f, 0.12f);
  return std::array<BikeSpec, 20>{{
      {"RED FURY", 0, 40, 35, 30, rgb(0.85f, 0.15f, 0.1f), tyre, rgb(0.15f, 0.35f, 0.8f),
       rgb(0.95f, 0.85f, 0.1f), rgb(0.1f, 0.1f, 0.3f), 1.0f, 1.0f, k_hz},
      {"BLUE HAWK", 1000, 42, 37, 32, rgb(0.15f, 0.4f, 0.9f), tyre, rgb(0.9f, 0.9f, 0.9f),
       rgb(0.15f, 0.4f, 0.9f), rgb(0.2f, 0.2f, 0.25f), 1.0f, 1.005f, k_hz},
      {"GREEN VIPER", 2000, 44, 38, 35, rgb(0.2f, 0.75f, 0.25f), tyre, rgb(0.1f, 0.3f, 0.1f),
       rgb(0.85f, 0.85f, 0.2f), rgb(0.15f, 0.15f, 0.15f), 0.995f, 1.005f, k_hz},
      {"SUN RIDER", 3000, 46, 40, 36, rgb(0.98f, 0.75f, 0.1f), tyre, rgb(0.8f, 0.3f, 0.1f),
       rgb(0.98f, 0.98f, 0.9f), rgb(0.3f, 0.15f, 0.05f), 1.0f, 1.01f, k_hz},
      {"NIGHT OWL", 4000, 48, 42, 38, rgb(0.2f, 0.2f, 0.25f), rgb(0.05f, 0.05f, 0.05f),
       rgb(0.35f, 0.35f, 0.4f), rgb(0.1f, 0.1f, 0.1f), rgb(0.05f, 0.05f, 0.1f), 1.005f, 1.01f,
       k_hz},
      {"PINK BLAZE", 5000, 50, 44, 40, rgb(0.95f, 0.4f, 0.7f), tyre, rgb(0.95f, 0.95f, 0.95f),
       rgb(0.95f, 0.4f, 0.7f), rgb(0.4f, 0.1f, 0.3f), 0.995f, 1.01f, k_hz},
      {"ORANGE STORM", 6000, 52, 46, 42, rgb(1.0f, 0.5f, 0.05f), tyre, rgb(0.1f, 0.1f, 0.1f),
       rgb(1.0f, 0.5f, 0.05f), rgb(0.2f, 0.2f, 0.2f), 1.0f, 1.015f, k_hz},
      {"ICE BREAKER", 7000, 54, 48, 44, rgb(0.7f, 0.9f, 1.0f), tyre, rgb(0.2f, 0.5f, 0.7f),
       rgb(0.95f, 0.98f, 1.0f), rgb(0.1f, 0.25f, 0.4f), 1.005f, 1.015f, k_hz},
      {"DESERT FOX", 8000, 56, 50, 46, rgb(0.8f, 0.65f, 0.4f), rgb(0.25f, 0.2f, 0.15f),
       rgb(0.5f, 0.4f, 0.25f), rgb(0.9f, 0.8f, 0.6f), rgb(0.35f, 0.25f, 0.15f), 0.995f, 1.015f,
       k_hz},
      {"PURPLE HAZE", 9000, 58, 52, 48, rgb(0.55f, 0.2f, 0.75f), tyre, rgb(0.95f, 0.8f, 0.2f),
       rgb(0.55f, 0.2f, 0.75f), rgb(0.2f, 0.05f, 0.3f), 1.0f, 1.02f, k_hz},
      {"LIME BOLT", 10000, 60, 54, 50, rgb(0.6f, 0.95f, 0.15f), tyre, rgb(0.15f, 0.15f, 0.15f),
       rgb(0.6f, 0.95f, 0.15f), rgb(0.1f, 0.3f, 0.05f), 1.005f, 1.02f, k_hz},
      {"CRIMSON KING", 11000, 62, 56, 52, rgb(0.6f, 0.05f, 0.1f), tyre, rgb(0.9f, 0.75f, 0.2f),
       rgb(0.6f, 0.05f, 0.1f), rgb(0.15f, 0.05f, 0.05f), 0.995f, 1.02f, k_hz},
      {"STEEL GHOST", 12000, 64, 58, 54, rgb(0.7f, 0.72f, 0.75f), rgb(0.2f, 0.2f, 0.22f),
       rgb(0.4f, 0.42f, 0.45f), rgb(0.85f, 0.87f, 0.9f), rgb(0.25f, 0.25f, 0.28f), 1.0f, 1.025f,
       k_hz},
      {"JUNGLE CAT", 13000, 66, 60, 56, rgb(0.1f, 0.45f, 0.2f), tyre, rgb(0.9f, 0.6f, 0.1f),
       rgb(0.1f, 0.45f, 0.2f), rgb(0.3f, 0.2f, 0.05f), 1.005f, 1.025f, k_hz},
      {"OCEAN WAVE", 14000, 68, 62, 58, rgb(0.05f, 0.55f, 0.65f), tyre, rgb(0.95f, 0.95f, 0.95f),
       rgb(0.05f, 0.55f, 0.65f), rgb(0.05f, 0.2f, 0.3f), 0.995f, 1.025f, k_hz},
      {"GOLD RUSH", 16000, 70, 64, 60, rgb(0.9f, 0.75f, 0.25f), rgb(0.15f, 0.12f, 0.05f),
       rgb(0.15f, 0.15f, 0.15f), rgb(0.9f, 0.75f, 0.25f), rgb(0.1f, 0.1f, 0.1f), 1.0f, 1.03f, k_hz},
      {"SHADOW BLADE", 18000, 72, 66, 62, rgb(0.08f, 0.08f, 0.1f), tyre, rgb(0.6f, 0.05f, 0.05f),
       rgb(0.08f, 0.08f, 0.1f), rgb(0.3f, 0.02f, 0.02f), 1.005f, 1.03f, k_hz},
      {"THUNDER", 20000, 74, 68, 64, rgb(0.95f, 0.95f, 0.3f), tyre, rgb(0.2f, 0.2f, 0.6f),
       rgb(0.95f, 0.95f, 0.3f), rgb(0.1f, 0.1f, 0.35f), 0.995f, 1.03f, k_hz},
      {"WHITE TIGER", 24000, 76, 70, 66, rgb(0.95f, 0.95f, 0.95f), tyre, rgb(0.1f, 0.1f, 0.1f),
       rgb(0.95f, 0.5f, 0.1f), rgb(0.1f, 0.1f, 0.1f), 1.0f, 1.035f, k_hz},
      {"INFERNO", 30000, 80, 75, 70, rgb(1.0f, 0.25f, 0.0f), rgb(0.2f, 0.05f, 0.0f),
       rgb(0.95f, 0.75f, 0.1f), rgb(1.0f, 0.25f, 0.0f), rgb(0.25f, 0.05f, 0.0f), 1.005f, 1.035f,
       k_hz},
  }};
}();

// The resource name of a bike (index 0-based): "Bike_1" for index 0.
std::string bike_resource(int index);

}  // namespace content
