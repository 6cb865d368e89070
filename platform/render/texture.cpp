// Texture: checks the pixel buffer against the size; makes a deferred texture at its first use.
// Sprite: measures a whole-texture sprite at its first use.
#include "platform/render/texture.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace pf {

Texture::Texture(std::string name, int width_px, int height_px, std::vector<uint8_t> rgba)
    : Asset(std::move(name)) {
  set(width_px, height_px, std::move(rgba));
}

Texture::Texture(std::string name, std::function<TextureImage()> make)
    : Asset(std::move(name)), make_(std::move(make)) {}

void Texture::make_now() const {
  // Cleared first: the maker runs once, even when it asks for this texture itself.
  const std::function<TextureImage()> make = std::move(make_);
  make_ = nullptr;
  TextureImage image = make();
  set(image.width, image.height, std::move(image.rgba));
}

void Texture::set(int width_px, int height_px, std::vector<uint8_t> rgba) const {
  width_ = std::max(0, width_px);
  height_ = std::max(0, height_px);
  pixels_ = std::move(rgba);
  const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  if (!pixels_.empty() && pixels_.size() != expected) {
    log::warn("texture '" + this->name() + "': " + std::to_string(pixels_.size()) +
              " bytes of pixels for " + std::to_string(width_) + "x" + std::to_string(height_) +
              " (expected " + std::to_string(expected) + "), dropped");
    pixels_.clear();
  }
}

void Sprite::measure() const {
  whole_ = false;
  if (const Texture* t = texture_.get())
    rect_ = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
}

}  // namespace pf
