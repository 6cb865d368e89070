// Screen read-back through the frame drawer and PNG through stb (whose implementations live in
// screenshots.cpp).
#include "platform/render/screen_capture.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace pf {

// Moves pictures between the screen, textures and PNG bytes. Textures hold their rows from the
// bottom up while canvas and PNG rows run from the top down, so each function flips the rows as it
// copies. read_screen draws a new frame into a canvas of its own and cuts the rectangle from that;
// the two PNG functions work purely in memory through stb.
std::unique_ptr<Texture> read_screen(Engine& engine, const std::string& name, int x, int y, int w,
                                     int h) {
  if (w < 1 || h < 1) return nullptr;
  const Input& in = engine.system<Input>();
  Canvas canvas(in.screen_width(), in.screen_height());
  engine.system<FrameDrawer>().draw_frame(canvas);
  const PixelView v = canvas.pixels();
  std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  for (int row = 0; row < h; ++row) {
    const int sy = y + row;  // from the bottom
    if (sy < 0 || sy >= v.height) continue;
    // On a canvas 600 high, sy 0 is row 599. Rows are stepped by pitch, not by width times 4, as
    // the two may differ.
    const uint8_t* src = v.data + static_cast<std::size_t>(v.height - 1 - sy) * v.pitch;
    uint8_t* dst = rgba.data() + static_cast<std::size_t>(row) * w * 4;
    for (int col = 0; col < w; ++col) {
      const int sx = x + col;
      // Columns beyond either side keep the buffer's zeros; alpha is not taken from the canvas but
      // set below.
      if (sx >= 0 && sx < v.width) std::memcpy(dst + col * 4, src + sx * 4, 3);
      dst[col * 4 + 3] = 255;
    }
  }
  return std::make_unique<Texture>(name, w, h, std::move(rgba));
}

std::vector<uint8_t> encode_png(const Texture& texture) {
  if (!texture.has_pixels()) return {};
  const int w = texture.width();
  const int h = texture.height();
  // PNG rows run from the top; the texture's from the bottom.
  std::vector<uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  const std::vector<uint8_t>& px = texture.pixels();
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // With h = 4, PNG row 0 reads texture row 3. Source pixels are four bytes apart, the packed
      // ones three.
      const std::size_t s = (static_cast<std::size_t>(h - 1 - row) * w + col) * 4;
      const std::size_t d = (static_cast<std::size_t>(row) * w + col) * 3;
      std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(s), 3,
                  rgb.begin() + static_cast<std::ptrdiff_t>(d));
    }
  std::vector<uint8_t> out;
  // stb hands &out back as `to` and may deliver the PNG in pieces, so each goes at the end.
  // Capturing nothing lets the lambda convert to stb's plain function pointer.
  auto append = [](void* to, void* data, int size) {
    auto* bytes = static_cast<const uint8_t*>(data);
    static_cast<std::vector<uint8_t>*>(to)->insert(static_cast<std::vector<uint8_t>*>(to)->end(),
                                                   bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &out, w, h, 3, rgb.data(), w * 3)) return {};
  return out;
}

std::unique_ptr<Texture> decode_png(const std::string& name, const std::vector<uint8_t>& png,
                                    std::string* error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb return RGBA whatever the file holds, so the sizes below use 4 and not
  // `channels`.
  unsigned char* data =
      png.empty()
          ? nullptr
          : stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
  if (!data) {
    // Empty input never reached stb, whose failure reason would then belong to an earlier call, if
    // any.
    if (error) *error = png.empty() ? "no image data" : stbi_failure_reason();
    return nullptr;
  }
  std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int row = 0; row < h; ++row)
    std::memcpy(rgba.data() + static_cast<std::size_t>(row) * w * 4,
                data + static_cast<std::size_t>(h - 1 - row) * w * 4,
                static_cast<std::size_t>(w) * 4);
  stbi_image_free(data);
  return std::make_unique<Texture>(name, w, h, std::move(rgba));
}

}  // namespace pf
