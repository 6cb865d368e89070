// Start-up: the once-per-run menu load and its loading panel, the launch counter and the first
// launch's full-screen switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/start/service_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/render/screen_mode.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "tests/services/services_world.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

// A start-up scene with the service object and a menu scene that counts its builds.
struct Launch {
  explicit Launch(const std::filesystem::path& data)
      : engine(pf::EngineConfig{pf::test::with_refused_settings(data), 1, 60}) {
    pf::scene::add("Start", [] { content::build_service_object(); });
    pf::scene::add("Menu", [this] {
      ++menu_builds;
      if (!menu_at) menu_at = pf::time::now();
    });
    pf::scene::load("Start");
    engine.step_frame();  // the load
    engine.step_frame();  // the first frame
  }
  AdManager& ads() { return *AdManager::instance; }

  pf::Engine engine;
  int menu_builds = 0;
  std::optional<double> menu_at;  // game time of the first menu build
};

TEST(StartUp, TheTestWorldsFetchesEndAtOnceOnThisMachine) {
  // Both fetches of an online start (the configuration and the menu ad's document) go to a
  // refused loopback port: they fail within a few frames and no host is looked up.
  pf::test::LogTap tap;
  services_test::ServicesWorld w;
  auto& web = w.engine.system<pf::WebRequests>();
  EXPECT_TRUE(pf::test::run_until(
      w.engine, [&] { return web.running() == 0; }, 30));
  int failed = 0;
  for (const pf::test::LogTap::Line& line : tap.lines()) {
    if (line.text.find("web request") == std::string::npos) continue;
    ++failed;
    EXPECT_NE(line.text.find("http://127.0.0.1:"), std::string::npos) << line.text;
  }
  EXPECT_EQ(failed, 2);
}

TEST(StartUp, TheMenuLoadsOnceAtTheEarliestTrigger) {
  struct Case {
    const char* name;
    std::optional<double> early_at;  // another trigger (0 s wait) at this game time
    bool image_set;                  // a menu-ad image already there at the first frame
    double menu_by;                  // the menu scene is built by about then
  };
  const Case cases[] = {
      {"the 4 s timer", std::nullopt, false, 4.0},
      {"a trigger at 1.5 s", 1.5, false, 1.5},
      {"a trigger after the timer", 6.0, false, 4.0},
      {"the image at the first frame", std::nullopt, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::test::TempDir data;
    pf::Engine engine(pf::EngineConfig{data.path(), 1, 60});
    int menu_builds = 0;
    double menu_at = -1;
    pf::Sprite image("MenuAd", nullptr, {});
    pf::scene::add("Start", [&] {
      AdManager& ads = *content::build_service_object().ads;
      if (c.image_set) ads.menuAdImg = &image;
    });
    pf::scene::add("Menu", [&] {
      if (++menu_builds == 1) menu_at = pf::time::now();
    });
    pf::scene::load("Start");
    bool early_sent = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      engine.step_frame();
      if (c.early_at && !early_sent && pf::time::now() >= *c.early_at) {
        early_sent = true;
        AdManager& ads = *AdManager::instance;
        ads.start_routine(ads.OpenMenuScene(0, true));
      }
    }
    EXPECT_EQ(menu_builds, 1);
    // The wait, a frame, then the load's three frames.
    EXPECT_NEAR(menu_at, c.menu_by, 0.1);
    ASSERT_TRUE(AdManager::instance);
    EXPECT_TRUE(AdManager::instance->IsMenuLoaded);
    EXPECT_FALSE(AdManager::instance->Loading->active_self());
  }
}

TEST(StartUp, TheLoadingPanelShowsTheProgressUntilTheMenuHasLoaded) {
  pf::test::TempDir data;
  Launch run(data.path());
  AdManager& ads = run.ads();
  EXPECT_TRUE(ads.Loading->active_self());
  std::vector<std::string> labels;
  while (run.menu_builds == 0) {
    run.engine.step_frame();
    if (labels.empty() || labels.back() != ads.LoadingTxt->text)
      labels.push_back(ads.LoadingTxt->text);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Loading 0%", "Loading 30%", "Loading 60%"}));
  EXPECT_FLOAT_EQ(ads.LoadingBar->fill_amount(), 0.6f);
  EXPECT_FALSE(ads.Loading->active_self());
  // Called again once the load has started (the welcome gift closing): the panel only hides.
  ads.Loading->set_active(true);
  ads.LoadFirstScene();
  run.engine.run_for(5);
  EXPECT_FALSE(ads.Loading->active_self());
  EXPECT_EQ(run.menu_builds, 1);
}

TEST(StartUp, TheLoadingLabelTruncatesThePercentage) {
  const std::pair<float, const char*> cases[] = {{0.0f, "Loading 0%"},
                                                 {0.457f, "Loading 45%"},
                                                 {0.999f, "Loading 99%"},
                                                 {1.0f, "Loading 100%"}};
  for (const auto& [progress, text] : cases) EXPECT_EQ(AdManager::LoadingText(progress), text);
}

TEST(StartUp, LaunchesAreCountedAndOnlyTheFirstSwitchesToFullScreen) {
  pf::test::TempDir data;
  {
    Launch first(data.path());
    first.engine.step_frame();
    EXPECT_EQ(first.ads().SessionCount, 0);
    EXPECT_EQ(pf::store::get_int("SessionCount"), 1);
    auto& screen = first.engine.system<pf::ScreenMode>();
    first.engine.run_for(0.9);
    EXPECT_FALSE(screen.full_screen());
    first.engine.run_for(0.2);
    EXPECT_TRUE(screen.full_screen());
    EXPECT_EQ(pf::store::get_int("EnableFullScreen"), 1);
    EXPECT_EQ(first.ads().object().name(), "AdManager");
  }
  Launch second(data.path());
  second.engine.run_for(2);
  EXPECT_EQ(second.ads().SessionCount, 1);
  EXPECT_EQ(pf::store::get_int("SessionCount"), 2);
  EXPECT_EQ(second.engine.system<pf::ScreenMode>().changes(), 0);
}

TEST(StartUp, TheServiceObjectOutlivesSceneLoadsAndIsNoneWithoutIt) {
  {
    pf::Engine engine;
    pf::scene::add("Level", [] {});
    pf::scene::load("Level");
    engine.step_frame();
    EXPECT_FALSE(AdManager::instance);
  }
  pf::test::TempDir data;
  Launch run(data.path());
  run.engine.run_for(5);
  ASSERT_EQ(run.menu_builds, 1);
  ASSERT_TRUE(AdManager::instance);
  EXPECT_TRUE(pf::SceneObject::find("AdManager"));
  EXPECT_TRUE(pf::SceneObject::find("ServiceCanvas"));
}

}  // namespace
