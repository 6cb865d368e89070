// The scene loaders and the screens before the menu: one load per loading-screen enabling, the
// progress each shows, the overlay kept across loads, the splash's dots and the title screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menus/loading.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/scalar.hpp"
#include "platform/render/screen_mode.hpp"
#include "platform/ui/ui_graphics.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// A few empty scenes that note when they are built; the test starts in "Start".
class Loaders : public ::testing::Test {
 protected:
  pf::Engine engine;
  std::vector<std::string> built;

  Loaders() {
    LoadingPage::Levelname.clear();
    LoadingPage::ShowUpgrade = true;
    Premenu::runWithOutStop = true;
    for (const char* name : {"Start", "Menu", "THEME3", "Game Arena"})
      pf::scene::add(name, [this, name] { built.push_back(name); });
    pf::scene::load("Start");
    engine.step_frame();
    built.clear();
  }
  std::string active() const { return pf::scene::active().name; }
  // Builds objects the way a scene does: creation runs once everything is wired.
  void enter(const char* scene, pf::scene::Builder build) {
    pf::scene::add(scene, std::move(build));
    pf::scene::load(scene);
    engine.step_frame();
    built.clear();
  }
};

struct Screen {
  Ref<SceneObject> object;
  Ref<LoadingPage> page;
  Ref<pf::UiImage> bar;
  Ref<pf::UiText> percent;
};

Screen make_screen() {
  Screen s;
  s.object = SceneObject::create("LoadingPage");
  s.bar = &SceneObject::create("Bar", &s.object->transform())->add<pf::UiImage>();
  s.percent = &SceneObject::create("Percent", &s.object->transform())->add<pf::UiText>();
  s.page = &s.object->add<LoadingPage>();
  s.page->_ProgressBarSlider = s.bar;
  s.page->_Loadingnumbertext = s.percent;
  return s;
}

TEST_F(Loaders, LoadingScreenLoadsOncePerEnablingAndShowsProgress) {
  Screen s = make_screen();
  SceneObject::keep_across_loads(*s.object);  // to watch it after the load
  LoadingPage::Levelname = "THEME3";
  s.page->Gotolevel();
  LoadingPage::Levelname = "Menu";
  s.page->Gotolevel();  // the same enabling: ignored
  EXPECT_EQ(s.bar->fill_amount(), 0);

  engine.step_frame();
  EXPECT_EQ(s.percent->text, "LOADING 10 %");
  EXPECT_NEAR(s.bar->fill_amount(), 0.1f, 1e-6);
  for (int i = 0; i < 10 && active() != "THEME3"; ++i) {
    engine.step_frame();
    EXPECT_LE(s.bar->fill_amount(), 1);
  }
  EXPECT_EQ(built, std::vector<std::string>{"THEME3"});
  EXPECT_FALSE(s.object->active_self());  // closed by the loaded scene

  s.page->Open();  // a new enabling may load again
  s.page->Gotolevel();
  engine.run_for(0.2);
  EXPECT_EQ(built, (std::vector<std::string>{"THEME3", "Menu"}));
}

TEST_F(Loaders, LoadingScreenWithNoSceneNameDoesNothing) {
  Screen s = make_screen();
  s.page->Gotolevel();
  EXPECT_FALSE(s.page->Onlyonce);
  engine.run_for(0.2);
  EXPECT_TRUE(built.empty());
  EXPECT_TRUE(s.object->active_self());
}

TEST_F(Loaders, LoadedSceneLeavesAGoneLoadingScreenAlone) {
  // One screen goes with the scene it loads from, one is destroyed while the load runs; the
  // kept one shows the notification still reaches live screens.
  Screen with_scene = make_screen();
  Screen destroyed = make_screen();
  Screen kept = make_screen();
  SceneObject::keep_across_loads(*kept.object);
  LoadingPage::Levelname = "Menu";
  with_scene.page->Gotolevel();
  destroyed.page->Gotolevel();
  engine.step_frame();
  SceneObject::destroy(*destroyed.object);
  engine.run_for(0.2);
  EXPECT_EQ(active(), "Menu");
  EXPECT_FALSE(with_scene.page);
  EXPECT_FALSE(destroyed.page);
  EXPECT_FALSE(kept.object->active_self());
}

struct Overlay {
  Ref<loading> overlay;
  Ref<SceneObject> img;
  Ref<SceneObject> bike;
  Ref<pf::UiText> text;
};

Overlay make_overlay() {
  Overlay o;
  Ref<SceneObject> root = SceneObject::create("Loading");
  o.img = SceneObject::create("Img", &root->transform());
  o.img->set_active(false);
  o.text = &SceneObject::create("Text", &root->transform())->add<pf::UiText>();
  o.bike = SceneObject::create("Bike", &root->transform());
  o.bike->transform().set_position({-4, 1, 0});
  o.bike->transform().set_rotation(pf::angle_axis(90, {0, 0, 1}));  // its x axis points up
  auto& l = root->add<loading>();
  l.img = o.img;
  l.progressTxt = o.text;
  l.bikeImg = o.bike;
  o.overlay = &l;
  return o;
}

TEST_F(Loaders, OverlayShowsWhileLoadingAndStaysOnlyIntoGameScenes) {
  struct Case {
    const char* scene;
    bool shown_after;
  };
  const Case cases[] = {{"Menu", false}, {"Game Arena", true}};
  Overlay o;
  enter("Boot", [&o] { o = make_overlay(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    o.img->set_active(false);
    o.bike->transform().set_position({50, 50, 0});  // wherever the last load left it
    loading::LoadTheLevel(c.scene);
    EXPECT_EQ(loading::Int_val, 0);
    EXPECT_TRUE(o.img->active_self());
    EXPECT_EQ(o.bike->transform().position(), (pf::Vec3{-4, 1, 0}));
    engine.step_frame();
    const pf::Vec3 p = o.bike->transform().position();
    EXPECT_NEAR(p.x, -4, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);  // 2 units along its own x axis
    for (int i = 0; i < 10 && loading::asyncObject; ++i) {
      const std::string& t = o.text->text;
      ASSERT_EQ(t.rfind("Loading..  ", 0), 0u) << t;
      EXPECT_LE(std::stoi(t.substr(11)), 95) << t;
      engine.step_frame();
    }
    EXPECT_EQ(active(), c.scene);
    EXPECT_FALSE(loading::asyncObject);
    EXPECT_EQ(o.text->text, "90%");
    EXPECT_EQ(o.img->active_self(), c.shown_after);
    ASSERT_TRUE(o.overlay);  // kept across the load
    EXPECT_EQ(loading::Instance.get(), o.overlay.get());
  }
}

TEST_F(Loaders, OverlayHandleActiveShowsWithNinetyPercent) {
  Overlay o;
  enter("Boot", [&o] { o = make_overlay(); });
  o.overlay->HandleActive(true);
  EXPECT_TRUE(o.img->active_self());
  EXPECT_EQ(o.text->text, "90%");
  o.text->text.clear();
  o.overlay->HandleActive(false);
  EXPECT_FALSE(o.img->active_self());
  EXPECT_EQ(o.text->text, "");
}

TEST_F(Loaders, SplashCyclesOneToThreeDotsAndSpinsClockwise) {
  Ref<SceneObject> splash;
  Ref<pf::UiText> text;
  enter("Splash", [&] {
    splash = SceneObject::create("Splash");
    text = &SceneObject::create("LoadingText")->add<pf::UiText>();
    auto& k = splash->add<KovraLoading>();
    k.loadingTxt = text;
    k.kovralogo = SceneObject::create("Logo");
    k.plystore = SceneObject::create("Badge");
  });
  std::vector<std::string> shown{text->text};
  for (int i = 0; i < 200; ++i) {
    engine.step_frame();
    if (text->text != shown.back()) shown.push_back(text->text);
  }
  const std::vector<std::string> cycle{"Loading.", "Loading..", "Loading...",
                                       "Loading.", "Loading..", "Loading..."};
  EXPECT_EQ(shown, cycle);        // 3.35 s: changes at 1, 1.5, ..., 3 s
  EXPECT_EQ(active(), "Splash");  // it loads nothing itself

  const float z = splash->transform().euler().z;
  engine.step_frame();
  EXPECT_NEAR(pf::wrap_deg_360(z - splash->transform().euler().z), 3, 1e-2);
}

TEST_F(Loaders, TitleScreenLoadsTheMenuAfterFourSeconds) {
  enter("Title", [] {
    SceneObject::create("Title")->add<pf::UiText>();
    SceneObject::create("Premenu")->add<Premenu>();
  });
  engine.run_for(3.9);
  EXPECT_EQ(active(), "Title");
  EXPECT_TRUE(engine.system<pf::ScreenMode>().never_sleep());  // it keeps the screen awake
  engine.run_for(0.2);
  EXPECT_EQ(active(), "Menu");
  EXPECT_EQ(built, std::vector<std::string>{"Menu"});
}

}  // namespace
