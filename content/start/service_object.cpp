// Builds the service object and its screens.
#include "content/start/service_object.hpp"

#include <iterator>

#include "content/start/house_ads.hpp"
#include "content/start/service_popups.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/sdk/ad_networks.hpp"
#include "platform/ui/ui_layout.hpp"
#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_screens.hpp"
#include "services/callbacks_controller.hpp"
#include "services/date_controller.hpp"
#include "services/deployment_settings.hpp"
#include "services/dont_destroy.hpp"
#include "services/full_screen_controller.hpp"
#include "services/game_analytics_controller.hpp"
#include "services/notifynow.hpp"
#include "services/toast_life.hpp"
#include "services/xml_reader.hpp"

namespace content {

using pf::SceneObject;
using namespace content::ui;

namespace {

constexpr pf::Color k_ad_colour{0.12f, 0.32f, 0.55f, 1};
// The first launch's gift: as much as the first level pays.
constexpr int k_welcome_gift_coins = 500;
constexpr pf::Color k_ad_mark_colour{0.98f, 0.84f, 0.2f, 1};
// The reminders of the first launch, one for each delay of the series (5 hours to 30 days).
const char* const k_reminder_texts[] = {
    "Your bike is warmed up. Ride again!",
    "The opponent is waiting for a rematch!",
    "Can you finish the next level first?",
    "New tracks are waiting for you!",
    "Your daily gift is ready to claim!",
    "A week without stunts? Jump back on!",
    "Unlock a faster bike today!",
    "The tracks miss you. Come back and ride!",
    "Open now and play game!",
};

// A strip across the screen from the bottom, `from` to `to` in fractions of its height.
SceneObject& strip(const std::string& name, SceneObject& parent, float from, float to,
                   pf::Color colour) {
  SceneObject& s = *SceneObject::create(name, &parent.transform());
  s.add<pf::UiRect>().set_stretch({0, from}, {1, to});
  s.add<pf::UiImage>().color = colour;
  return s;
}

void build_loading_panel(AdManager& ads, SceneObject& canvas) {
  SceneObject& panel = strip("LoadingPanel", canvas, 0.02f, 0.14f, {0.02f, 0.03f, 0.06f, 0.85f});
  ads.Loading = &panel;
  image("LoadingTrack", panel, {0.5f, 0.65f}, {800, 18}, {}, {0.2f, 0.2f, 0.25f, 1});
  pf::UiImage& bar = image("LoadingBar", panel, {0.5f, 0.65f}, {800, 18}, {}, k_button_colour);
  bar.fill = pf::FillMethod::Horizontal;
  bar.set_fill_amount(0);
  ads.LoadingBar = &bar;
  ads.LoadingTxt = &label("LoadingTxt", panel, {0.5f, 0.25f}, {400, 40}, {}, "Loading 0%", 28);
  panel.set_active(false);
}

void build_toast(AdManager& ads, SceneObject& canvas) {
  pf::UiImage& toast =
      image("Toast", canvas, {0.5f, 0.25f}, {760, 70}, {}, {0.05f, 0.05f, 0.05f, 0.85f});
  toast.raycast_target = false;
  toast.object().add<ToastLife>();
  ads.ToastObj = &toast.object();
  ads.ToastMsg = &label("ToastMsg", toast.object(), k_centre, {740, 60}, {}, "", 30);
}

void build_ad_screens(SceneObject& canvas) {
  auto& screens = canvas.add<AdScreens>();
  // The banner first: a full-screen ad covers it.
  SceneObject& banner = strip("BannerAd", canvas, 0, 0.1f, k_ad_colour);
  // Taps go through to the level's controls underneath.
  banner.get<pf::UiImage>()->raycast_target = false;
  label("BannerMark", banner, {0, 0.5f}, {260, 40}, {150, 0}, "ADVERTISEMENT", 24).color =
      k_ad_mark_colour;
  screens.banner_title = &label("BannerTitle", banner, k_centre, {800, 50}, {}, "", 30);
  banner.set_active(false);
  screens.banner = &banner;

  SceneObject& panel = page("InterstitialAd", canvas, k_ad_colour, false);
  label("AdMark", panel, {0, 1}, {320, 50}, {190, -45}, "ADVERTISEMENT", 30).color =
      k_ad_mark_colour;
  screens.full_screen_title = &label("AdTitle", panel, k_centre, {1100, 90}, {0, 40}, "", 56);
  label("AdBody", panel, k_centre, {1100, 60}, {0, -50}, "A simulated ad network fills this screen",
        30);
  on_click(button("AdCloseButton", panel, {1, 1}, {90, 90}, {-70, -70}, "X"), screens,
           &AdScreens::Close);
  screens.full_screen_panel = &panel;
}

}  // namespace

ServiceOptions& service_options() {
  static ServiceOptions options;
  return options;
}

Services build_service_object(const ServiceOptions& options) {
  if (AdManager::instance) return {AdManager::instance.get(), nullptr};

  // The screens are a canvas of their own, kept like the service object, drawn over the pages.
  SceneObject& canvas = ui::canvas("ServiceCanvas", 150);
  canvas.add<DontDestroyOnLoad>();

  // Wired while switched off, so that the components' creation sees their settings.
  SceneObject& service = *SceneObject::create("ServiceObject");
  service.set_active(false);
  auto& ads = service.add<AdManager>();
  ads.IsAdsOn = 1;
  ads.WelcomeGiftReward = k_welcome_gift_coins;
  ads.no_ads = options.no_ads;
  ads.IsMenuLoaded = !options.menu_load;
  build_loading_panel(ads, canvas);
  build_toast(ads, canvas);
  build_ad_screens(canvas);
  // The pop-ups' particle camera (off after start-up), and the pop-ups with the watch-to-unlock
  // showroom (hidden).
  SceneObject& particles = *SceneObject::create("ParticlesCamera", &service.transform());
  particles.add<pf::Camera>().orthographic = true;
  ads.ParticlesCamera = &particles;
  build_service_popups(ads);
  build_house_ads();
  auto& networks = service.add<AdController>();
  if (options.app_networks) pf::sdk::ad_networks().simulation().use_app_script();
  apply_deployment_settings(read_deployment_settings(pf::Engine::current().config().data_dir), ads,
                            networks);
  service.add<CallbacksController>();
  service.add<XMLReader>();
  service.add<DateController>();
  service.add<GameAnalyticsController>();
  service.add<FullScreenController>();
  auto& reminders = service.add<Notifynow>();
  reminders.Allnotificaiontexts.assign(std::begin(k_reminder_texts), std::end(k_reminder_texts));
  service.add<DontDestroy>();
  service.set_active(true);
  return {&ads, &networks};
}

}  // namespace content
