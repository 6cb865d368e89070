// Reading the screen back: the current frame drawn the way screenshots draw it, a part of it as
// a texture, and PNG bytes to and from textures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.hpp"

namespace pf {

class Engine;

// Draws the engine's current frame at the screen size (Input's) and returns the pixels of the
// rectangle starting at (x, y) pixels from the bottom left, w by h, as an opaque texture of w by
// h; parts outside the screen read black. None for a size below one pixel.
std::unique_ptr<Texture> read_screen(Engine& engine, const std::string& name, int x, int y, int w,
                                     int h);

// The texture as an RGB PNG (alpha dropped); empty for a texture without pixels.
std::vector<uint8_t> encode_png(const Texture& texture);
// A texture decoded from PNG bytes, or none (with the decoder's reason in *error) for bytes
// that are not a PNG image.
std::unique_ptr<Texture> decode_png(const std::string& name, const std::vector<uint8_t>& png,
                                    std::string* error);

}  // namespace pf
