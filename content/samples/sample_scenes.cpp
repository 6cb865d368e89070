// Builds the sample scenes: a page each, its buttons wired to the sample components, and the
// service object (built here when a run starts in a sample scene, as the start-up scene would).
#include "content/samples/sample_scenes.hpp"

#include <functional>
#include <string>

#include "content/start/service_object.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "services/ad_controller.hpp"
#include "services/game_service_handlers.hpp"
#include "services/in_game_sample.hpp"
#include "services/level_complete_sample.hpp"
#include "services/level_fail_sample.hpp"
#include "services/level_selection_sample.hpp"
#include "services/menu_sample.hpp"
#include "services/pre_lf_page.hpp"
#include "services/sample_coins.hpp"
#include "services/session_count_display.hpp"
#include "services/upgrade_sample.hpp"

namespace content {
namespace {

using pf::SceneObject;
using namespace content::ui;

// Builds five scenes that share one pattern: sample_page makes the services, the camera and a
// titled page, and the builder then adds buttons and, but for the ads check, one component that
// handles their clicks. Click handlers made here hold a reference that is tested at click time, or
// look up a shared instance then, so a click whose target is gone does nothing. The in-game scene
// also carries its three popups as children of its page. Nothing is built at registration; each
// builder is only stored under its scene name.
constexpr pf::Color k_sample_page{0.1f, 0.14f, 0.22f, 1};
constexpr pf::Vec2 k_grid_button{330, 64};

// The sample page: a camera, the services, a full-screen page with its title.
SceneObject& sample_page(const std::string& name, const std::string& title) {
  // A copy, so that turning menu_load off here leaves the run's own options as start_run set them.
  ServiceOptions services = service_options();
  services.menu_load = false;  // the samples never load the game's menu
  build_service_object(services);
  pf::Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  cam->add<pf::Camera>().orthographic = true;
  SceneObject& root = canvas(name + "Canvas", 0);
  // The ui:: is needed: the variable being declared is already in scope in its own initialiser, so
  // a bare page would name the variable and not the function.
  SceneObject& page = ui::page(name, root, k_sample_page, true);
  label("Title", page, {0.5f, 0.9f}, {900, 80}, {}, title, 56).color = k_button_colour;
  return page;
}

// The text starts empty. Each caller stores the label in its component's CoinsTxt, so filling in
// the amount is left to that component.
pf::UiText& coins_label(SceneObject& page) {
  return label("CoinsTxt", page, {0.88f, 0.9f}, {300, 50}, {}, "", 34);
}

// A visit-counter label at the bottom left.
void count_label(SceneObject& page, const std::string& name, float y, bool session, PageType type) {
  // The counting component sits on the label's own object, and the two values below tell it which
  // count to show.
  auto& show = label(name, page, {0.16f, y}, {380, 40}, {}, "", 26, pf::TextAlign::MiddleLeft)
                   .object()
                   .add<Session_N_PageNav_CountDisplay>();
  show.isSessionNavteCount = session;
  show.pageType = type;
}

// Button i of a grid of `columns` columns under the title.
pf::UiButton& grid_button(SceneObject& parent, const std::string& name, const std::string& text,
                          int i, int columns, std::function<void()> click) {
  // Centres the row on 0.5 whatever the number of columns, which must not be zero. With 3 columns
  // the offsets are -1, 0 and 1 steps of 0.28, giving x = 0.22, 0.5 and 0.78.
  const float x =
      0.5f + (static_cast<float>(i % columns) - 0.5f * static_cast<float>(columns - 1)) * 0.28f;
  // The integer division gives the row: with 3 columns, button 4 is in row 1 at y = 0.62, and
  // button 11 is in row 3 at y = 0.38.
  const float y = 0.74f - 0.12f * static_cast<float>(i / columns);
  pf::UiButton& b = button(name, parent, {x, y}, k_grid_button, {}, text);
  b.clicked.subscribe(std::move(click));
  return b;
}

// Binds a component and one of its methods without arguments into a click handler.
template <class C>
std::function<void()> call(C& target, void (C::*method)()) {
  // The handler keeps this reference and not a plain pointer, so a click after the component has
  // gone finds null and is dropped.
  pf::Ref<C> ref(&target);
  return [ref, method] {
    if (C* t = ref.get()) (t->*method)();
  };
}

// Loads nothing by itself: it returns a handler that loads the scene when clicked. The handler
// keeps only the pointer, so the name must outlive the button; a string literal does.
std::function<void()> load(const char* scene) {
  return [scene] { services::sample::load(scene); };
}

void build_menu_sample() {
  SceneObject& page = sample_page("MenuSample", "AD KIT SAMPLE");
  auto& menu = page.add<MenuSample>();
  menu.CoinsTxt = &coins_label(page);
  // The order of the rows is the order on the page, left to right and then down. Twelve entries
  // fill four rows of three; a thirteenth would start a new row at y = 0.26.
  const struct {
    const char* name;
    const char* text;
    void (MenuSample::*click)();
  } buttons[] = {
      {"SamplePlayButton", "PLAY", &MenuSample::PlayClick},
      {"SampleWatchVideoButton", "WATCH VIDEO", &MenuSample::WatchVideo},
      {"SampleRewardVideoButton", "REWARD VIDEO", &MenuSample::ShowRewardVideoAd},
      {"SampleShowAdButton", "SHOW AD", &MenuSample::ShowAd},
      {"SampleMoreGamesButton", "MORE GAMES", &MenuSample::MoreGamesClick},
      {"SampleSubmitScoreButton", "SUBMIT SCORE", &MenuSample::SubmitScore},
      {"SampleLeaderboardButton", "LEADERBOARD", &MenuSample::LBClick},
      {"SampleAchievementsButton", "ACHIEVEMENTS", &MenuSample::ACHClick},
      {"SampleAdsCheckButton", "ADS CHECK", &MenuSample::AdsCheckButtonClick},
      {"SampleFBLoginButton", "FB LOGIN", &MenuSample::FBLoginClick},
      {"SampleFBShareButton", "FB SHARE", &MenuSample::FBShareClick},
      {"SampleIronSourceButton", "IRONSOURCE", &MenuSample::ShowIronSourceAd},
  };
  int i = 0;
  for (const auto& b : buttons) grid_button(page, b.name, b.text, i++, 3, call(menu, b.click));
  // Two counters for the same page type, told apart by the session flag: this one shows the
  // session count, the one below it the page's own.
  count_label(page, "SessionCount", 0.12f, true, PageType::Menu);
  count_label(page, "MenuCount", 0.06f, false, PageType::Menu);
}

void build_level_selection_sample() {
  SceneObject& page = sample_page("LevelSelectionSample", "SAMPLE LEVELS");
  auto& levels = page.add<LevelSelectionSample>();
  levels.CoinsTxt = &coins_label(page);
  pf::Ref<LevelSelectionSample> ref(&levels);
  for (int n = 1; n <= 10; ++n) {
    // Level numbers start at 1, so n - 1 gives the place in two rows of five. Level 7 has index 6:
    // column 1 and row 1, so x = 0.34 and y = 0.48.
    const pf::Vec2 at{0.18f + 0.16f * static_cast<float>((n - 1) % 5),
                      0.68f - 0.2f * static_cast<float>((n - 1) / 5)};
    button("SampleLevel" + std::to_string(n), page, at, {130, 110}, {}, std::to_string(n))
        .clicked.subscribe([ref, n] {
          // The click has to carry the level number, which the handlers for methods without
          // arguments cannot do. Both n and the reference are captured by value, as the loop's n
          // is gone by the time of a click.
          if (LevelSelectionSample* l = ref.get()) l->LevelClick(n);
        });
  }
  on_click(button("SampleBackButton", page, {0.12f, 0.9f}, {180, 60}, {}, "BACK"), levels,
           &LevelSelectionSample::BackClick);
  on_click(button("SampleWatchVideoButton", page, {0.5f, 0.2f}, k_grid_button, {}, "WATCH VIDEO"),
           levels, &LevelSelectionSample::WatchVideo);
  count_label(page, "LevelsCount", 0.06f, false, PageType::LvlSelection);
}

void build_upgrade_sample() {
  SceneObject& page = sample_page("UpgradeSample", "SAMPLE CARS");
  auto& upgrade = page.add<UpgradeSample>();
  upgrade.CoinsTxt = &coins_label(page);
  pf::Ref<UpgradeSample> ref(&upgrade);
  // Cars count from 1, and CarClick gets that same number. The three buttons stand at x = 0.25,
  // 0.5 and 0.75.
  for (int n = 1; n <= 3; ++n) {
    button("SampleCar" + std::to_string(n), page,
           {0.25f + 0.25f * static_cast<float>(n - 1), 0.55f}, {260, 160}, {},
           "CAR " + std::to_string(n))
        .clicked.subscribe([ref, n] {
          if (UpgradeSample* u = ref.get()) u->CarClick(n);
        });
  }
  on_click(button("SampleBackButton", page, {0.12f, 0.9f}, {180, 60}, {}, "BACK"), upgrade,
           &UpgradeSample::BackClick);
  on_click(button("SampleWatchVideoButton", page, {0.5f, 0.2f}, k_grid_button, {}, "WATCH VIDEO"),
           upgrade, &UpgradeSample::WatchVideo);
  count_label(page, "UpgradeCount", 0.06f, false, PageType::Upgrade);
}

void build_level_complete(SceneObject& parent) {
  // Filled in by titled_popup through its last argument, so it may be dereferenced only after that
  // call.
  SceneObject* panel = nullptr;
  SceneObject& root =
      titled_popup("LevelCompleteSample", parent, "LEVEL COMPLETE", {760, 460}, true, panel);
  // The component goes on the popup's root and gets the panel as its PopUp. The label and buttons
  // are the panel's children, so they show and hide with it.
  auto& lc = root.add<LevelCompleteSample>();
  lc.PopUp = panel;
  lc.CoinsTxt = &label("Reward", *panel, {0.5f, 0.64f}, {600, 70}, {}, "", 52);
  pf::UiButton& twice =
      button("SampleDoubleButton", *panel, {0.5f, 0.42f}, {300, 70}, {}, "2X REWARD");
  on_click(twice, lc, &LevelCompleteSample::WatchVideoDoubleReward);
  // Handed over as a scene object and not as a button, so the component can switch the whole offer
  // on or off, caption included.
  lc.DoubleRewardBtn = &twice.object();
  on_click(button("SampleNextButton", *panel, {0.25f, 0.15f}, {200, 64}, {}, "NEXT"), lc,
           &LevelCompleteSample::NextBtnClick);
  on_click(button("SampleRetryButton", *panel, {0.5f, 0.15f}, {200, 64}, {}, "RETRY"), lc,
           &LevelCompleteSample::RetryBtnClick);
  on_click(button("SampleMenuButton", *panel, {0.75f, 0.15f}, {200, 64}, {}, "MENU", k_grey_colour),
           lc, &LevelCompleteSample::Close);
}

void build_level_fail(SceneObject& parent) {
  SceneObject* panel = nullptr;
  SceneObject& root =
      titled_popup("LevelFailSample", parent, "LEVEL FAILED", {760, 460}, true, panel);
  // Wired like the level-complete popup, with the component on the root and the buttons on the
  // panel, but this component is given no label or button to change.
  auto& lf = root.add<LevelFailSample>();
  lf.PopUp = panel;
  on_click(button("SampleFailRetryButton", *panel, {0.33f, 0.2f}, {220, 64}, {}, "RETRY"), lf,
           &LevelFailSample::RetryBtnClick);
  on_click(
      button("SampleFailMenuButton", *panel, {0.67f, 0.2f}, {220, 64}, {}, "MENU", k_grey_colour),
      lf, &LevelFailSample::Close);
}

void build_pre_fail(SceneObject& parent) {
  SceneObject* panel = nullptr;
  SceneObject& root = titled_popup("PreLFPage", parent, "OOPS!", {760, 460}, true, panel);
  auto& pre = root.add<PreLFPage>();
  pre.PopUp = panel;
  pre.Desc = &label("Desc", *panel, {0.5f, 0.6f}, {700, 60}, {}, "", 40);
  // This button and the continue button below have the same place and size, so only one of them
  // should be on at a time. The component gets both objects and can switch between them.
  pf::UiButton& watch = button("SampleWatchToContinueButton", *panel, {0.5f, 0.3f}, {380, 70}, {},
                               "WATCH TO CONTINUE");
  on_click(watch, pre, &PreLFPage::WatchVideoBtnClick);
  pre.WatchToContinueBtn = &watch.object();
  pf::UiButton& go =
      button("SampleContinueButton", *panel, {0.5f, 0.3f}, {380, 70}, {}, "CONTINUE");
  on_click(go, pre, &PreLFPage::ContinueBtnClick);
  pre.ContinueBtn = &go.object();
  // Anchored to the panel's top right corner and moved 40 units in each way. Half of its 70 units
  // is 35, which leaves a gap of 5 to both edges.
  pf::UiButton& close =
      button("SamplePreFailCloseButton", *panel, {1, 1}, {70, 70}, {-40, -40}, "X", k_grey_colour);
  on_click(close, pre, &PreLFPage::Close);
  pre.CloseBtn = &close.object();
}

void build_in_game_sample() {
  SceneObject& page = sample_page("InGameSample", "SAMPLE LEVEL");
  auto& level = page.add<InGameSample>();
  level.LvlNo = &label("LvlNo", page, {0.5f, 0.7f}, {600, 90}, {}, "", 72);
  pf::UiButton& complete =
      button("SampleLCButton", page, {0.3f, 0.42f}, k_grid_button, {}, "LEVEL COMPLETE");
  on_click(complete, level, &InGameSample::LCClick);
  // Here the component gets the button itself, unlike the popups, whose components get the
  // button's object.
  level.LCBtn = &complete;
  pf::UiButton& fail =
      button("SampleLFButton", page, {0.7f, 0.42f}, k_grid_button, {}, "LEVEL FAIL");
  on_click(fail, level, &InGameSample::LFClick);
  level.LFBtn = &fail;
  // The page before the fail page, as a crash would bring it up.
  button("SampleCrashButton", page, {0.5f, 0.28f}, k_grid_button, {}, "CRASH", k_grey_colour)
      .clicked.subscribe([] {
        // Looked up at click time, so this handler can be wired before build_pre_fail, further
        // down, has made the page it opens.
        if (PreLFPage::instance) PreLFPage::instance->Open();
      });
  // No click is wired here or on the leaderboard button: the handler component added to the
  // button's own object is left to deal with it.
  button("SampleAchievementsButton", page, {0.12f, 0.08f}, {220, 56}, {}, "ACHIEVEMENTS",
         k_grey_colour)
      .object()
      .add<ShowAchHandler>();
  button("SampleLeaderboardButton", page, {0.88f, 0.08f}, {220, 56}, {}, "LEADERBOARD",
         k_grey_colour)
      .object()
      .add<ShowLBHandler>();
  build_level_complete(page);
  build_level_fail(page);
  build_pre_fail(page);
}

// The ad networks one by one, for checking a build's ad set-up.
void build_ads_check_page() {
  // This page has no component of its own. Its grid buttons call the shared AdController directly,
  // one method each, so that a single network can be tried apart from the rest.
  SceneObject& page = sample_page("AdsCheckPage", "ADS CHECK");
  const struct {
    const char* name;
    const char* text;
    void (AdController::*call)();
  } buttons[] = {
      {"CheckLoadAdmob", "LOAD ADMOB", &AdController::RequestAdmobInterstitial},
      {"CheckShowAdmob", "SHOW ADMOB", &AdController::ShowAdmobInterstitial},
      {"CheckAdmobVideo", "ADMOB VIDEO", &AdController::ShowAdmobRewardBasedVideo},
      {"CheckLoadIronSource", "LOAD IRONSOURCE", &AdController::LoadIronSourceInterstitial},
      {"CheckShowIronSource", "SHOW IRONSOURCE", &AdController::ShowIronSourceInterstitial},
      {"CheckIronSourceVideo", "IRONSOURCE VIDEO", &AdController::ShowIronSourceRewardVideo},
      {"CheckLoadAdmobVideo", "LOAD ADMOB VIDEO", &AdController::RequestAdmobRewardBasedVideo},
      {"CheckShowVendor", "SHOW VENDOR", &AdController::ShowVendorAd},
      {"CheckVendorVideo", "VENDOR VIDEO", &AdController::ShowVendorRewardedVideoAd},
      {"CheckAdmobBanner", "ADMOB BANNER", &AdController::RequestAdmobBannerAd},
      {"CheckVendorBanner", "VENDOR BANNER", &AdController::ShowVendorBannerAd},
      {"CheckHideBanners", "HIDE BANNERS", &AdController::HideAllBannerAds},
  };
  int i = 0;
  for (const auto& b : buttons) {
    // Copies the method pointer out of the row, because the table is a local that ends with this
    // function while the handler lives on with the button.
    auto method = b.call;
    grid_button(page, b.name, b.text, i++, 3, [method] {
      // The controller is fetched at each click and not bound while the page is built, so the
      // buttons work with whichever instance exists then.
      if (AdController* ads = AdController::instance.get()) (ads->*method)();
    });
  }
  // With no page component to offer a back method, the button loads the menu sample by name. That
  // name must match the one registered below.
  button("SampleBackButton", page, {0.12f, 0.9f}, {180, 60}, {}, "BACK")
      .clicked.subscribe(load("MenuSample"));
}

}  // namespace

// Must run before a sample scene is loaded or looked up by name, as start_run does through
// register_all. The builders run later, when their scene is loaded.
void register_sample_scenes() {
  pf::scene::add("MenuSample", build_menu_sample);
  pf::scene::add("LevelSelectionSample", build_level_selection_sample);
  pf::scene::add("UpgradeSample", build_upgrade_sample);
  pf::scene::add("InGameSample", build_in_game_sample);
  pf::scene::add("AdsCheckPage", build_ads_check_page);
}

}  // namespace content
