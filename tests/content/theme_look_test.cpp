// The theme scenes' looks as a level loads them: each theme its own sky and scenery, and the
// track's blocks told apart from the roofs that the bike rides under.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/backdrop.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/material.hpp"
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

// Level `level` loaded and run for `seconds` (s).
struct LevelRun {
  pf::test::TempDir dir;
  pf::Engine engine{pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60}};
  explicit LevelRun(int level, double seconds = 0.1) {
    content::RunOptions run;
    run.level = level;
    std::string error;
    EXPECT_TRUE(content::start_run(engine, run, &error)) << error;
    engine.run_for(seconds);
  }
};

Loaded load(int level) {
  const LevelRun run(level);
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

// The track's trigger volumes carry a "Volume" look for editing the level; none may show in play.
TEST(ThemeLook, NoTriggerVolumeShowsInPlay) {
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE(level);
    const LevelRun run(level);
    for (const pf::Ref<pf::SceneObject>& o : pf::SceneObject::all_active()) {
      const pf::Renderer* r = o->get<pf::Renderer>();
      const pf::Material* m = r ? r->shared_material(0) : nullptr;
      if (m && m->name == "Volume") {
        EXPECT_FALSE(r->visible()) << o->name();
      }
    }
  }
}

// The scenery is painted in code; a headless ride never draws it, so it is painted when a frame
// first shows it, and only then.
TEST(ThemeLook, SceneryIsPaintedWhenFirstDrawn) {
  LevelRun run(7, 1);
  const pf::Camera* cam = pf::Camera::main();
  const pf::Backdrop* b = cam ? cam->object().get<pf::Backdrop>() : nullptr;
  ASSERT_TRUE(b && !b->layers.empty());
  const pf::Texture& far = *b->layers.front().texture;
  EXPECT_FALSE(far.ready());
  pf::Canvas canvas(160, 90);
  run.engine.system<pf::FrameDrawer>().draw_frame(canvas);
  ASSERT_TRUE(far.ready());
  EXPECT_TRUE(far.has_pixels());
  EXPECT_EQ(far.pixels().size(), static_cast<size_t>(far.width() * far.height() * 4));
}

// So is the rest of the art painted in code that a level start registers: the outfits and bike
// parts of every catalogue bike, the movers' discs and the legacy menu's panels.
TEST(ThemeLook, ArtARideDoesNotDrawIsNeverPainted) {
  const LevelRun run(20, 1);
  for (const char* name : {"Helmets/Helmet3", "Jersey/jersy5", "BIKES/BIKE7/Engine7",
                           "Track/Disc", "Legacy/Panel"}) {
    const pf::Ref<pf::Texture> t = pf::res::load<pf::Texture>(name);
    ASSERT_TRUE(t) << name;
    EXPECT_FALSE(t->ready()) << name;
  }
}

}  // namespace
