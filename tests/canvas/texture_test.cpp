// Deferred textures: made once, when their size or pixels are first asked for, and checked as
// any texture is; a sprite of a whole texture leaves it unmade until the sprite is measured.
#include <gtest/gtest.h>

#include "platform/render/texture.hpp"

namespace pf {
namespace {

TEST(Texture, DeferredTextureIsMadeOnceAtItsFirstUse) {
  int made = 0;
  const Texture t("t", [&made] {
    ++made;
    return TextureImage{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
  });
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(t.ready());
  EXPECT_EQ(t.width(), 2);
  EXPECT_TRUE(t.ready());
  EXPECT_EQ(t.height(), 1);
  ASSERT_TRUE(t.has_pixels());
  EXPECT_EQ(t.pixels()[7], 8);
  EXPECT_EQ(made, 1);

  // A buffer that does not fit the size is dropped, as for a texture made at once.
  const Texture bad("bad", [] { return TextureImage{2, 2, {1, 2, 3}}; });
  EXPECT_FALSE(bad.has_pixels());
  EXPECT_EQ(bad.width(), 2);
}

TEST(Texture, WholeTextureSpriteIsMeasuredAtItsFirstUse) {
  Texture t("t", [] { return TextureImage{3, 2, std::vector<uint8_t>(24, 255)}; });
  const Sprite s("s", Ref<Texture>(&t));
  EXPECT_FALSE(t.ready());
  EXPECT_EQ(s.rect().w, 3);
  EXPECT_EQ(s.rect().h, 2);
  EXPECT_TRUE(t.ready());
  EXPECT_EQ(s.pivot(), (Vec2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace pf
