// Lettered pictures: the picture and its words drawn on an offscreen canvas and read back.
#include "content/art/lettered.hpp"

#include <cstring>
#include <memory>

#include "platform/core/resources.hpp"
#include "platform/render/canvas.hpp"

namespace content::art {

pf::Ref<pf::Texture> lettered(const std::string& name, const Picture& base,
                              const std::vector<Lettering>& lines) {
  if (pf::res::exists(name)) return pf::res::load<pf::Texture>(name);
  const int w = base.width(), h = base.height();
  const pf::Ref<pf::Texture> picture = base.texture(name + " (plain)");
  pf::Canvas canvas(w, h);
  canvas.clear({0, 0, 0, 0});
  const float fw = static_cast<float>(w);
  canvas.draw_texture(*picture, {0, 0, fw, static_cast<float>(h)});
  for (const Lettering& l : lines)
    canvas.draw_text(l.text, {0, l.centre_y - l.size_px, fw, 2 * l.size_px}, l.size_px, l.colour,
                     pf::HAlign::Center, pf::VAlign::Middle);
  // The canvas hands its rows from the top; a texture keeps them from the bottom.
  const pf::PixelView view = canvas.pixels();
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(&rgba[static_cast<size_t>(h - 1 - y) * row],
                view.data + static_cast<size_t>(y) * static_cast<size_t>(view.pitch), row);
  pf::res::add_asset(name, std::make_unique<pf::Texture>(name, w, h, std::move(rgba)));
  return pf::res::load<pf::Texture>(name);
}

}  // namespace content::art
