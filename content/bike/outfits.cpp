// Outfit textures: the catalogue's colour of the bike with a lighter band across it.
#include "content/bike/outfits.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/resources.hpp"
#include "platform/math/vec.hpp"

namespace content {
namespace {

constexpr int k_size = 16;  // pixels on a side

// The slot's name and its colour on bike `index`, from the catalogue.
const char* name_of(OutfitSlot slot) {
  switch (slot) {
    case OutfitSlot::Helmet:
      return "Helmet";
    case OutfitSlot::Jacket:
      return "Jacket";
    case OutfitSlot::Pants:
      break;
  }
  return "Pants";
}

pf::Color colour_of(OutfitSlot slot, int index) {
  const BikeSpec& bike = k_bikes[static_cast<std::size_t>(index)];
  return slot == OutfitSlot::Helmet   ? bike.helmet
         : slot == OutfitSlot::Jacket ? bike.jacket
                                      : bike.pants;
}

pf::Ref<pf::Texture> make(OutfitSlot slot, int index) {
  const std::string name = std::string("Outfit/") + name_of(slot) + " " + std::to_string(index + 1);
  if (!pf::res::exists(name)) {
    const pf::Color base = colour_of(slot, index);
    // A band halfway to white across it.
    const pf::Color band{(base.r + 1) / 2, (base.g + 1) / 2, (base.b + 1) / 2, 1};
    std::vector<uint8_t> rgba;
    rgba.reserve(k_size * k_size * 4);
    auto byte = [](float v) {
      return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    for (int y = 0; y < k_size; ++y)
      for (int x = 0; x < k_size; ++x) {
        const pf::Color c = (y >= 6 && y < 10) ? band : base;  // a band across the middle
        rgba.insert(rgba.end(), {byte(c.r), byte(c.g), byte(c.b), 255});
      }
    pf::res::add_asset(name, std::make_unique<pf::Texture>(name, k_size, k_size, std::move(rgba)));
  }
  return pf::res::load<pf::Texture>(name);
}

}  // namespace

std::vector<pf::Ref<pf::Texture>> outfit_textures(OutfitSlot slot) {
  std::vector<pf::Ref<pf::Texture>> list;
  for (int i = 0; i < k_outfits_per_slot; ++i) list.push_back(make(slot, i));
  return list;
}

}  // namespace content
