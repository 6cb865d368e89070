// The older mode's user-level pages: LVO, the record of a level made by a player; Tile, one
// entry of the list of such levels; SelectLevelTheme, the page where a new level gets its track
// length and theme. Nothing is fetched or sent: the buttons only report themselves.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/screen_elements.hpp"

struct LVO {
  std::string uname = "dummyUname";
  std::string levelname = "dummyLeveName";  // the level's code
  int stars = 5;
  std::string played = "111";  // number of plays, as text
};

class Tile : public pf::Copyable<Tile> {
 public:
  inline static pf::Ref<pf::ScreenText> srnumber;  // not used

  pf::Ref<pf::ScreenText> srNoTxt;
  pf::Ref<pf::ScreenText> levelName;
  pf::Ref<pf::ScreenText> playerName;
  pf::Ref<pf::ScreenText> playedCount;
  pf::Ref<pf::SceneObject> playBtn;  // carries a screen texture
  std::vector<pf::Ref<pf::ScreenTexture>> allStars;
  std::string levelNameString;  // the code of the level shown

  void on_start() override;
  void on_frame() override;

  // Fills the tile from a record; the stars stay as they are.
  void TimeMsg(const LVO& voo);
  void allstarsHide();
  // A press at `pos` (pixels from the bottom left): the play button reports the level.
  void clickcontrol(pf::Vec2 pos);

  static void reset_statics() { srnumber = nullptr; }
};

class SelectLevelTheme : public pf::Copyable<SelectLevelTheme> {
 public:
  // The faces of the track-length buttons, in the order 250 m, 500 m, 1000 m.
  std::array<pf::Ref<pf::Texture>, 3> selectedTex;
  std::array<pf::Ref<pf::Texture>, 3> resetTex;

  void on_frame() override;

  // A press at `pos` (pixels from the bottom left); each button is tested on its own.
  void BtnClicks(pf::Vec2 pos);
};
