// Builds the start scene.
#include "content/start/start_scene.hpp"

#include "content/sound/level_sound.hpp"
#include "content/start/service_object.hpp"
#include "content/ui/ui_kit.hpp"
#include "menus/loading.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"

namespace content {

using pf::Ref;
using pf::SceneObject;
using namespace content::ui;

void build_start_scene() {
  // The services first: the ad manager shows its loading panel and loads the menu after 4 s.
  build_service_object();

  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  auto& camera = cam->add<pf::Camera>();
  camera.orthographic = true;
  cam->transform().set_position({0, 0, -10});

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
  wheel->transform().set_position({0, -1.5f, 0});
  auto& spokes = wheel->add<pf::SpriteRenderer>();
  spokes.size = {1.4f, 0.2f};
  spokes.color = k_button_colour;
  auto& splash = wheel->add<KovraLoading>();
  splash.kovralogo =
      &label("MakerLogo", splash_canvas, {0.5f, 0.7f}, {900, 120}, {}, "KOVRA GAMES", 80).object();
  splash.plystore =
      &label("StoreBadge", splash_canvas, {0.5f, 0.15f}, {600, 50}, {}, "GET IT ON THE STORE", 28)
           .object();
  splash.loadingTxt = &label("SplashLoading", splash_canvas, {0.5f, 0.3f}, {400, 50}, {}, "", 36);

  // The title screen's music and title. The way on to the menu is the ad manager's, so the
  // title screen's own timed load (which would load the menu a second time) is not here.
  Ref<SceneObject> title_screen = SceneObject::create("TitleScreen");
  auto& tune = title_screen->add<pf::AudioSource>();
  tune.clip = sound_clip("Sound/Music3");
  tune.play_on_start = true;
  label("Title", splash_canvas, {0.5f, 0.5f}, {1000, 100}, {}, "BIKE STUNT RACE", 64);
}

}  // namespace content
