// The real menu scene as a player meets it: music and clicks through page changes.
#include <algorithm>
#include <string>

#include "content/run.hpp"
#include "menus/loading.hpp"
#include "menus/menupage.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_system.hpp"
#include "tests/support/test_world.hpp"

namespace {

class RealMenu : public pf::test::TestWorld {
 protected:
  RealMenu() {
    content::RunOptions menu;
    menu.scene = "Menu";
    EXPECT_TRUE(content::start_run(engine, menu, nullptr));
    LoadingPage::ShowUpgrade = false;  // as after a level: the level selection first
    run_for(1);
    // The first launch's login coins come up over the pages: closed, as the scripts do.
    EXPECT_TRUE(pf::ui::click("LoginCloseButton"));
    run_for(0.1);
  }
  static int records(const char* source, pf::AudioRecord::Kind kind) {
    const auto& h = pf::audio::history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const pf::AudioRecord& r) {
      return r.source == source && r.kind == kind;
    }));
  }
  static int clicks() { return records("ClickSound", pf::AudioRecord::Kind::Play); }
  static void hears_both_tracks() {
    for (const char* music : {"MenuMusic", "SelectionMusic"}) {
      pf::Ref<pf::SceneObject> o = pf::SceneObject::find(music);
      ASSERT_TRUE(o) << music << " is switched off";
      EXPECT_TRUE(o->get<pf::AudioSource>()->is_playing()) << music;
      EXPECT_EQ(records(music, pf::AudioRecord::Kind::Stop), 0) << music;
    }
  }
  void click(const char* button) {
    ASSERT_TRUE(pf::ui::click(button)) << button;
    run_for(2);  // the page hand-over and the old page's switch-off a second later
  }
};

TEST_F(RealMenu, MusicAndClicksOutliveTheMainPageClosing) {
  click("LevelsBackButton");  // level selection -> main menu
  click("PlayButton");        // main menu -> bike page: the main page switches off
  ASSERT_FALSE(pf::SceneObject::find("MainMenu"));
  hears_both_tracks();
  const int before = clicks();
  click("BikeMenuButton");  // bike page -> main menu
  click("LevelsButton");    // main menu -> level selection
  EXPECT_EQ(clicks(), before + 2);
  hears_both_tracks();
}

TEST(RealStart, TheLoadingOverlaysBikeDrivesAcrossTheScreen) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
  ASSERT_TRUE(content::start_run(engine, {}, nullptr));
  engine.step_frame();
  loading::LoadTheLevel("Menu");
  const auto start = pf::ui::element_center("OverlayBike");
  engine.step_frame();
  const auto next = pf::ui::element_center("OverlayBike");
  ASSERT_TRUE(start && next);
  EXPECT_GT(next->x, start->x);  // drawn further right each frame
  EXPECT_EQ(next->y, start->y);
}

TEST(RealStart, TheOverlayLeavesLoadsItDidNotStartAlone) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
  ASSERT_TRUE(content::start_run(engine, {}, nullptr));
  engine.run_for(0.5);
  ASSERT_TRUE(loading::Instance);
  loading::Instance->HandleActive(true);
  engine.run_for(4);  // the title screen loads the menu by itself
  ASSERT_EQ(pf::scene::active().name, "Menu");
  EXPECT_TRUE(loading::Instance->img->active_self());
}

}  // namespace
