// The user-level pages of "LEVEL_USERS" through real presses: the track-length buttons as a radio
// group, the buttons that only report themselves, and a tile filled from a record.
#include <gtest/gtest.h>

#include <string>

#include "content/content.hpp"
#include "content/run.hpp"
#include "legacy/user_levels.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/screen_elements.hpp"
#include "tests/legacy/legacy_test_support.hpp"

namespace legacy::test {
namespace {

using pf::Ref;
using pf::SceneObject;

class UserLevelsTest : public LegacyTest {
 protected:
  pf::test::LogTap log;

  // The screen size is set before the load because the first frame derives the font sizes from it.
  // The content state is reset here as well, since the base fixture resets only the legacy
  // statics.
  UserLevelsTest() {
    in.set_screen_size(640, 360);
    content::reset_run_state();
    content::register_all();
    pf::scene::load("LEVEL_USERS");
    frames(2);
  }
  // The name must belong to an object in the loaded scene that carries a ScreenTexture, as the
  // component is dereferenced unconditionally.
  static pf::ScreenTexture& texture(const char* name) {
    Ref<SceneObject> o = SceneObject::find(name);
    EXPECT_TRUE(o) << name;
    return *o->get<pf::ScreenTexture>();
  }
  // A tap in the middle of a screen texture.
  void press(pf::ScreenTexture& t) {
    // screen_rect() is already in the pixels that touch_down takes, so px() is not applied. Down
    // and up get a frame each, so the scripts see a press and then a release.
    in.touch_down(0, t.screen_rect().center());
    frames(1);
    in.touch_up(0);
    frames(1);
  }
  void press(const char* name) { press(texture(name)); }
  // Counts whole lines equal to the text, not lines containing it, over everything logged since
  // the fixture was built. A button that reports twice for one press therefore shows up in the
  // count.
  int lines_saying(const std::string& text) const {
    int n = 0;
    for (const auto& l : log.lines()) n += l.text == text;
    return n;
  }
};

TEST_F(UserLevelsTest, TrackLengthsShowOneSelectedFaceAfterEveryPress) {
  const SelectLevelTheme& page = *SceneObject::find_of_type<SelectLevelTheme>();
  const char* buttons[] = {"250Mts", "500Mts", "1000Mts"};
  struct Press {
    const char* button;
    int selected;  // the length that shows its selected face afterwards
    const char* said;
  };
  // The order covers a change of selection, a repeated press that must keep its selected face, and
  // a return to a length that was deselected earlier.
  for (const Press& p :
       {Press{"500Mts", 1, "this is 500 MTS btn"}, Press{"1000Mts", 2, "this is 1000 MTS btn"},
        Press{"1000Mts", 2, "this is 1000 MTS btn"},  // the same twice
        Press{"250Mts", 0, "this is 250 MTS btn"}, Press{"500Mts", 1, "this is 500 MTS btn"}}) {
    SCOPED_TRACE(p.button);
    // The log is never cleared, so each press is measured as a difference: the second 1000Mts
    // press takes the count from 1 to 2.
    const int before = lines_saying(p.said);
    press(p.button);
    EXPECT_EQ(lines_saying(p.said), before + 1);
    // buttons, selectedTex and resetTex share one index order. After 1000Mts, index 2 must show
    // its selected face and indices 0 and 1 their reset faces.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(texture(buttons[i]).texture,
                i == p.selected ? page.selectedTex[i] : page.resetTex[i])
          << buttons[i];
  }
}

TEST_F(UserLevelsTest, TheOtherButtonsOnlyReportThemselves) {
  // Kept from before the presses, to show afterwards that none of them touched the track-length
  // group.
  const pf::Ref<pf::Texture> face = texture("250Mts").texture;
  struct Case {
    const char* button;
    const char* said;
  };
  for (const Case& c :
       {Case{"backSelTheme", "this is select theme back btn"},
        Case{"enterNameSrart", "this is enterNameSrart btn"},
        Case{"iceTheme", "this is iceTheme btn"}, Case{"nightTheme", "this is nightTheme btn"},
        Case{"skyTheme", "this is skyTheme btn"}, Case{"fantasyTheme", "this is fantasyTheme btn"},
        Case{"desertTheme", "this is desertTheme btn"}}) {
    press(c.button);
    EXPECT_EQ(lines_saying(c.said), 1) << c.button;
  }
  EXPECT_EQ(texture("250Mts").texture, face);
  EXPECT_EQ(pf::scene::active().name, "LEVEL_USERS");
}

TEST_F(UserLevelsTest, ATileShowsItsRecordAndItsPlayButtonReportsIt) {
  Tile& tile = *SceneObject::find("Tile1")->get<Tile>();
  Tile& untouched = *SceneObject::find("Tile2")->get<Tile>();
  // A copy, not a reference, so the checks at the end compare with the text the scene was loaded
  // with.
  const std::string scene_code = untouched.levelName->text;
  // The first frame sizes the texts by the screen width (640 pixels).
  EXPECT_EQ(tile.levelName->font_size, 640 / 30);
  // Whole-number division: 640 / 50 gives 12, and 640 / 30 above gives 21.
  EXPECT_EQ(tile.playerName->font_size, 640 / 50);
  EXPECT_EQ(tile.playedCount->font_size, 640 / 50);
  EXPECT_EQ(tile.srNoTxt->font_size, 640 / 50);

  tile.TimeMsg(LVO{});  // the record's defaults
  EXPECT_EQ(tile.levelName->text, "LEVEL CODE: dummyLeveName");
  // The bare name is stored beside the label, which shows it with its prefix.
  EXPECT_EQ(tile.levelNameString, "dummyLeveName");
  EXPECT_EQ(tile.playerName->text, "dummyUname");
  EXPECT_EQ(tile.playedCount->text, "Plays: 111");
  tile.TimeMsg({.uname = "ana", .levelname = "K7Q2", .stars = 2, .played = "42"});
  EXPECT_EQ(tile.levelName->text, "LEVEL CODE: K7Q2");
  EXPECT_EQ(tile.playedCount->text, "Plays: 42");
  for (const auto& star : tile.allStars) EXPECT_TRUE(star->enabled());  // stars stay as they are

  press(*tile.playBtn->get<pf::ScreenTexture>());
  // The button reports the label as displayed, prefix included, rather than the bare level name.
  EXPECT_EQ(lines_saying("playlevelLEVEL CODE: K7Q2"), 1);
  EXPECT_EQ(lines_saying("playlevel" + scene_code), 0);  // only the pressed tile reports
  press(*untouched.playBtn->get<pf::ScreenTexture>());
  EXPECT_EQ(lines_saying("playlevel" + scene_code), 1);
  EXPECT_EQ(untouched.levelName->text, scene_code);  // a tile never filled keeps its texts
  EXPECT_EQ(pf::scene::active().name, "LEVEL_USERS");
}

}  // namespace
}  // namespace legacy::test
