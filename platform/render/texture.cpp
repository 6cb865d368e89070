// Texture: checks the pixel buffer against the size.
#include "platform/render/texture.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace pf {

Texture::Texture(std::string name, int width_px, int height_px, std::vector<uint8_t> rgba)
    : Asset(std::move(name)),
      width_(std::max(0, width_px)),
      height_(std::max(0, height_px)),
      pixels_(std::move(rgba)) {
  const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  if (!pixels_.empty() && pixels_.size() != expected) {
    log::warn("texture '" + this->name() + "': " + std::to_string(pixels_.size()) +
              " bytes of pixels for " + std::to_string(width_) + "x" + std::to_string(height_) +
              " (expected " + std::to_string(expected) + "), dropped");
    pixels_.clear();
  }
}

}  // namespace pf
