// What the screen shows while the menu hands over to a level: the loading screen stays up over
// the frame in which the level scene is built, and the next frame shows the level started.
#include <gtest/gtest.h>

#include <string>

#include "content/run.hpp"
#include "menus/loading.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/ui/ui_system.hpp"
#include "ride/rbike.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(SceneChangeDrawing, TheLoadingScreenStaysUntilTheLevelHasStarted) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
  engine.system<pf::Input>().set_screen_size(64, 36);
  content::RunOptions menu;
  menu.scene = "Menu";
  ASSERT_TRUE(content::start_run(engine, menu, nullptr));
  LoadingPage::ShowUpgrade = false;  // the menu opens on the level selection
  engine.run_for(1);
  ASSERT_TRUE(pf::ui::click("LoginCloseButton"));  // the first launch's login coins
  engine.run_for(0.1);
  pf::Canvas canvas(64, 36);
  pf::FrameDrawer& drawer = engine.system<pf::FrameDrawer>();
  ASSERT_TRUE(pf::ui::click("Level1"));
  pf::Rgba8 loading{};
  for (int frame = 0; frame < 30 && engine.active_scene().name != "THEME3"; ++frame) {
    engine.step_frame();
    drawer.draw_frame(canvas);
    if (engine.active_scene().name != "THEME3") loading = canvas.pixel(2, 33);
  }
  ASSERT_EQ(engine.active_scene().name, "THEME3");
  // The frame that built the level: its layout is still hidden and no bike is there, so the
  // picture is the loading screen's (dark) as the frame before.
  EXPECT_FALSE(RBike::obj);
  EXPECT_EQ(canvas.pixel(2, 33), loading);
  EXPECT_LT(loading.r + loading.g + loading.b, 60);
  engine.step_frame();
  drawer.draw_frame(canvas);
  EXPECT_TRUE(RBike::obj);  // started: the layout is on and the bike spawned
  EXPECT_NE(canvas.pixel(2, 33), loading);
}

}  // namespace
