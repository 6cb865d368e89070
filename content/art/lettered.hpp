// Pictures with words on them: a painted picture with lines of text drawn over it in the game's
// font, registered as a texture.
#pragma once

#include <string>
#include <vector>

#include "content/art/picture.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"

namespace content::art {

struct Lettering {
  std::string text;
  float centre_y;  // pixels from the bottom of the picture
  float size_px;
  pf::Color colour{1, 1, 1, 1};
};

// The texture `name` (made once): `base` with each line centred across it.
pf::Ref<pf::Texture> lettered(const std::string& name, const Picture& base,
                              const std::vector<Lettering>& lines);

}  // namespace content::art
