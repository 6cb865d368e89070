// The outfit and bike-part textures: found by the names scenes load, one per catalogue bike in
// that bike's colours, and nothing past the last number.
#include <gtest/gtest.h>

#include "content/bike/outfits.hpp"
#include "content/content.hpp"
#include "platform/core/resources.hpp"
#include "tests/support/test_world.hpp"

namespace {

using content::BikePart;
using content::OutfitSlot;

class OutfitTextures : public pf::test::TestWorld {
 protected:
  void SetUp() override { content::register_all(); }
  static pf::Texture* by_name(const std::string& name) {
    return pf::res::load<pf::Texture>(name).get();
  }
  // The texel at the top left corner, which every pattern leaves in the base colour.
  static std::array<uint8_t, 3> corner(const pf::Texture& t) {
    const std::size_t i = (static_cast<std::size_t>(t.height() - 1) * t.width()) * 4;
    return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2]};
  }
};

TEST_F(OutfitTextures, EveryNumberOfEverySlotAndPartIsThereByName) {
  const char* const names[] = {"Helmets/Helmet0",       "Jersey/jersy0",
                               "Pants/pant0",           "Pants/pant19",
                               "BIKES/BIKE0/Seat0",     "BIKES/BIKE7/Engine7",
                               "BIKES/BIKE19/Handle19", "BIKES/BIKE3/Frontfork3"};
  for (const char* name : names) {
    const pf::Texture* t = by_name(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_TRUE(t->has_pixels()) << name;
  }
  for (OutfitSlot s : {OutfitSlot::Helmet, OutfitSlot::Jacket, OutfitSlot::Pants}) {
    const auto list = content::outfit_textures(s);
    ASSERT_EQ(list.size(), content::k_bikes.size());
    for (int n = 0; n < static_cast<int>(list.size()); ++n)
      EXPECT_EQ(list[static_cast<std::size_t>(n)]->name(), content::outfit_texture_name(s, n));
  }
  EXPECT_EQ(by_name("Helmets/Helmet20"), nullptr);
  EXPECT_FALSE(content::bike_part_texture(20, BikePart::Seat));
  EXPECT_FALSE(content::bike_part_texture(-1, BikePart::Seat));
}

TEST_F(OutfitTextures, EachNumberWearsItsBikesColours) {
  // Bike 0's helmet is yellow and its pants dark blue; bike 1's helmet blue.
  const auto helmet0 = corner(*by_name("Helmets/Helmet0"));
  EXPECT_GT(helmet0[0], 200);
  EXPECT_LT(helmet0[2], 60);
  const auto helmet1 = corner(*by_name("Helmets/Helmet1"));
  EXPECT_GT(helmet1[2], 200);
  const auto pants0 = corner(*by_name("Pants/pant0"));
  EXPECT_GT(pants0[2], pants0[0]);
  // The bike's painted fork carries its body colour: red on bike 0, blue on bike 1.
  EXPECT_GT(corner(*by_name("BIKES/BIKE0/Fork0"))[0], 200);
  EXPECT_GT(corner(*by_name("BIKES/BIKE1/Fork1"))[2], 200);
}

}  // namespace
