// Picture: coverage-sampled shapes over a float RGBA buffer, turned into 8-bit texels at the end.
#include "content/art/picture.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/resources.hpp"

namespace content::art {

// Paints shapes into a float buffer and turns the result into bytes or a registered texture. A
// shape hands its bounding box and a point test to cover(), which samples each pixel in reach and
// passes the hit fraction to blend(), so shapes painted later lie over earlier ones. Only cut()
// writes px_ directly, because it has to remove paint. Pixels are stored row by row, starting with
// the bottom row. Finish painting before calling texture(), since the pixels are copied when the
// name is registered.
float Scatter::range(float lo, float hi) {
  state_ ^= state_ << 13;  // xorshift32
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Dropping the low 8 bits leaves 24, which a float holds exactly, so the fraction stays below 1.
  // A shifted state of 2^23 gives 0.5, the middle of the range.
  return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

pf::Color mix(pf::Color a, pf::Color b, float t) {
  return pf::lerp(a, b, t);
}

// A factor above 1 brightens until a channel reaches 1: 0.6 times 2 becomes 1. Alpha is kept.
pf::Color shade(pf::Color c, float f) {
  return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f),
          std::clamp(c.b * f, 0.0f, 1.0f), c.a};
}

// Sizes below 1 become 1, so there is at least one pixel. px_ is sized from the clamped members,
// which relies on their being declared before it.
Picture::Picture(int width_px, int height_px, pf::Color fill)
    : width_(std::max(1, width_px)),
      height_(std::max(1, height_px)),
      px_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

pf::Color Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return px_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// This blends instead of overwriting: a translucent colour mixes with what is there, and a fully
// clear one changes nothing.
void Picture::set(int x, int y, pf::Color c) {
  blend(x, y, c, 1);
}

void Picture::blend(int x, int y, pf::Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  pf::Color& d = px_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  // Colours are not premultiplied, so the sum is divided by the resulting alpha. Opaque paint at
  // coverage 0.5 averages with an opaque pixel, but over a clear pixel it keeps its own colour at
  // alpha 0.5.
  const float a = c.a * std::min(coverage, 1.0f);
  const float out_a = a + d.a * (1 - a);
  if (out_a <= 0) return;
  auto over = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / out_a; };
  d = {over(c.r, d.r), over(c.g, d.g), over(c.b, d.b), out_a};
}

template <class Inside>
void Picture::cover(float x0, float y0, float x1, float y1, pf::Color c, Inside inside) {
  constexpr int k_samples = 4;
  const int xa = std::max(0, static_cast<int>(std::floor(x0)));
  const int xb = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
  const int ya = std::max(0, static_cast<int>(std::floor(y0)));
  const int yb = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x) {
      int hits = 0;
      // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel each way. A rect starting at x =
      // 0.5 catches two of the four columns of pixel 0: 8 hits of 16, coverage 0.5.
      for (int sy = 0; sy < k_samples; ++sy)
        for (int sx = 0; sx < k_samples; ++sx)
          hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / k_samples,
                         static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / k_samples);
      blend(x, y, c, static_cast<float>(hits) / (k_samples * k_samples));
    }
}

void Picture::rect(float x0, float y0, float x1, float y1, pf::Color c) {
  cover(x0, y0, x1, y1, c,
        [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void Picture::disc(pf::Vec2 centre, float radius, pf::Color c) {
  cover(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, c,
        [&](float x, float y) {
          const float dx = x - centre.x, dy = y - centre.y;
          return dx * dx + dy * dy <= radius * radius;
        });
}

void Picture::ring(pf::Vec2 centre, float radius, float width, pf::Color c) {
  // The width straddles the radius: radius 10 and width 4 fill 8 to 12. Without the floor at 0, a
  // negative inner radius would square to a positive one and open a hole.
  const float ro = radius + width / 2, ri = std::max(0.0f, radius - width / 2);
  cover(centre.x - ro, centre.y - ro, centre.x + ro, centre.y + ro, c, [&](float x, float y) {
    const float d2 = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
    return d2 <= ro * ro && d2 >= ri * ri;
  });
}

void Picture::polygon(std::span<const pf::Vec2> outline, pf::Color c) {
  if (outline.size() < 3) return;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (pf::Vec2 p : outline) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  cover(x0, y0, x1, y1, c, [&](float x, float y) {
    bool in = false;
    // Each edge crossed to the right of the sample flips the answer; j starts at the last point to
    // close the outline. The y test comes first and rules out horizontal edges, which would divide
    // by zero.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const pf::Vec2 a = outline[i], b = outline[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  });
}

void Picture::line(pf::Vec2 a, pf::Vec2 b, float width, pf::Color c) {
  const float r = width / 2;
  const pf::Vec2 d = b - a;
  // The floor keeps the division valid when a equals b; the line is then a disc of the given
  // width.
  const float len2 = std::max(1e-6f, d.x * d.x + d.y * d.y);
  cover(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
        std::max(a.y, b.y) + r, c, [&](float x, float y) {
          // Distance to the segment: round ends.
          const float t = std::clamp(((x - a.x) * d.x + (y - a.y) * d.y) / len2, 0.0f, 1.0f);
          const float px = a.x + d.x * t - x, py = a.y + d.y * t - y;
          return px * px + py * py <= r * r;
        });
}

void Picture::rounded_rect(float x0, float y0, float x1, float y1, float radius, pf::Color c) {
  // Limiting the radius to half the shorter side keeps the clamp bounds below in order, as
  // std::clamp requires.
  const float r = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
  cover(x0, y0, x1, y1, c, [&](float x, float y) {
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
    // Measures to the nearest point of the rectangle shrunk by r. In a 10 by 10 box with r = 3,
    // (1, 1) clamps to (3, 3): 8 is within 9, so it is inside.
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  });
}

void Picture::cut(float x0, float y0, float x1, float y1, float radius) {
  const float r = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
  for (int y = std::max(0, static_cast<int>(y0));
       y < std::min(height_, static_cast<int>(std::ceil(y1))); ++y)
    for (int x = std::max(0, static_cast<int>(x0));
         x < std::min(width_, static_cast<int>(std::ceil(x1))); ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float cx = std::clamp(px, x0 + r, x1 - r), cy = std::clamp(py, y0 + r, y1 - r);
      // Tests the pixel centre only, so a pixel is cleared whole or left alone. Centres outside
      // the rectangle lie further than r from the inner one and fail too.
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r)
        px_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = {0, 0,
                                                                                              0, 0};
    }
}

pf::Ref<pf::Texture> Picture::texture(const std::string& name) const {
  if (!pf::res::exists(name)) {
    pf::TextureImage im = image();
    pf::res::add_asset(
        name, std::make_unique<pf::Texture>(name, im.width, im.height, std::move(im.rgba)));
  }
  return pf::res::load<pf::Texture>(name);
}

pf::TextureImage Picture::image() const {
  pf::TextureImage im{width_, height_, {}};
  im.rgba.reserve(px_.size() * 4);
  auto byte = [](float v) {
    // Rounds to the nearest byte after clamping, so 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (const pf::Color& c : px_)
    im.rgba.insert(im.rgba.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
  return im;
}

}  // namespace content::art
