// Builds the start scene.
#include "content/start/start_scene.hpp"

#include "content/art/icons.hpp"
#include "content/sound/level_sound.hpp"
#include "content/start/service_object.hpp"
#include "content/theme/theme_look.hpp"
#include "content/ui/ui_kit.hpp"
#include "menus/loading.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/storage/store.hpp"
#include "services/welcome_gift_page.hpp"

namespace content {

using pf::Ref;
using pf::SceneObject;
using namespace content::ui;

namespace {

// Opens the welcome gift over the title screen on the installation's first launch, until it has
// been claimed there (the claim button stores "IsGotWelcomeGift"). A save that has counted
// launches already had its first launch, before the gift existed or without claiming it: it is
// marked claimed instead, so an update pays no coins to a player who is well along.
class FirstLaunchWelcomeGift : public pf::Copyable<FirstLaunchWelcomeGift> {
 public:
  // Runs before the ad manager's first frame counts this launch.
  void on_create() override {
    if (welcome_gift_claimed()) return;
    if (pf::store::has_key("SessionCount")) {
      claim_welcome_gift();
      return;
    }
    offered_ = true;
  }
  void on_start() override {
    if (!offered_ || !WelcomeGiftPage::instance) return;
    pf::log::event("pop-up: welcome gift");
    WelcomeGiftPage::instance->Open();
  }

 private:
  pf::Fresh<bool> offered_;
};

}  // namespace

void build_start_scene() {
  // The services first: the ad manager shows its loading panel and loads the menu after 4 s.
  build_service_object();

  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  auto& camera = cam->add<pf::Camera>();
  camera.orthographic = true;
  cam->transform().set_position({0, 0, -10});
  add_backdrop(*cam, theme_look(Theme::Canyon));  // the first level's dusk behind the title

  // The overlay kept across every scene: shown while a scene loads through it.
  SceneObject& overlay_canvas = canvas("LoadingOverlay", 100);
  auto& overlay = overlay_canvas.add<loading>();
  SceneObject& shade = page("LoadingOverlayImage", overlay_canvas, {0.02f, 0.03f, 0.06f, 1}, false);
  overlay.img = &shade;
  overlay.progressTxt = &label("OverlayProgress", shade, {0.5f, 0.4f}, {600, 60}, {}, "", 36);
  overlay.bikeImg =
      &image("OverlayBike", shade, {0.1f, 0.55f}, {90, 50}, {}, k_button_colour).object();

  // The splash: a spinning wheel in the world, the maker's logo, a badge and a loading text.
  SceneObject& splash_canvas = canvas("SplashCanvas", 0);
  Ref<SceneObject> wheel = SceneObject::create("SplashWheel");
  wheel->transform().set_position({-1.6f, -2.6f, 0});
  auto& spokes = wheel->add<pf::SpriteRenderer>();
  spokes.sprite = art::sprite_of(art::wheel());
  spokes.size = {0.9f, 0.9f};
  auto& splash = wheel->add<KovraLoading>();
  pf::UiText& maker =
      label("MakerLogo", splash_canvas, {0.5f, 0.92f}, {900, 60}, {}, "KOVRA GAMES", 34);
  maker.color = {1, 0.93f, 0.8f, 1};
  splash.kovralogo = &maker.object();
  pf::UiImage& badge =
      image("StoreBadge", splash_canvas, {0.5f, 0.1f}, {192, 64}, {}, {1, 1, 1, 1});
  badge.sprite = art::sprite_of(art::store_badge());
  splash.plystore = &badge.object();
  splash.loadingTxt = &label("SplashLoading", splash_canvas, {0.5f, 0.24f}, {400, 50}, {}, "", 36);

  // The title screen's music and title. The way on to the menu is the ad manager's, so the
  // title screen's own timed load (which would load the menu a second time) is not here.
  Ref<SceneObject> title_screen = SceneObject::create("TitleScreen");
  auto& tune = title_screen->add<pf::AudioSource>();
  tune.clip = sound_clip("Sound/Music3");
  tune.play_on_start = true;
  // The title art: the emblem over the name, the name in the game's amber on a dark shadow.
  image("TitleEmblem", splash_canvas, {0.5f, 0.64f}, {384, 240}, {}, {1, 1, 1, 1}).sprite =
      art::sprite_of(art::title_emblem());
  label("TitleShadow", splash_canvas, {0.5f, 0.4f}, {1000, 110}, {5, -5}, "BIKE STUNT RACE", 84)
      .color = {0.08f, 0.04f, 0.1f, 0.85f};
  label("Title", splash_canvas, {0.5f, 0.4f}, {1000, 110}, {}, "BIKE STUNT RACE", 84).color =
      k_button_colour;
  title_screen->add<FirstLaunchWelcomeGift>();
}

}  // namespace content
