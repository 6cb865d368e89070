// Outfit textures: a base colour with a band of the opposite hue across it, one hue per bike.
#include "content/bike/outfits.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/resources.hpp"
#include "platform/math/vec.hpp"

namespace content {
namespace {

constexpr int k_size = 16;  // pixels on a side

// A colour from hue (turns, any value), saturation and value, each 0..1.
pf::Color from_hsv(float h, float s, float v) {
  h -= std::floor(h);
  auto channel = [&](float n) {
    const float k = std::fmod(n + h * 6, 6.0f);
    return v - v * s * std::max(0.0f, std::min({k, 4 - k, 1.0f}));
  };
  return {channel(5), channel(3), channel(1), 1};
}

struct SlotLook {
  const char* name;
  float first_hue;  // bike 0's: the rider's usual yellow helmet, blue jacket, dark trousers
  float value;
};

SlotLook look_of(OutfitSlot slot) {
  switch (slot) {
    case OutfitSlot::Helmet:
      return {"Helmet", 0.14f, 0.95f};
    case OutfitSlot::Jacket:
      return {"Jacket", 0.62f, 0.8f};
    case OutfitSlot::Pants:
      break;
  }
  return {"Pants", 0.65f, 0.35f};
}

pf::Ref<pf::Texture> make(OutfitSlot slot, int index) {
  const SlotLook look = look_of(slot);
  const std::string name = std::string("Outfit/") + look.name + " " + std::to_string(index + 1);
  if (!pf::res::exists(name)) {
    const float hue = look.first_hue + 0.1f * static_cast<float>(index);
    const pf::Color base = from_hsv(hue, 0.8f, look.value);
    const pf::Color band = from_hsv(hue + 0.5f, 0.7f, std::min(1.0f, look.value + 0.3f));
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
