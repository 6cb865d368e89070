// The texture loaders outside the garage: a bike part's texture chosen by its material's name,
// and the rider's outfit number 0 put on outside the menu scene.
#include <gtest/gtest.h>

#include "content/bike/outfits.hpp"
#include "menus/outfit_loaders.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::SceneObject;

class OutfitLoaders : public pf::test::TestWorld {
 protected:
  OutfitLoaders() { content::register_outfit_textures(); }
  // A scene of one object wearing a material of that name, with the loader T on it.
  template <class T>
  T& wearing(const std::string& material, const std::string& scene) {
    T* made = nullptr;
    pf::scene::add(scene, [&] {
      SceneObject& o = *SceneObject::create("Part");
      o.add<pf::MeshRenderer>().set_shared_materials({pf::make_material(material, {})});
      made = &o.add<T>();
    });
    pf::scene::load(scene);
    frames(1);
    return *made;
  }
  static std::string texture_of(const SceneObject& o) {
    return o.get<pf::Renderer>()->drawn_material(0)->main_texture;
  }
};

TEST_F(OutfitLoaders, EachPartMaterialLoadsItsTextureOfBikeZero) {
  struct Case {
    const char* material;
    const char* path;
  };
  const Case cases[] = {
      {"seat", "BIKES/BIKE0/Seat0"},
      {"fork", "BIKES/BIKE0/Fork0"},
      {"seatbottom", "BIKES/BIKE0/Seatbottom0"},
      {"engine", "BIKES/BIKE0/Engine0"},
      {"silencenprote", "BIKES/BIKE0/Silencer0"},
      {"frontfork", "BIKES/BIKE0/Frontfork0"},
      {"handl_rod", "BIKES/BIKE0/Handle0"},
      {"tyre", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    EXPECT_EQ(biketexturechange::PartTexturePath(std::string(c.material) + " (Instance)", 0),
              c.path);
    biketexturechange& loader = wearing<biketexturechange>(c.material, c.material);
    frames(1);
    EXPECT_EQ(texture_of(loader.object()), c.path);
    EXPECT_EQ(loader.Texturetoload, c.material);
  }
  EXPECT_EQ(biketexturechange::PartTexturePath("seat (Instance)", 7), "BIKES/BIKE7/Seat7");
}

TEST_F(OutfitLoaders, TheRiderWearsOutfitZeroOutsideTheMenuOnly) {
  Helmetchange& outside = wearing<Helmetchange>("helmet", "Level");
  frames(1);
  EXPECT_EQ(texture_of(outside.object()), "Helmets/Helmet0");
  Helmetchange& menu = wearing<Helmetchange>("helmet", "Menu");
  frames(1);
  EXPECT_EQ(texture_of(menu.object()), "");
  menu.Changepacktexture();  // no jersey or pants objects: only the helmet changes
  EXPECT_EQ(texture_of(menu.object()), "Helmets/Helmet0");
}

}  // namespace
