// The legacy menu scene, laid out for any screen: the fitted elements follow the screen width,
// the GUI carousels sit by pixels measured from the screen at build time.
#include "content/legacy/legacy_menu.hpp"

#include <string>

#include "content/art/moregames_frames.hpp"
#include "content/legacy/legacy_textures.hpp"
#include "content/theme/theme_scene.hpp"
#include "legacy/chapterselection.hpp"
#include "legacy/fix_it_fit.hpp"
#include "legacy/image_display_xy.hpp"
#include "legacy/legacy_buttons.hpp"
#include "legacy/swipe_control_xy.hpp"
#include "legacy/swipe_detection.hpp"
#include "legacy/timers.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/world_text.hpp"
#include "services/moregamesanim.hpp"

namespace content::legacy {
namespace {

using pf::Ref;
using pf::SceneObject;

constexpr pf::Color k_text{0.97f, 0.95f, 0.88f, 1};

pf::ScreenTexture& screen_texture(const std::string& name, pf::Transform* parent, pf::Vec3 at,
                                  pf::Rect inset, const char* texture, pf::Color tint = {}) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_position(at);
  auto& t = o->add<pf::ScreenTexture>();
  t.inset = inset;
  t.texture = pf::res::load<pf::Texture>(texture);
  t.color = tint;
  return t;
}

pf::ScreenText& screen_text(const std::string& name, pf::Transform* parent, pf::Vec3 at,
                            const std::string& text, int size_px, pf::TextAlign align) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_position(at);
  auto& t = o->add<pf::ScreenText>();
  t.text = text;
  t.font_size = size_px;
  t.align = align;
  t.color = k_text;
  return t;
}

// A world panel of the swiped pages, with its title in world text.
void page(const char* name, pf::Transform& pages, float x, pf::Color colour, const char* title) {
  Ref<SceneObject> o = SceneObject::create(name, &pages);
  o->transform().set_local_position({x, 0, 2});
  auto& sprite = o->add<pf::SpriteRenderer>();
  sprite.size = {20, 10};
  sprite.color = colour;
  Ref<SceneObject> label = SceneObject::create(std::string(name) + "Title", &o->transform());
  label->transform().set_local_position({5.2f, 1.9f, -0.1f});
  auto& t = label->add<pf::WorldText>();
  t.text = title;
  t.line_height = 0.32f;
  t.color = {1, 1, 1, 0.6f};
}

// A 3D button of the pages: a box collider that the pointer presses, labelled in world text.
void world_button(const char* name, pf::Transform& parent, pf::Vec2 at, const char* label,
                  pf::Color colour, bool trigger = false) {
  Ref<SceneObject> o = SceneObject::create(name, &parent);
  o->transform().set_local_position({at.x, at.y, 0});
  auto& box = o->add<pf::BoxCollider3D>(pf::Vec3{1.6f, 0.6f, 0.6f});
  box.set_trigger(trigger);
  o->add<pf::MeshRenderer>().set_shared_materials({pf::make_material(name, colour)});
  o->add<ButtonClick>();
  auto& t = o->add<pf::WorldText>();
  t.text = label;
  t.line_height = 0.28f;
}

void build_world_pages(pf::Camera& camera) {
  Ref<SceneObject> pages = SceneObject::create("Pages");
  auto& swipe = pages->add<swipeDetection>();
  // One swipe is one page (20 apart), so a swipe's target is the other page and the glide
  // eases into it rather than running into a bound; most of the way in under a second.
  swipe.change = 20;
  swipe.speed = 4;
  pf::Transform& t = pages->transform();
  page("PageOne", t, 0, {0.1f, 0.16f, 0.28f, 1}, "PAGE 1: swipe left");
  page("PageTwo", t, 20, {0.2f, 0.1f, 0.22f, 1}, "PAGE 2: swipe right");
  // Right of the carousel, above the chapters.
  world_button("resetbtn", t, {6.9f, 2.7f}, "RESET", {0.7f, 0.2f, 0.2f, 1});
  world_button("Level_3", t, {4.9f, 2.7f}, "LEVEL 3", {0.2f, 0.5f, 0.3f, 1});
  world_button("helmet", t, {2.9f, 2.7f}, "HELMET", {0.3f, 0.3f, 0.6f, 1}, true);
  for (int i = 7; i <= 9; ++i) {
    const std::string name = "Level" + std::to_string(i);
    Ref<SceneObject> o = SceneObject::create(name, &t);
    o->transform().set_local_position({20 + 2.9f + 2 * static_cast<float>(i - 7), 2.7f, 0});
    o->add<pf::BoxCollider3D>(pf::Vec3{1.6f, 0.6f, 0.6f});
    o->add<pf::MeshRenderer>().set_shared_materials(
        {pf::make_material(name, {0.55f, 0.35f, 0.15f, 1})});
    o->add<pf::WorldText>().text = "LEVEL " + std::to_string(i);
    o->get<pf::WorldText>()->line_height = 0.28f;
  }
  Ref<SceneObject> picker = SceneObject::create("LevelPicker");
  picker->add<Gotolevel>().Cam = &camera;
}

// The top bar: the settings row (which swipes never scroll over), the title and the countdown.
void build_top_bar(float w, float h) {
  Ref<SceneObject> fit = SceneObject::create("FitRoot");
  auto& fixer = fit->add<FixItFit>();
  pf::Transform* root = &fit->transform();
  Ref<SceneObject> backdrop = SceneObject::create("Backdrop", root);
  backdrop->set_tag("bg");
  backdrop->transform().set_position({0.5f, 0.5f, -5});
  auto& shade = backdrop->add<pf::ScreenTexture>();
  shade.color = {0, 0, 0, 0.18f};
  fixer.verticalslider = backdrop;

  // Design sizes on the 1280-wide layout; FixItFit scales and centres them.
  screen_texture("ButtonRow", root, {0.2f, 0.935f, 0}, {0, 0, 470, 70}, k_panel_texture,
                 {1, 1, 1, 0.55f});
  const char* names[] = {"SetOptionBtn", "SettingsBtn", "AchivmentBtn", "LeaderboardBtn"};
  const char* labels[] = {"OPTIONS", "SETTINGS", "AWARDS", "BOARD"};
  for (int i = 0; i < 4; ++i) {
    const float x = 0.05f + 0.1f * static_cast<float>(i);
    screen_texture(names[i], root, {x, 0.935f, 1}, {0, 0, 116, 52}, k_panel_texture);
    screen_text(std::string(names[i]) + "Label", nullptr, {x, 0.935f, 2}, labels[i],
                static_cast<int>(w / 90), pf::TextAlign::MiddleCenter);
  }

  Ref<SceneObject> title = SceneObject::create("TitleGroup", root);
  screen_texture("TitleBar", &title->transform(), {0.62f, 0.935f, 0}, {0, 0, 330, 64},
                 k_panel_texture);
  screen_text("TitleText", &title->transform(), {0.62f, 0.935f, 1}, "CHAPTERS",
              static_cast<int>(w / 40), pf::TextAlign::MiddleCenter);
  auto& scroll = title->add<swipeHorizontal>();
  scroll.targ = title;
  scroll.ObjtoHave = "ButtonRow";
  scroll.minLimit = -0.08f;
  scroll.maxLimit = 0.08f;

  // A hint line fitted by name under its bar.
  Ref<SceneObject> hint_bar = SceneObject::create("HintBar");
  screen_texture("Hint", &hint_bar->transform(), {0.3f, 0.01f, 0}, {0, 0, 420, 34}, k_panel_texture,
                 {1, 1, 1, 0.7f})
      .object()
      .add<fittext>();
  screen_text("HintText", nullptr, {0.31f, 0.01f + 17.0f / 1280 * w / h, 1},
              "drag the chapters, swipe the boxes, tap the world buttons",
              static_cast<int>(w / 110), pf::TextAlign::MiddleLeft);

  screen_text("CountDowntimer", nullptr, {0.985f, 0.965f, 3}, "", 16, pf::TextAlign::UpperRight);
  Ref<SceneObject> clock = SceneObject::create("DayCountdown");
  clock->add<pf::WorldText>();
  clock->add<timers>().startime = true;

  Ref<SceneObject> world = SceneObject::create("WorldSelect");
  world->add<selectingWorld>().btnTexture = pf::res::load<pf::Texture>(k_tile_texture);
  world->add<SettingsBtns>();
  world->add<dummyClass>();
}

void build_chapters(float w, float h) {
  Ref<SceneObject> strip = SceneObject::create("ChapterStrip");
  auto& page = strip->add<Chapterselection>();
  page.sliderpage = strip;
  for (int i = 1; i <= Chapterselection::k_chapters; ++i) {
    pf::ScreenTexture& tile =
        screen_texture("icon" + std::to_string(i), nullptr, {0, 0, 0}, {}, k_tile_texture);
    // The number sits in the middle of the tile, which is a fifth of the screen width square.
    screen_text("chapter" + std::to_string(i), &tile.transform(), {0.1f, 0.1f * w / h, 0.15f},
                std::to_string(i), static_cast<int>(w / 24), pf::TextAlign::MiddleCenter);
    if (i > 1) screen_texture("lock" + std::to_string(i), nullptr, {}, {}, k_lock_texture);
  }
}

void carousel_dots(ImageDisplayXY& c) {
  c.dot = {pf::res::load<pf::Texture>(k_dot_texture),
           pf::res::load<pf::Texture>(k_dot_current_texture)};
}

void build_carousels(float w, float h) {
  Ref<SceneObject> across = SceneObject::create("HorizontalCarousel");
  across->add<SwipeControlXY>();
  auto& strip = across->add<ImageDisplayXYHorizontal>();
  carousel_dots(strip);
  // Above the chapters: its centre a fifth of the height below the top, left of the middle.
  strip.matrixPosition = {-w * 0.18f, -h * 0.5f + h * 0.2f, 0};

  Ref<SceneObject> down = SceneObject::create("VerticalCarousel");
  down->add<SwipeControlXY>();
  auto& column = down->add<ImageDisplayXYVertical>();
  carousel_dots(column);
  // Below the chapters on the right, its dots just right of the (half-size) pictures.
  column.matrixPosition = {w * 0.3f, h * 0.32f, 0};
  column.dotRelativeCenterPos = {14, -32};
  screen_text("ClickReport", nullptr, {0.985f, 0.87f, 3}, "", static_cast<int>(w / 80),
              pf::TextAlign::UpperRight);
  column.tex = SceneObject::find("ClickReport")->get<pf::ScreenText>();
  strip.tex = column.tex;
}

// The more-games slide show in the free space between the padlock and the vertical carousel,
// sized to the screen width (192 x 96 on the 1280-wide layout), its caption above it.
void build_more_games(float w, float h) {
  art::register_moregames_frames();
  const float fw = w * 0.15f, fh = fw * 0.5f;
  screen_texture("Moregames", nullptr, {0.42f, 0.12f, 1}, {0, 0, fw, fh}, "Moregamestex/M1")
      .object()
      .add<Moregamesanim>();
  screen_text("MoregamesCaption", nullptr, {0.42f + 0.075f, 0.12f + (fh + 4) / h, 1}, "MORE GAMES",
              static_cast<int>(w / 64), pf::TextAlign::LowerCenter);
}

}  // namespace

void build_legacy_menu() {
  const float w = static_cast<float>(pf::input::screen_width());
  const float h = static_cast<float>(pf::input::screen_height());
  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position({0, 0, -10});
  auto& camera = cam->add<pf::Camera>();
  camera.orthographic = true;
  build_world_pages(camera);
  build_top_bar(w, h);
  build_chapters(w, h);
  build_carousels(w, h);
  build_more_games(w, h);
}

void build_bike_testing_scene() {
  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position({2, 1.5f, -10});
  auto& camera = cam->add<pf::Camera>();
  camera.orthographic = true;
  camera.orthographic_size = 4;
  build_ground({{-30, 0}, {60, 0}});
  pf::res::create("Bike_1", {0, 1, 0}, pf::Quat::identity());
  Ref<SceneObject> title = SceneObject::create("BikeTestingTitle");
  title->transform().set_position({0.5f, 0.92f, 1});
  auto& t = title->add<pf::ScreenText>();
  t.text = "BIKE TESTING";
  t.font_size = pf::input::screen_width() / 30;
  t.align = pf::TextAlign::MiddleCenter;
}

void register_legacy_scenes() {
  register_textures();
  pf::scene::add(k_legacy_menu_scene, build_legacy_menu);
  pf::scene::add(k_bike_testing_scene, build_bike_testing_scene);
}

}  // namespace content::legacy
