// The outfit and bike-part textures: one generated texture per catalogue bike for the rider's
// helmet, jersey and pants ("Helmets/Helmet0", "Jersey/jersy0", "Pants/pant0" ...) and for each
// of the seven painted bike parts ("BIKES/BIKE0/Seat0" ...), number N showing bike index N's
// colours. The level's spawner, the bike page and the garage's showroom dress with them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/bike/bike_catalogue.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

namespace content {

enum class OutfitSlot { Helmet, Jacket, Pants };

// The painted parts of a bike, in the order of their material names' table.
enum class BikePart { Seat, Fork, Seatbottom, Engine, Silencer, Frontfork, Handle };
inline constexpr std::array k_bike_parts = {
    BikePart::Seat,     BikePart::Fork,      BikePart::Seatbottom, BikePart::Engine,
    BikePart::Silencer, BikePart::Frontfork, BikePart::Handle};

// Textures per slot and per part: numbers 0 to this - 1, one for each catalogue bike.
inline constexpr int k_outfits_per_slot = static_cast<int>(k_bikes.size());

// "Helmets/Helmet3", "Jersey/jersy3", "Pants/pant3" for number 3.
std::string outfit_texture_name(OutfitSlot slot, int number);
// "Seat", "Fork", "Seatbottom", "Engine", "Silencer", "Frontfork", "Handle".
const char* bike_part_name(BikePart part);
// "BIKES/BIKE3/Seat3" for bike number 3.
std::string bike_part_texture_name(int bike, BikePart part);

// Registers every outfit and bike-part texture under its name (once per engine; the content
// registration calls it, so scenes can load them by name).
void register_outfit_textures();

// The slot's textures by number (element N is number N), registering them first if needed.
std::vector<pf::Ref<pf::Texture>> outfit_textures(OutfitSlot slot);
// One bike part's texture; none for a number outside 0 to k_outfits_per_slot - 1.
pf::Ref<pf::Texture> bike_part_texture(int bike, BikePart part);

}  // namespace content
