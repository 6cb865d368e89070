// Builds the menu scene from the UI kit.
#include "content/menu/menu_scene.hpp"

#include <string>

#include "content/art/icons.hpp"
#include "content/bike/bike_catalogue.hpp"
#include "content/bike/bike_look.hpp"
#include "content/bike/outfits.hpp"
#include "content/menu/cart_ride.hpp"
#include "content/menu/daily_pages.hpp"
#include "content/menu/garage_page.hpp"
#include "content/menu/more_games_tile.hpp"
#include "content/menu/social_buttons.hpp"
#include "content/sound/level_sound.hpp"
#include "content/ui/ui_kit.hpp"
#include "menus/loading.hpp"
#include "menus/menupage.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/settingspage.hpp"
#include "menus/upgradepage.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/tween/tween.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using namespace content::ui;

constexpr pf::Vec2 k_button{300, 70};
constexpr pf::Color k_menu_page{0.08f, 0.1f, 0.16f, 1};  // opaque: one page covers another

// The fade shown while a page goes down: it fades away and switches itself off.
class FadeAway : public pf::Copyable<FadeAway> {
 public:
  FadeAway() { expose("Off", &FadeAway::Off); }
  void on_enable() override {
    if (auto* img = object().get<pf::UiImage>()) img->set_tint({1, 1, 1, 1});
    pf::tween::fade_to(object(), {{"a", 0}, {"time", 0.9}, {"easetype", "linear"}});
    call_later("Off", 1);
  }
  void Off() { object().set_active(false); }
};

pf::AudioSource& music(SceneObject& parent, const char* name, const char* clip, bool loop) {
  Ref<SceneObject> o = SceneObject::create(name, &parent.transform());
  auto& src = o->add<pf::AudioSource>();
  src.clip = sound_clip(clip);
  src.loop = loop;
  return src;
}

// One bike's model on the page: the bike and its rider in the bike's outfit, drawn as in the
// levels.
SceneObject& bike_model(SceneObject& parent, int index) {
  SceneObject& model =
      *SceneObject::create("BikeModel" + std::to_string(index + 1), &parent.transform());
  model.add<pf::UiRect>().set_stretch({0, 0}, {1, 1});
  pf::UiImage& picture = image("BikePicture", model, k_centre, {400, 320}, {0, -10}, {1, 1, 1, 1});
  picture.sprite = bike_picture(index);
  picture.preserve_aspect = true;
  picture.raycast_target = false;
  model.set_active(false);
  return model;
}

// The bike page: the shown bike's model above its name, stats and price, the arrows, and Play,
// or Buy and Watch for a bike not owned.
void build_bike_page(SceneObject& bike) {
  auto& upgrade = bike.add<Upgradepage>();
  upgrade.Setanim = &page_animator(bike);
  slide_in(label("BikeTitle", bike, {0.5f, 0.92f}, {800, 70}, {}, "CHOOSE YOUR BIKE", 52).object(),
           eMOVE_MODE::Up);
  Ref<SceneObject> stand = SceneObject::create("BikeStand", &bike.transform());
  stand->add<pf::UiRect>().set_stretch({0.25f, 0.45f}, {0.75f, 0.85f});
  auto& grow = stand->add<ScaleTweenAnim>();  // the stand grows in each time the page opens
  grow.tweenType = "easeOutBack";
  upgrade.Bikeanim = stand;
  upgrade.Allweapons = stand;
  upgrade.Upgradecam = SceneObject::create("UpgradeCam", &bike.transform());
  // The rider's outfit on the stand, the parts the outfit textures go on.
  auto outfit_part = [&](const char* name) {
    Ref<SceneObject> o = SceneObject::create(name, &stand->transform());
    auto& r = o->add<pf::MeshRenderer>();
    r.set_shared_materials({pf::make_material(name, {1, 1, 1, 1})});
    r.set_enabled(false);  // the models show the outfit colours
    return Ref<pf::Renderer>(&r);
  };
  upgrade.Allhelmetrender = outfit_part("RiderHelmet");
  upgrade.Alltoprender = outfit_part("RiderTop");
  upgrade.Allbottomrender = outfit_part("RiderBottom");
  for (int i = 0; i < static_cast<int>(k_bikes.size()); ++i) {
    const BikeSpec& b = k_bikes[static_cast<std::size_t>(i)];
    upgrade.Allguns.emplace_back(&bike_model(*stand, i));
    upgrade.Bikescosts.push_back(b.cost);
    upgrade.UpgradeWeapons.push_back(
        {.Powervalue = b.power, .Damage = b.damage, .Bullets = b.bullets});
    upgrade.Allbikenames.emplace_back(b.name);
  }
  upgrade.AllHelmets = outfit_textures(OutfitSlot::Helmet);
  upgrade.AllTops = outfit_textures(OutfitSlot::Jacket);
  upgrade.AllBottoms = outfit_textures(OutfitSlot::Pants);
  upgrade.Bikenametext = &label("BikeName", bike, {0.5f, 0.4f}, {700, 60}, {}, "", 48);
  auto stat = [&](const char* name, float x, const char* caption) {
    label(std::string(name) + "Caption", bike, {x, 0.32f}, {220, 40}, {}, caption, 28);
    return Ref<pf::UiText>(&label(name, bike, {x, 0.27f}, {220, 40}, {}, "0", 34));
  };
  upgrade.Assignpower = stat("BikePower", 0.35f, "POWER");
  upgrade.Assigndamage = stat("BikeDamage", 0.5f, "DAMAGE");
  upgrade.Assignbullets = stat("BikeBullets", 0.65f, "BULLETS");
  upgrade._Pricetext = &label("BikePrice", bike, {0.5f, 0.2f}, {500, 50}, {}, "", 40);
  upgrade.Availablecahtext = &label("BikeCoins", bike, {0.9f, 0.92f}, {300, 50}, {}, "0", 36);
  pf::UiButton& prev = button("BikePrevButton", bike, {0.18f, 0.65f}, {90, 90}, {}, "<");
  pf::UiButton& next = button("BikeNextButton", bike, {0.82f, 0.65f}, {90, 90}, {}, ">");
  upgrade.Previousbutton = prev.object().get<pf::UiImage>();
  upgrade.Nextbutton = next.object().get<pf::UiImage>();
  on_click(prev, upgrade, &Upgradepage::Prevbuttonclicked);
  on_click(next, upgrade, &Upgradepage::Nextbuttonclicked);
  pf::UiButton& play = button("BikePlayButton", bike, {0.5f, 0.1f}, k_button, {}, "PLAY");
  pf::UiButton& buy = button("BikeBuyButton", bike, {0.38f, 0.1f}, {220, 70}, {}, "BUY");
  buy.object().add<LoopScaleTweenAnim>()._delay = 0.3f;  // a locked bike's Buy pulses
  pf::UiButton& watch = button("BikeWatchButton", bike, {0.62f, 0.1f}, {220, 70}, {}, "WATCH");
  upgrade.Playbutton = &play.object();
  upgrade.Buytbutton = &buy.object();
  upgrade.WatchToUnlockBtn = &watch.object();
  on_click(play, upgrade, &Upgradepage::Playbuttonclicked);
  on_click(buy, upgrade, &Upgradepage::Purchasegunnow);
  on_click(watch, upgrade, &Upgradepage::WatchToUnlockNow);
  pf::UiText& notice =
      label("NotEnoughCoins", bike, {0.5f, 0.03f}, {700, 40}, {}, "NOT ENOUGH COINS", 30);
  notice.color = {1, 0.35f, 0.3f, 1};
  fade_in(notice.object(), 1);
  notice.object().set_active(false);
  upgrade.Notenoughcoinstxt = &notice.object();
  on_click(button("BikeMenuButton", bike, {0.1f, 0.92f}, {180, 60}, {}, "MENU"), upgrade,
           &Upgradepage::ShowMenunow);
  on_click(button("BikeBackButton", bike, {0.1f, 0.1f}, {180, 60}, {}, "BACK"), upgrade,
           &Upgradepage::Backbuttonclicked);
  on_click(button("BikeSettingsButton", bike, {0.9f, 0.1f}, {180, 60}, {}, "SETTINGS"), upgrade,
           &Upgradepage::Showsettingspage);
  pf::UiButton& bike_on = button("BikeSoundOn", bike, {0.9f, 0.22f}, {180, 60}, {}, "SOUND OFF");
  pf::UiButton& bike_off = button("BikeSoundOff", bike, {0.9f, 0.22f}, {180, 60}, {}, "SOUND ON");
  upgrade.Soundon = &bike_on.object();
  upgrade.Soundoff = &bike_off.object();
  on_click(bike_on, upgrade, &Upgradepage::Soundonfunc);
  on_click(bike_off, upgrade, &Upgradepage::Soundofffunc);
}

}  // namespace

void build_menu_scene() {
  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  cam->add<pf::Camera>().orthographic = true;
  build_menu_sound();
  build_cart_ride();

  // The background dims the cart ride where no page covers it.
  SceneObject& root = canvas("MenuCanvas", 0);
  pf::UiImage& bg =
      image("Background", root, k_centre, {1280, 720}, {}, {0.12f, 0.2f, 0.32f, 0.5f});
  bg.object().get<pf::UiRect>()->set_stretch({0, 0}, {1, 1});
  bg.raycast_target = false;

  // Pages in this order: the main menu page must exist before the bike page starts.
  // The main menu's page is see-through: the cart ride shows behind its title and buttons.
  SceneObject& main = page("MainMenu", root, {0, 0, 0, 0}, true);
  auto& menu = main.add<Menupage>();
  menu.Setanim = &page_animator(main);
  menu.Bgimage = &bg;
  // The title as on the title screen: the game's amber over a dark shadow, sliding in together.
  pf::UiText& shadow =
      label("TitleShadow", main, {0.5f, 0.8f}, {1000, 120}, {5, -5}, "BIKE STUNT RACE", 84);
  shadow.color = {0.02f, 0.02f, 0.05f, 0.9f};
  pf::UiText& title = label("Title", main, {0.5f, 0.8f}, {1000, 120}, {}, "BIKE STUNT RACE", 84);
  title.color = k_button_colour;
  for (pf::UiText* t : {&shadow, &title}) slide_in(t->object(), eMOVE_MODE::Up);
  on_click(button("PlayButton", main, k_centre, k_button, {0, 40}, "PLAY"), menu,
           &Menupage::ShowUpgradenow);
  on_click(button("LevelsButton", main, k_centre, k_button, {0, -50}, "LEVELS"), menu,
           &Menupage::ShowChallengespage);
  on_click(button("SettingsButton", main, k_centre, k_button, {0, -140}, "SETTINGS"), menu,
           &Menupage::ShowSettingsnow);
  build_social_buttons(main);
  build_more_games_tile(main);

  SceneObject& bike = page("BikePage", root, k_menu_page, true);
  build_bike_page(bike);
  build_garage(root, bg, button("BikeGarageButton", bike, {0.1f, 0.22f}, {180, 60}, {}, "GARAGE"));

  SceneObject& levels = page("LevelSelection", root, k_menu_page, true);
  auto& selection = levels.add<Missionselectionpage>();
  selection.Setanim = &page_animator(levels);
  slide_in(label("LevelsTitle", levels, {0.5f, 0.9f}, {800, 80}, {}, "SELECT LEVEL", 60).object(),
           eMOVE_MODE::Up);
  selection.Totalcoinstxt = &label("LevelsCoins", levels, {0.9f, 0.92f}, {300, 50}, {}, "0", 36);
  SceneObject& grid = *SceneObject::create("LevelGrid", &levels.transform());
  grid.add<pf::UiRect>().set_stretch({0.1f, 0.15f}, {0.9f, 0.8f});
  for (int i = 0; i < 20; ++i) {
    const int n = i + 1;
    const pf::Vec2 anchor{0.1f + 0.2f * static_cast<float>(i % 5),
                          0.875f - 0.25f * static_cast<float>(i / 5)};
    pf::UiButton& b =
        button("Level" + std::to_string(n), grid, anchor, {120, 100}, {}, std::to_string(n));
    auto& click = b.object().add<ClickLevelNumber>();
    click.LevelNumber = n;
    click.Missionselectionpageref = &selection;
    click.Currentbutton = &b;
    selection.Alllevels.emplace_back(&b);
    // A locked level wears a padlock over a darkened tile.
    pf::UiImage& lock = image("Lock" + std::to_string(n), b.object(), k_centre, {120, 100}, {},
                              {0.05f, 0.06f, 0.1f, 0.55f});
    lock.sprite = art::sprite_of(art::button_face(false));  // the tile's own rounded shape
    lock.raycast_target = false;
    pf::UiImage& padlock = image("Padlock" + std::to_string(n), lock.object(), {0.86f, 0.78f},
                                 {40, 40}, {}, {1, 1, 1, 1});
    padlock.sprite = art::sprite_of(art::padlock());
    padlock.raycast_target = false;
    selection.Alllevels_LockList.emplace_back(&lock.object());
  }
  SceneObject& scroll =
      image("LevelScroll", levels, {0.97f, 0.5f}, {16, 500}, {}, {0.2f, 0.2f, 0.25f, 1}).object();
  auto& bar = scroll.add<pf::UiScrollBar>();
  bar.direction = pf::ScrollDirection::BottomToTop;
  selection._scrollrectref = &bar;
  on_click(button("LevelsBackButton", levels, {0.12f, 0.08f}, {200, 60}, {}, "MENU"), selection,
           &Missionselectionpage::ShowMenunow);
  on_click(button("LevelsBikeButton", levels, {0.88f, 0.08f}, {200, 60}, {}, "BIKE"), selection,
           &Missionselectionpage::ShowUpgradepage);

  SceneObject& settings = page("SettingsPage", root, k_menu_page, true);
  auto& set = settings.add<Settingspage>();
  set.Setanim = &page_animator(settings);
  set.Cameraobj = cam;
  slide_in(label("SettingsTitle", settings, {0.5f, 0.8f}, {800, 80}, {}, "SETTINGS", 60).object(),
           eMOVE_MODE::Up);
  pf::UiButton& on = button("SoundOnButton", settings, k_centre, k_button, {}, "SOUND OFF");
  pf::UiButton& off = button("SoundOffButton", settings, k_centre, k_button, {}, "SOUND ON");
  set.Soundon = &on.object();
  set.Soundoff = &off.object();
  on_click(on, set, &Settingspage::Soundonfunc);
  on_click(off, set, &Settingspage::Soundofffunc);
  on_click(button("SettingsCloseButton", settings, {0.5f, 0.25f}, k_button, {}, "CLOSE"), set,
           &Settingspage::SettingsDown);

  // The daily pages over the others: the login coins come up at the first frame while there is
  // something to claim.
  build_daily_pages(root, main, selection);

  SceneObject& fade = page("Fade", root, {0, 0, 0, 0.6f}, false);
  fade.get<pf::UiImage>()->raycast_target = false;
  fade.add<FadeAway>();
  menu.Fadeobj = &fade;

  // The menu music and the selection music play all the time; the pages mute one of them. They
  // and the click sit on an object of their own that stays on while pages come and go.
  Ref<SceneObject> audio = SceneObject::create("MenuAudio");
  menu.AudiosourceMenu = &music(*audio, "MenuMusic", "Sound/Music0", true);
  menu.Selectionaudiosource = &music(*audio, "SelectionMusic", "Sound/Music1", true);
  menu.Butttonsound = &music(*audio, "ClickSound", "Sound/Interface0", false);

  SceneObject& load = loading_screen("LoadingScreen", root).object();
  menu.Loadingset = &load;
  selection.Loadinset = &load;
  fps_corner();
}

}  // namespace content
