// Builds the scene "LEVEL_USERS": the list of levels made by players (three tiles) on the left and
// the page that sets up a new level (track length and theme) on the right, as screen textures and
// texts laid out in 1280 x 720 design pixels and sized for the screen when built.
#include "content/legacy/user_levels_scene.hpp"

#include <cmath>
#include <string>

#include "content/art/lettered.hpp"
#include "content/art/picture.hpp"
#include "content/trial/trial_scene.hpp"
#include "legacy/user_levels.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/screen_elements.hpp"

namespace content::legacy {
namespace {

using art::Lettering;
using art::Picture;
using art::rgb;
using pf::Ref;
using pf::SceneObject;
using pf::Vec2;

// Each word serves three times: in the texture path, on the button as "250 M" and in the object
// name "250Mts". Its index is also the index into the page's selectedTex and resetTex.
constexpr const char* k_lengths[] = {"250", "500", "1000"};
// `name` becomes both the button's object name and the last part of its texture path, so it must
// differ between themes; `label` is only the lettering.
struct Theme {
  const char* name;
  const char* label;
  pf::Color sky;
  pf::Color ground;
};
// The order here is the order on the page: the first three fill the upper row, the rest the lower
// one.
constexpr Theme k_themes[] = {
    {"iceTheme", "ICE", rgb(180, 220, 250), rgb(235, 245, 255)},
    {"nightTheme", "NIGHT", rgb(20, 24, 60), rgb(50, 50, 70)},
    {"skyTheme", "SKY", rgb(90, 170, 240), rgb(250, 250, 250)},
    {"fantasyTheme", "FANTASY", rgb(200, 120, 220), rgb(90, 200, 120)},
    {"desertTheme", "DESERT", rgb(250, 190, 110), rgb(220, 170, 90)},
};

// ---- Pictures
// ------------------------------------------------------------------------------------

Picture plate(int w, int h, pf::Color rim, pf::Color fill) {
  // The rim colour fills the whole picture first; the fill then covers all but a border 4 pixels
  // wide, its corner radius cut from 14 to 11 to follow the outer curve.
  Picture p(w, h);
  p.rounded_rect(0, 0, static_cast<float>(w), static_cast<float>(h), 14, rim);
  p.rounded_rect(4, 4, static_cast<float>(w - 4), static_cast<float>(h - 4), 11, fill);
  return p;
}

// A track-length face: selected ones lit orange with a tick, plain ones slate.
pf::Ref<pf::Texture> length_face(const char* metres, bool selected) {
  Picture p = selected ? plate(150, 70, rgb(255, 240, 200), rgb(240, 140, 30))
                       : plate(150, 70, rgb(120, 130, 150), rgb(50, 60, 85));
  // Two strokes meeting at (15, 29) make the tick: a short one down, then a long one up, with y
  // counted from the bottom.
  if (selected) {
    p.line({9, 36}, {15, 29}, 3, rgb(255, 255, 255));
    p.line({15, 29}, {26, 44}, 3, rgb(255, 255, 255));
  }
  // The suffix keeps the two faces of a length apart, as in "UserLevels/250Selected" and
  // "UserLevels/250Plain".
  return art::lettered(std::string("UserLevels/") + metres + (selected ? "Selected" : "Plain"), p,
                       {{std::string(metres) + " M", 35, 26}});
}

// A theme button: its sky over its ground, with its name.
pf::Ref<pf::Texture> theme_face(const Theme& t) {
  // The sky fills the whole plate, so the ground has to be painted after it, over the lower part
  // from 4 to 40.
  Picture p = plate(150, 110, rgb(240, 230, 200), t.sky);
  p.rect(4, 4, 146, 40, t.ground);
  p.rounded_rect(4, 4, 146, 14, 10, art::shade(t.ground, 0.8f));
  // The label is given twice, two pixels apart, the dark copy acting as a shadow to keep it
  // readable on any sky.
  return art::lettered(std::string("UserLevels/") + t.name, p,
                       {{t.label, 74, 24, rgb(20, 20, 30)}, {t.label, 76, 24}});
}

pf::Ref<pf::Texture> star_face() {
  return art::painted("UserLevels/Star", [] {
    Picture p(40, 40);
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
      // Starts straight up (a quarter turn) and goes on by 36 degrees, with even points on radius
      // 19 and odd ones on 8. So point 0 is at (20, 39), a tip, and point 5 at (20, 12), the notch
      // opposite.
      const float a = 1.5707963f + static_cast<float>(i) * 0.6283185f;
      const float r = i % 2 ? 8 : 19;
      star[i] = {20 + r * std::cos(a), 20 + r * std::sin(a)};
    }
    p.polygon(star, rgb(250, 200, 40));
    return p;
  });
}

// ---- The page
// ------------------------------------------------------------------------------------

// A screen texture at design pixel (x, y) (its bottom left) of design size (w, h).
pf::ScreenTexture& texture(const char* name, pf::Transform* parent, float x, float y, float w,
                           float h, pf::Ref<pf::Texture> picture, float depth = 2) {
  // The place is passed as a fraction of the 1280 x 720 layout, the size in design pixels times
  // this scale: x = 640 becomes 0.5, while a width of 150 becomes 150 * k.
  const float k = trial_design_scale();
  Ref<SceneObject> o =
      trial_screen_texture(name, parent, {x / 1280, y / 720}, {0, 0, w * k, h * k}, {}, depth);
  auto& t = *o->get<pf::ScreenTexture>();
  t.texture = std::move(picture);
  return t;
}

// Depth is fixed at 3, against 1 for the plates and 2 for the buttons. The font size is handed on
// in design pixels, not multiplied here.
pf::ScreenText& text(const std::string& name, pf::Transform* parent, float x, float y,
                     const std::string& words, int design_px,
                     pf::TextAlign align = pf::TextAlign::MiddleLeft) {
  return trial_screen_text(name, parent, {x / 1280, y / 720}, words, design_px, align, 3);
}

// `y` is the tile's bottom edge and every part is placed relative to it. The Tile component gets
// pointers to the parts, which hang under the same root; the words set here are what shows until
// something replaces them.
void build_tile(int n, float y) {
  Ref<SceneObject> root = SceneObject::create("Tile" + std::to_string(n));
  pf::Transform* r = &root->transform();
  // The picture is painted at half the design size (290 x 75 for 580 x 150) and stretched.
  texture("TilePlate", r, 40, y, 580, 150,
          plate(290, 75, rgb(90, 110, 150), rgb(24, 32, 56)).texture("UserLevels/Tile"), 1);
  auto& tile = root->add<Tile>();
  tile.srNoTxt =
      &text("srNoTxt", r, 70, y + 75, std::to_string(n), 30, pf::TextAlign::MiddleCenter);
  tile.levelName = &text("levelName", r, 100, y + 112, "LEVEL CODE: ------", 26);
  tile.playerName = &text("playerName", r, 100, y + 72, "no player yet", 22);
  tile.playedCount = &text("playedCount", r, 100, y + 36, "Plays: 0", 22);
  Picture play = plate(120, 56, rgb(255, 255, 255), rgb(60, 170, 80));
  tile.playBtn = &texture("playBtn", r, 480, y + 14, 120, 56,
                          art::lettered("UserLevels/Play", play, {{"PLAY", 28, 24}}))
                      .object();
  // Stars 24 wide stand 26 apart from x = 290, so the fifth ends at 418, clear of the play button
  // at 480.
  for (int s = 0; s < 5; ++s)
    tile.allStars.emplace_back(
        &texture("star", r, 290 + 26 * static_cast<float>(s), y + 24, 24, 24, star_face(), 3));
}

void build_theme_page() {
  Ref<SceneObject> root = SceneObject::create("SelectLevelTheme");
  pf::Transform* r = &root->transform();
  texture("ThemePlate", r, 660, 30, 590, 640,
          plate(295, 320, rgb(240, 180, 30), rgb(22, 34, 70, 0.95f)).texture("UserLevels/Panel"),
          1);
  text("ThemeTitle", r, 955, 630, "NEW LEVEL", 40, pf::TextAlign::MiddleCenter);
  text("LengthTitle", r, 700, 560, "TRACK LENGTH", 26);
  auto& page = root->add<SelectLevelTheme>();
  // Both faces of each length are stored in the page, so either can be shown later; at the start
  // the first length wears the selected face and the others the plain one.
  for (size_t i = 0; i < 3; ++i) {
    page.selectedTex[i] = length_face(k_lengths[i], true);
    page.resetTex[i] = length_face(k_lengths[i], false);
    const std::string name = std::string(k_lengths[i]) + "Mts";
    texture(name.c_str(), r, 700 + 180 * static_cast<float>(i), 470, 150, 70,
            i == 0 ? page.selectedTex[i] : page.resetTex[i]);
  }
  text("ThemesTitle", r, 700, 420, "THEME", 26);
  for (size_t i = 0; i < std::size(k_themes); ++i) {
    // Three columns 180 apart: theme 4 goes to column 1 of the lower row, at (880, 160).
    const float x = 700 + 180 * static_cast<float>(i % 3);
    const float y = i < 3 ? 290 : 160;
    texture(k_themes[i].name, r, x, y, 150, 110, theme_face(k_themes[i]));
  }
  texture("backSelTheme", r, 700, 60, 200, 70,
          art::lettered("UserLevels/Back", plate(200, 70, rgb(255, 255, 255), rgb(200, 60, 50)),
                        {{"BACK", 35, 28}}));
  texture("enterNameSrart", r, 1010, 60, 200, 70,
          art::lettered("UserLevels/Start", plate(200, 70, rgb(255, 255, 255), rgb(60, 170, 80)),
                        {{"START", 35, 28}}));
}

void build_user_levels() {
  const float k = trial_design_scale();
  trial_screen_texture("UserLevelsBack", nullptr, {0, 0}, {0, 0, 1280 * k, 720 * k},
                       {0.1f, 0.14f, 0.22f, 1}, 0);
  text("UserLevelsTitle", nullptr, 330, 650, "PLAYERS' LEVELS", 40, pf::TextAlign::MiddleCenter);
  // The bottoms come out at 440, 250 and 60; with tiles 150 high that leaves gaps of 40.
  for (int n = 1; n <= 3; ++n) build_tile(n, 440 - 190 * static_cast<float>(n - 1));
  build_theme_page();
}

}  // namespace

// Only hands over the builder under the scene's name; the scale is read when the builder runs, not
// here.
void register_user_levels_scene() {
  pf::scene::add("LEVEL_USERS", build_user_levels);
}

}  // namespace content::legacy
