// Pictures painted pixel by pixel: a rounded-box shape with a vertical gradient and a rim does
// for every panel; dots are discs, the lock a shackle over a body.
#include "content/legacy/legacy_textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "legacy/image_display_xy.hpp"
#include "platform/core/resources.hpp"
#include "platform/render/texture.hpp"

namespace content::legacy {
namespace {

// Returns the colour at a pixel centre (x, y from the bottom left); alpha 0 is see-through.
using Painter = std::function<pf::Color(float x, float y)>;

// Painted when first drawn: most runs never open these scenes.
void add_texture(const char* path, int w, int h, const Painter& paint) {
  if (pf::res::exists(path)) return;
  pf::res::add_asset(path, std::make_unique<pf::Texture>(path, [w, h, paint] {
    pf::TextureImage image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    auto byte = [](float v) {
      return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const pf::Color c = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) +
                                  static_cast<size_t>(x)) *
                                 4];
        p[0] = byte(c.r);
        p[1] = byte(c.g);
        p[2] = byte(c.b);
        p[3] = byte(c.a);
      }
    return image;
  }));
}

// Distance outside a rounded box of size w x h with corner radius r (negative inside).
float box_distance(float x, float y, float w, float h, float r) {
  const float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - r);
  const float qy = std::fabs(y - h * 0.5f) - (h * 0.5f - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A rounded panel: `top` to `bottom` gradient, a light rim `rim` pixels wide.
Painter panel(int w, int h, float radius, pf::Color top, pf::Color bottom, float rim) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return [=](float x, float y) {
    const float d = box_distance(x, y, fw, fh, radius);
    if (d > 0) return pf::Color{0, 0, 0, 0};
    if (d > -rim) return pf::Color{0.95f, 0.92f, 0.8f, 1};
    return pf::lerp(bottom, top, y / fh);
  };
}

Painter disc(float size, pf::Color fill, pf::Color edge) {
  return [=](float x, float y) {
    const float r = std::hypot(x - size * 0.5f, y - size * 0.5f);
    if (r > size * 0.5f) return pf::Color{0, 0, 0, 0};
    return r > size * 0.5f - 1.5f ? edge : fill;
  };
}

pf::Color padlock(float x, float y) {
  constexpr pf::Color body{0.85f, 0.65f, 0.2f, 1};
  constexpr pf::Color shackle{0.75f, 0.76f, 0.8f, 1};
  constexpr pf::Color hole{0.2f, 0.12f, 0.05f, 1};
  if (box_distance(x, y - 2, 32, 26, 4) <= 0) {
    const bool keyhole =
        std::hypot(x - 16, y - 17) < 3.5f || (std::fabs(x - 16) < 1.5f && y > 8 && y < 17);
    return keyhole ? hole : body;
  }
  const float r = std::hypot(x - 16, y - 30);
  if (y >= 28 && r > 8 && r < 12.5f) return shackle;
  if (y > 26 && y < 30 && ((x > 3.5f && x < 8) || (x > 24 && x < 28.5f))) return shackle;
  return {0, 0, 0, 0};
}

}  // namespace

void register_textures() {
  add_texture(k_carousel_picture, 160, 56,
              panel(160, 56, 12, {0.98f, 0.62f, 0.2f, 1}, {0.78f, 0.3f, 0.1f, 1}, 3));
  add_texture(k_dot_texture, 12, 12, disc(12, {0.35f, 0.38f, 0.45f, 1}, {0.2f, 0.2f, 0.25f, 1}));
  add_texture(k_dot_current_texture, 12, 12, disc(12, {1, 0.85f, 0.3f, 1}, {1, 1, 1, 1}));
  add_texture(k_tile_texture, 64, 64,
              panel(64, 64, 10, {0.3f, 0.6f, 0.95f, 1}, {0.12f, 0.25f, 0.6f, 1}, 2));
  add_texture(k_lock_texture, 32, 48, padlock);
  add_texture(k_panel_texture, 64, 32,
              panel(64, 32, 8, {0.25f, 0.25f, 0.32f, 1}, {0.12f, 0.12f, 0.16f, 1}, 1.5f));
}

}  // namespace content::legacy
