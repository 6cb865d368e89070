// Tile and SelectLevelTheme: filling a user-level tile and the theme page's buttons.
#include "legacy/user_levels.hpp"

#include <string_view>

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/screen_elements.hpp"
#include "trial/trial_screen.hpp"

namespace {

using trial_screen::hit;

void show_face(std::string_view name, const pf::Ref<pf::Texture>& face) {
  if (pf::ScreenTexture* t = trial_screen::texture_of(name)) t->texture = face;
}

void set_text(pf::ScreenText* t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

// Font sizes scale with the screen width by integer division: 1920 pixels give 64 for the level
// name and 38 for the others. They are computed once, so a later change of width does not alter
// them.
void Tile::on_start() {
  const int sw = pf::input::screen_width();
  const auto size = [](pf::ScreenText* t, int px) {
    if (t) t->font_size = px;
  };
  size(playerName.get(), sw / 50);
  size(levelName.get(), sw / 30);
  size(playedCount.get(), sw / 50);
  size(srNoTxt.get(), sw / 50);
}

void Tile::on_frame() {
  if (pf::input::button_pressed(0)) clickcontrol(pf::input::pointer());
}

void Tile::TimeMsg(const LVO& voo) {
  set_text(levelName.get(), "LEVEL CODE: " + voo.levelname);
  // Keeps the bare code, since the label above carries the "LEVEL CODE: " prefix. It is stored
  // even when the tile has no label.
  levelNameString = voo.levelname;
  set_text(playerName.get(), voo.uname);
  set_text(playedCount.get(), "Plays: " + voo.played);
}

// The stars have no hidden state to set: walking them changes nothing.
void Tile::allstarsHide() {}

void Tile::clickcontrol(pf::Vec2 pos) {
  if (!playBtn) return;
  const pf::ScreenTexture* play = playBtn->get<pf::ScreenTexture>();
  if (!play || !play->hit_test(pos)) return;
  // Logs the label as displayed, so after TimeMsg the prefix is included; a tile without a label
  // logs just "playlevel".
  pf::log::info("playlevel" + (levelName ? levelName->text : std::string()));
}

void SelectLevelTheme::on_frame() {
  if (pf::input::button_pressed(0)) BtnClicks(pf::input::pointer());
}

void SelectLevelTheme::BtnClicks(pf::Vec2 pos) {
  // These are the element names to look up, and their order must match k_said, selectedTex and
  // resetTex, because one index runs through all four.
  static constexpr std::string_view k_lengths[] = {"250Mts", "500Mts", "1000Mts"};
  static constexpr std::string_view k_said[] = {"250", "500", "1000"};
  for (size_t i = 0; i < 3; ++i) {
    if (!hit(k_lengths[i], pos)) continue;
    // A radio group: the pressed length shows its selected face, the other two their plain ones.
    for (size_t j = 0; j < 3; ++j) show_face(k_lengths[j], i == j ? selectedTex[j] : resetTex[j]);
    pf::log::info("this is " + std::string(k_said[i]) + " MTS btn");
  }
  // The names are lookup keys, so their spelling has to agree with the scene's elements. No test
  // ends the function, so a press over overlapping elements reports each of them.
  if (hit("backSelTheme", pos)) pf::log::info("this is select theme back btn");
  if (hit("enterNameSrart", pos)) pf::log::info("this is enterNameSrart btn");
  for (std::string_view theme :
       {"iceTheme", "nightTheme", "skyTheme", "fantasyTheme", "desertTheme"})
    if (hit(theme, pos)) pf::log::info("this is " + std::string(theme) + " btn");
}
