// Outfit and bike-part textures, drawn from the catalogue's colours: each slot and part has a
// pattern of its own (a helmet's visor, a jersey's chest band, a trouser stripe, engine fins), so
// a piece reads as what it is at any size, lit a little from above.
#include "content/bike/outfits.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/core/resources.hpp"
#include "platform/math/vec.hpp"

namespace content {
namespace {

// The patterns below compare x and y against fixed pixel numbers from 0 to 15, so a different size
// would shift or cut off their bands and stripes unless those numbers change too.
constexpr int k_size = 16;  // pixels on a side

using Pattern = pf::Color (*)(pf::Color base, int x, int y);

pf::Color scaled(pf::Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, 1};
}
// Each channel moves half the way to 1, so 0.2 becomes 0.6 and a dark base still gives a visible
// accent; a white base gives white again and its accent disappears.
pf::Color halfway_to_white(pf::Color c) {
  return {(c.r + 1) / 2, (c.g + 1) / 2, (c.b + 1) / 2, 1};
}
const pf::Color k_dark{0.1f, 0.1f, 0.12f, 1};

pf::Color helmet(pf::Color base, int x, int y) {
  // Row 0 is the bottom, so the visor fills rows 7 to 10 and leaves three columns of shell at the
  // left; the stripe in the next test starts at row 11, directly above it.
  if (y >= 7 && y < 11 && x >= 3) return k_dark;  // the visor
  if (y >= 11 && x >= 7 && x < 9) return halfway_to_white(base);
  return base;
}
pf::Color jersey(pf::Color base, int, int y) {
  return y >= 6 && y < 10 ? halfway_to_white(base) : base;  // a band across the chest
}
pf::Color pants(pf::Color base, int x, int) {
  return x >= 12 && x < 14 ? halfway_to_white(base) : base;  // a stripe down the side
}
pf::Color seat(pf::Color base, int, int y) {
  // A base channel of 1 gives 0.1 + 0.15 * 0.9 = 0.235 on the leather and 0.55 on the top four
  // rows.
  return lerp(k_dark, base, y >= 12 ? 0.5f : 0.15f);  // dark leather, a coloured welt on top
}
pf::Color body_paint(pf::Color base, int, int y) {
  return y >= 7 && y < 9 ? halfway_to_white(base) : base;  // a pin stripe
}
pf::Color lower_body(pf::Color base, int, int) {
  return scaled(base, 0.7f);
}
pf::Color engine(pf::Color, int, int y) {
  return y % 3 == 0 ? pf::Color{0.25f, 0.25f, 0.28f, 1} : pf::Color{0.5f, 0.5f, 0.53f, 1};
}
pf::Color silencer(pf::Color, int x, int) {
  return x >= 13 ? pf::Color{0.2f, 0.2f, 0.22f, 1} : pf::Color{0.78f, 0.78f, 0.8f, 1};
}
pf::Color chrome(pf::Color, int, int) {
  return {0.62f, 0.63f, 0.66f, 1};
}
pf::Color grips(pf::Color, int x, int) {
  return x < 3 || x >= 13 ? pf::Color{0.05f, 0.05f, 0.05f, 1} : pf::Color{0.55f, 0.56f, 0.6f, 1};
}

// Painted when first drawn: a headless ride draws none of them.
std::unique_ptr<pf::Texture> draw(const std::string& name, pf::Color base, Pattern pattern) {
  // The painter runs after this function has returned, so it captures the colour and the function
  // pointer by value; references to the parameters would dangle.
  return std::make_unique<pf::Texture>(name, [base, pattern] {
    pf::TextureImage image{k_size, k_size, {}};
    std::vector<uint8_t>& rgba = image.rgba;
    rgba.reserve(k_size * k_size * 4);
    auto byte = [](float v) {
      // Adding 0.5 makes the cast round to nearest, and the clamp keeps the result within a byte:
      // 1.0 gives 255.5, which truncates to 255.
      return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    for (int y = 0; y < k_size; ++y) {
      // Runs from 0.85 in the bottom row to 1 in the top one; row 5 gets 0.9.
      const float light = 0.85f + 0.15f * static_cast<float>(y) / (k_size - 1);  // rows from below
      for (int x = 0; x < k_size; ++x) {
        const pf::Color c = scaled(pattern(base, x, y), light);
        rgba.insert(rgba.end(), {byte(c.r), byte(c.g), byte(c.b), 255});
      }
    }
    return image;
  });
}

// The number is not checked here, so callers must keep it from 0 to k_outfits_per_slot - 1; the
// loops below do so by their bounds and bike_part_texture by in_range.
const BikeSpec& bike_at(int number) {
  return k_bikes[static_cast<std::size_t>(number)];
}

pf::Ref<pf::Texture> make(const std::string& name, pf::Color base, Pattern pattern) {
  // The name alone decides whether a texture is added, so repeated calls are harmless, but a later
  // call with another colour or pattern under the same name changes nothing.
  if (!pf::res::exists(name)) pf::res::add_asset(name, draw(name, base, pattern));
  return pf::res::load<pf::Texture>(name);
}

pf::Ref<pf::Texture> make_outfit(OutfitSlot slot, int number) {
  const BikeSpec& b = bike_at(number);
  switch (slot) {
    case OutfitSlot::Helmet:
      return make(outfit_texture_name(slot, number), b.helmet, helmet);
    case OutfitSlot::Jacket:
      return make(outfit_texture_name(slot, number), b.jacket, jersey);
    case OutfitSlot::Pants:
      break;
  }
  return make(outfit_texture_name(slot, number), b.pants, pants);
}

pf::Ref<pf::Texture> make_part(int number, BikePart part) {
  // Indexed by BikePart's value, so the order must follow the enum: Fork is 1 and takes
  // body_paint, Frontfork is 5 and takes chrome.
  static constexpr Pattern k_patterns[] = {seat,     body_paint, lower_body, engine,
                                           silencer, chrome,     grips};
  return make(bike_part_texture_name(number, part), bike_at(number).body,
              k_patterns[static_cast<int>(part)]);
}

bool in_range(int number) {
  return number >= 0 && number < k_outfits_per_slot;
}

}  // namespace

std::string outfit_texture_name(OutfitSlot slot, int number) {
  const char* prefix = slot == OutfitSlot::Helmet   ? "Helmets/Helmet"
                       : slot == OutfitSlot::Jacket ? "Jersey/jersy"
                                                    : "Pants/pant";
  return prefix + std::to_string(number);
}

const char* bike_part_name(BikePart part) {
  // Indexed by the enum like the pattern table in make_part; a reordered BikePart needs both
  // tables changed.
  static constexpr const char* k_names[] = {"Seat",     "Fork",      "Seatbottom", "Engine",
                                            "Silencer", "Frontfork", "Handle"};
  return k_names[static_cast<int>(part)];
}

std::string bike_part_texture_name(int bike, BikePart part) {
  const std::string n = std::to_string(bike);
  return "BIKES/BIKE" + n + "/" + bike_part_name(part) + n;
}

void register_outfit_textures() {
  // The returned references are dropped, as the calls matter for the registration in make: ten
  // names per bike, three outfits and seven parts.
  for (int n = 0; n < k_outfits_per_slot; ++n) {
    for (OutfitSlot s : {OutfitSlot::Helmet, OutfitSlot::Jacket, OutfitSlot::Pants})
      make_outfit(s, n);
    for (BikePart p : k_bike_parts) make_part(n, p);
  }
}

std::vector<pf::Ref<pf::Texture>> outfit_textures(OutfitSlot slot) {
  std::vector<pf::Ref<pf::Texture>> list;
  for (int n = 0; n < k_outfits_per_slot; ++n) list.push_back(make_outfit(slot, n));
  return list;
}

pf::Ref<pf::Texture> bike_part_texture(int bike, BikePart part) {
  // The range test has to come first, because make_part indexes the catalogue straight away.
  return in_range(bike) ? make_part(bike, part) : pf::Ref<pf::Texture>{};
}

}  // namespace content
