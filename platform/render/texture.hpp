// Texture and Sprite assets: image size and optional pixels, and a sprite's cut of a texture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace pf {

// A texture's size in pixels and its RGBA8 rows from the bottom.
struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class Texture : public Asset {
 public:
  // Pixels, when given, are RGBA8 rows from the bottom, width * height * 4 bytes; a buffer of
  // any other size is dropped with a warning (the texture keeps its size, without pixels).
  Texture(std::string name, int width_px, int height_px, std::vector<uint8_t> rgba = {});
  // A texture made by `make` when its size or pixels are first asked for: art painted in code
  // costs nothing in a run that never draws it (a headless ride).
  Texture(std::string name, std::function<TextureImage()> make);

  int width() const {
    made();
    return width_;
  }
  int height() const {
    made();
    return height_;
  }
  bool has_pixels() const {
    made();
    return !pixels_.empty();
  }
  const std::vector<uint8_t>& pixels() const {
    made();
    return pixels_;
  }
  // False for a deferred texture whose size and pixels nobody has asked for yet.
  bool ready() const { return !make_; }

 private:
  void made() const {
    if (make_) make_now();
  }
  void make_now() const;
  // Keeps the size and a buffer of exactly that size, else no pixels.
  void set(int width_px, int height_px, std::vector<uint8_t> rgba) const;

  mutable std::function<TextureImage()> make_;
  mutable int width_ = 0;
  mutable int height_ = 0;
  mutable std::vector<uint8_t> pixels_;
};

class Sprite : public Asset {
 public:
  Sprite(std::string name, Ref<Texture> texture, Rect rect_px, Vec2 pivot = {0.5f, 0.5f})
      : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect_px), pivot_(pivot) {}
  // The whole texture, pivot at its centre, measured when first asked for (so a deferred
  // texture stays unmade).
  Sprite(std::string name, Ref<Texture> texture)
      : Asset(std::move(name)), texture_(std::move(texture)), whole_(true) {}

  Texture* texture() const { return texture_.get(); }
  // The part of the texture, pixels from its bottom left.
  const Rect& rect() const {
    if (whole_) measure();
    return rect_;
  }
  // The sprite's origin as a fraction of the rect (0,0 bottom left, 0.5,0.5 the centre).
  Vec2 pivot() const { return pivot_; }

 private:
  void measure() const;

  Ref<Texture> texture_;
  mutable Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  mutable bool whole_ = false;  // rect_ is still to be measured from the texture
};

}  // namespace pf
