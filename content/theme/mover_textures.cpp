// Generated pictures of the movers, drawn pixel by pixel from distance functions.
#include "content/theme/mover_textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.hpp"
#include "platform/math/scalar.hpp"
#include "platform/math/vec.hpp"

namespace content {
namespace {

uint8_t byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// A w x h texture whose pixel colours come from `paint` at the pixel centre's (u, v) in [0, 1].
void make_texture(const std::string& name, int w, int h,
                  const std::function<pf::Color(float, float)>& paint) {
  if (pf::res::exists(name)) return;
  // Painted when first drawn: a headless ride draws none of them.
  pf::res::add_asset(name, std::make_unique<pf::Texture>(name, [w, h, paint] {
    pf::TextureImage image{w, h, {}};
    image.rgba.reserve(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const pf::Color c = paint((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
        image.rgba.insert(image.rgba.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
      }
    return image;
  }));
}

// The whole of a square texture as a sprite pivoted on its centre.
pf::Ref<pf::Sprite> square_sprite(const std::string& name, int size,
                                  const std::function<pf::Color(float, float)>& paint) {
  const std::string sprite = name + " (Sprite)";
  if (!pf::res::exists(sprite)) {
    make_texture(name, size, size, paint);
    const float s = static_cast<float>(size);
    pf::res::add_asset(sprite, std::make_unique<pf::Sprite>(
                                   sprite, pf::res::load<pf::Texture>(name), pf::Rect{0, 0, s, s}));
  }
  return pf::res::load<pf::Sprite>(sprite);
}

// Opaque inside a radius (in texture halves), with a one-pixel soft edge at 64 pixels.
float inside(float r, float radius) {
  return pf::clamp01((radius - r) * 32 + 0.5f);
}

float radius_at(float u, float v) {
  return std::hypot(u * 2 - 1, v * 2 - 1);
}

}  // namespace

pf::Ref<pf::Sprite> disc_sprite() {
  return square_sprite("Track/Disc", 64, [](float u, float v) {
    const float r = radius_at(u, v);
    const float shade = 1 - 0.25f * r;  // a little lighter in the middle
    return pf::Color{shade, shade, shade, inside(r, 0.97f)};
  });
}

pf::Ref<pf::Sprite> gear_sprite() {
  return square_sprite("Track/Gear", 64, [](float u, float v) {
    const float r = radius_at(u, v);
    const float a = std::atan2(v * 2 - 1, u * 2 - 1);
    // Ten teeth round a rim, a hub with a hole, and four spokes.
    const bool tooth = std::cos(a * 10) > 0.1f;
    const float outer = tooth ? 0.97f : 0.8f;
    const bool spoke = std::fabs(std::sin(a * 2)) < 0.18f;
    const bool solid = r > 0.62f || r < 0.3f || spoke;
    const float alpha = solid ? inside(r, outer) * (1 - inside(r, 0.12f)) : 0;
    const float shade = r > 0.62f ? 0.95f : 0.8f;
    return pf::Color{shade, shade, shade, alpha};
  });
}

pf::Ref<pf::Sprite> blades_sprite() {
  return square_sprite("Track/Blades", 64, [](float u, float v) {
    const float x = u * 2 - 1, y = v * 2 - 1;
    const float r = std::hypot(x, y);
    const float a = std::atan2(y, x);
    // Three blades that widen outwards, round a hub.
    const float blade = std::cos(a * 3);
    const bool on = (blade > 1 - 0.5f * r && r < 0.97f) || r < 0.16f;
    return pf::Color{1, 1, 1, on ? 1.0f : 0.0f};
  });
}

void make_scroll_textures() {
  // Deep blue with eight lighter crests along its top, wrapping seamlessly left to right.
  make_texture(k_waves_texture, 64, 16, [](float u, float v) {
    const float crest = std::sin((u * 8 + v * 0.5f) * 2 * pf::k_pi) * 0.05f + 0.85f;
    const float foam = pf::clamp01(1 - std::fabs(v - crest) * 14);
    return pf::Color{0.15f + 0.7f * foam, 0.4f + 0.5f * foam, 0.8f + 0.2f * foam, 0.85f};
  });
  // Two black chevrons pointing right on yellow, with a dark edge top and bottom.
  make_texture(k_arrows_texture, 64, 16, [](float u, float v) {
    if (v < 0.1f || v > 0.9f) return pf::Color{0.15f, 0.15f, 0.15f, 1};
    const float w = std::fmod(u * 2 + std::fabs(v - 0.5f) * 0.9f, 1.0f);
    const bool black = w > 0.45f && w < 0.75f;
    return black ? pf::Color{0.1f, 0.1f, 0.1f, 1} : pf::Color{1, 0.8f, 0.1f, 1};
  });
}

}  // namespace content
