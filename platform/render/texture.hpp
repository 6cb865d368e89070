// Texture and Sprite assets: image size and optional pixels, and a sprite's cut of a texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Texture : public Asset {
 public:
  // Pixels, when given, are RGBA8 rows from the bottom, width * height * 4 bytes; a buffer of
  // any other size is dropped with a warning (the texture keeps its size, without pixels).
  Texture(std::string name, int width_px, int height_px, std::vector<uint8_t> rgba = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool has_pixels() const { return !pixels_.empty(); }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

class Sprite : public Asset {
 public:
  Sprite(std::string name, Ref<Texture> texture, Rect rect_px, Vec2 pivot = {0.5f, 0.5f})
      : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect_px), pivot_(pivot) {}

  Texture* texture() const { return texture_.get(); }
  // The part of the texture, pixels from its bottom left.
  const Rect& rect() const { return rect_; }
  // The sprite's origin as a fraction of the rect (0,0 bottom left, 0.5,0.5 the centre).
  Vec2 pivot() const { return pivot_; }

 private:
  Ref<Texture> texture_;
  Rect rect_;
  Vec2 pivot_;
};

}  // namespace pf
