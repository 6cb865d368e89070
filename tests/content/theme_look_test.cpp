// The theme scenes' looks as a level loads them: each theme its own sky and scenery, and the
// track's blocks told apart from the roofs that the bike rides under.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/backdrop.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct Loaded {
  pf::Color sky;
  size_t layers = 0;
  std::set<std::string> block_looks;
  bool banner = false;
};

Loaded load(int level) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
  content::RunOptions run;
  run.level = level;
  std::string error;
  EXPECT_TRUE(content::start_run(engine, run, &error)) << error;
  engine.run_for(0.1);
  Loaded out;
  const pf::Camera* cam = pf::Camera::main();
  const pf::Backdrop* b = cam ? cam->object().get<pf::Backdrop>() : nullptr;
  if (!b) return out;
  out.sky = b->sky_top;
  out.layers = b->layers.size();
  for (const pf::Ref<pf::SceneObject>& o : pf::SceneObject::all_active())
    if (o->name() == "Block" && o->get<pf::BoxCollider3D>())
      out.block_looks.insert(o->get<pf::Renderer>()->shared_material(0)->name);
  out.banner = pf::SceneObject::find("FinishBanner") != nullptr;
  return out;
}

TEST(ThemeLook, ThemesDifferAndRoofsAreToldFromBlocks) {
  const Loaded odd = load(7), even = load(8);
  EXPECT_EQ(odd.layers, 2u);
  EXPECT_EQ(even.layers, 2u);
  EXPECT_NE(odd.sky, even.sky);
  // Level 7 has an overhang and a low roof to ride under, and a start wall beside the ground.
  EXPECT_EQ(odd.block_looks, (std::set<std::string>{"Block", "Roof"}));
  EXPECT_TRUE(odd.banner);
}

// The scenery is painted in code; a headless ride never draws it, so it is painted when a frame
// first shows it, and only then.
TEST(ThemeLook, SceneryIsPaintedWhenFirstDrawn) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
  content::RunOptions run;
  run.level = 7;
  std::string error;
  ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
  engine.run_for(1);
  const pf::Camera* cam = pf::Camera::main();
  const pf::Backdrop* b = cam ? cam->object().get<pf::Backdrop>() : nullptr;
  ASSERT_TRUE(b && !b->layers.empty());
  const pf::Texture& far = *b->layers.front().texture;
  EXPECT_FALSE(far.ready());
  pf::Canvas canvas(160, 90);
  engine.system<pf::FrameDrawer>().draw_frame(canvas);
  ASSERT_TRUE(far.ready());
  EXPECT_TRUE(far.has_pixels());
  EXPECT_EQ(far.pixels().size(), static_cast<size_t>(far.width() * far.height() * 4));
}

}  // namespace
