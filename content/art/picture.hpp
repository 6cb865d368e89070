// Picture: an RGBA image painted in code (rectangles, discs, rings, polygons, thick lines), the
// way the game's own art is made, registered as a texture asset when done.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"

namespace content::art {

// A small seeded sequence for placing scenery: the same seed gives the same picture, and the
// game's own random source is left alone.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // Uniform in [lo, hi).
  float range(float lo, float hi);

 private:
  uint32_t state_;
};

class Picture {
 public:
  // Pixels from the bottom left; all clear to start with.
  Picture(int width_px, int height_px, pf::Color fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  pf::Color at(int x, int y) const;

  // Each shape is laid over what is there, its edges smoothed by coverage (4 x 4 samples).
  void rect(float x0, float y0, float x1, float y1, pf::Color c);
  void disc(pf::Vec2 centre, float radius, pf::Color c);
  void ring(pf::Vec2 centre, float radius, float width, pf::Color c);
  // Any simple outline (even-odd).
  void polygon(std::span<const pf::Vec2> outline, pf::Color c);
  void line(pf::Vec2 a, pf::Vec2 b, float width, pf::Color c);
  // Rectangle with corners rounded by `radius`.
  void rounded_rect(float x0, float y0, float x1, float y1, float radius, pf::Color c);
  // Makes a rounded rectangle clear again (a hole).
  void cut(float x0, float y0, float x1, float y1, float radius);
  // Fills each column x from the bottom up to height(x), with colour(x, y).
  template <class Height, class Colour>
  void columns(Height height, Colour colour) {
    for (int x = 0; x < width_; ++x) {
      const float top = height(x);
      for (int y = 0; y < height_ && static_cast<float>(y) < top; ++y) set(x, y, colour(x, y));
    }
  }
  void set(int x, int y, pf::Color c);

  // The picture as texture `name` (made once: a name already there is kept as it is).
  pf::Ref<pf::Texture> texture(const std::string& name) const;
  // The picture in 8-bit texels.
  pf::TextureImage image() const;

 private:
  // Lays c over the pixel with this much coverage (0..1).
  void blend(int x, int y, pf::Color c, float coverage);
  // Paints where inside(x, y) holds, inside a box, with coverage from 16 samples a pixel.
  template <class Inside>
  void cover(float x0, float y0, float x1, float y1, pf::Color c, Inside inside);

  int width_;
  int height_;
  std::vector<pf::Color> px_;
};

// The texture `name`, painted by paint() (which returns a Picture) when its size or pixels are
// first asked for, so paint must hold its own copies of what it paints with.
template <class Paint>
pf::Ref<pf::Texture> painted(const std::string& name, Paint paint) {
  if (!pf::res::exists(name))
    pf::res::add_asset(name,
                       std::make_unique<pf::Texture>(name, [paint] { return paint().image(); }));
  return pf::res::load<pf::Texture>(name);
}

// Colours by byte values, as art is usually picked.
constexpr pf::Color rgb(int r, int g, int b, float a = 1) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, a};
}
pf::Color mix(pf::Color a, pf::Color b, float t);
pf::Color shade(pf::Color c, float f);

}  // namespace content::art
