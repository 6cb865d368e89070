// The level editor's tutorial: its start steps and cards in the real "TutorialScene" to the
// hand-over into the editor, the card table of Nexthelp, card numbers outside the pictures, and
// tutorial mode ending whichever way the tutorial scene is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy/tut_sprite.hpp"
#include "legacy/tutorialhelp.hpp"
#include "menus/loading.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/tutorial_check.hpp"

namespace trial_test {
namespace {

using pf::Ref;
using pf::SceneObject;

class TutorialTest : public TrialTest {
 protected:
  pf::test::LogTap log;

  TutorialTest() { engine.system<pf::Input>().set_screen_size(640, 360); }

  static Tutorialhelp& help() { return *Tutorialhelp::Obj; }
  static bool on(const char* name) {
    Ref<SceneObject> o = SceneObject::find(name);
    return o && o->active_in_hierarchy();
  }
  static bool usable(SceneObject& o) { return o.get<pf::UiButton>()->enabled(); }
  static bool usable(const char* name) { return usable(*SceneObject::find(name)); }
  // The card on show: its number from 1, or 0 when the holder or the picture is off.
  static int card() {
    Tutorialhelp& h = help();
    if (!h.HelpHolder->active_in_hierarchy() || !h.Help_images->active_in_hierarchy()) return 0;
    const auto& cards = h.Help_images->get<TutSprite>()->tutImages;
    const pf::Sprite* shown = h.Help_images->get<pf::UiImage>()->sprite.get();
    for (size_t i = 0; i < cards.size(); ++i)
      if (cards[i].get() == shown) return static_cast<int>(i) + 1;
    return -1;
  }
  static pf::Vec2 card_at() { return help().Help_images->get<pf::UiRect>()->position; }
  // The rider meets the level end where it stands.
  static void reach_level_end() {
    Ref<SceneObject> rider = SceneObject::find("body trigger");
    Ref<SceneObject> end = SceneObject::create("LevelComplete_End");
    end->transform().set_position(rider->transform().position());
    end->add<pf::BoxCollider3D>(pf::Vec3{0.2f, 0.2f, 0.2f}).set_trigger(true);
  }
  void click(const char* name) {
    ASSERT_TRUE(pf::ui::click(name)) << name;
    frames(3);
  }
};

TEST_F(TutorialTest, TheCardsWalkThroughTheEditorToTheHandOver) {
  pf::scene::load("TutorialScene");
  frames(2);
  EXPECT_TRUE(TutorialCheck::inTutorialMoode);
  EXPECT_EQ(card(), 0);

  // At 1 s everything is off but the pieces, and card 1 points at them. Both calls are due at
  // the same time: switched back on after being switched off, the pieces stay usable.
  run_until(1.05);
  EXPECT_EQ(card(), 1);
  EXPECT_TRUE(on("Arrow"));
  EXPECT_FLOAT_EQ(help().Arrow->transform().local_euler().z, 180);
  EXPECT_EQ(help().Arrow->get<pf::UiRect>()->position, (pf::Vec2{-579, 72}));
  for (const char* b : {"Inventorybtn", "Snapbtn", "Themebtn", "Endpointbtn", "Testlevelbtn"})
    EXPECT_FALSE(usable(b)) << b;
  int pieces = 0, locked = 0;
  for (pf::Transform* item : help().Objlistpar->transform().children()) {
    const bool piece = item->object().name() == "InventoryObj";
    (piece ? pieces : locked) += 1;
    EXPECT_EQ(usable(item->object()), piece) << item->object().name();
  }
  EXPECT_EQ(pieces, 3);
  EXPECT_GT(locked, 0);
  auto* scroll = help().Inventorylist->get<pf::UiScrollView>();
  EXPECT_TRUE(scroll->enabled());
  run_until(2.05);
  EXPECT_FALSE(scroll->enabled());

  struct Step {
    const char* press;
    int card_at_once;  // the card just after the press
    int card_later;    // and 1.6 s later
    pf::Vec2 where;    // where the later card stands
  };
  const Step steps[] = {
      {"InventoryObj", 0, 2, {-401, 119}}, {"Snapbtn", 2, 3, {-383, 107}},
      {"Themebtn", 3, 4, {-383, 107}},     {"Endpointbtn", 4, 5, {0, 0}},
      {"Testlevelbtn", 0, 7, {0, 0}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.press);
    click(s.press);
    EXPECT_EQ(card(), s.card_at_once);
    run_more(1.6);
    EXPECT_EQ(card(), s.card_later);
    EXPECT_EQ(card_at(), s.where);
    EXPECT_FALSE(on("Arrow"));
  }
  EXPECT_EQ(Tutorialhelp::Helpcount, 8);
  EXPECT_TRUE(on("okBtn"));
  std::vector<std::string> said;
  for (const auto& l : log.lines())
    if (l.text.rfind("tutorial step", 0) == 0) said.push_back(l.text);
  EXPECT_EQ(said, (std::vector<std::string>{"tutorial step 1", "tutorial step 2", "tutorial step 3",
                                            "tutorial step 4", "tutorial step 5", "tutorial step 6",
                                            "tutorial step 7", "tutorial step 8"}));

  // OK: the test ride. Its end brings up the way on, which goes through "Loading" to the editor.
  click("okBtn");
  EXPECT_FALSE(on("EditorUI"));
  reach_level_end();
  run_more(4.8);
  ASSERT_TRUE(BodyTriggerCs::EditorlevelComplete);
  const pf::Rect yes = SceneObject::find("createlvlyes")->get<pf::ScreenTexture>()->screen_rect();
  tap(yes.center());
  EXPECT_FALSE(TutorialCheck::inTutorialMoode);
  EXPECT_EQ(loading::levelname, "LevelEditor");
  frames(8);
  EXPECT_EQ(pf::scene::active().name, "LevelEditor");
  EXPECT_TRUE(log.contains("loading scene LevelEditor"));
}

TEST_F(TutorialTest, LeavingTheTutorialAnotherWayEndsTutorialMode) {
  pf::scene::load("TutorialScene");
  frames(3);
  ASSERT_TRUE(TutorialCheck::inTutorialMoode);
  pf::scene::load("LevelEditor");  // say, the pause menu's way out, then into the editor
  frames(3);
  EXPECT_FALSE(TutorialCheck::inTutorialMoode);

  // So the editor's own test ride ends as a test ride: the controls go, no tutorial image.
  reach_level_end();
  run_more(3.2);
  ASSERT_TRUE(BodyTriggerCs::EditorlevelComplete);
  EXPECT_FALSE(SceneObject::find("Accel")->get<pf::ScreenTexture>()->enabled());
}

// A card holder of its own, outside tutorial mode so only the calls below show cards.
class CardTest : public TrialTest {
 protected:
  pf::test::LogTap log;
  std::vector<Ref<pf::Sprite>> sprites;
  Tutorialhelp* h = nullptr;

  void build(int cards) {
    Tutorialhelp::HelpMode = false;
    for (int i = 0; i < cards; ++i) {
      const std::string n = std::to_string(i);
      pf::res::add_asset("CardTest/T" + n, std::make_unique<pf::Texture>("t", 4, 4));
      pf::res::add_asset("CardTest/S" + n, std::make_unique<pf::Sprite>(
                                               "s", pf::res::load<pf::Texture>("CardTest/T" + n),
                                               pf::Rect{0, 0, 4, 4}));
      sprites.push_back(pf::res::load<pf::Sprite>("CardTest/S" + n));
    }
    pf::scene::add("CARDS", [this] {
      Ref<SceneObject> root = SceneObject::create("Cards");
      root->add<pf::UiCanvas>();
      const auto element = [&root](const char* name) {
        Ref<SceneObject> o = SceneObject::create(name, &root->transform());
        o->add<pf::UiRect>();
        o->add<pf::UiImage>();
        return o;
      };
      auto& help = root->add<Tutorialhelp>();
      help.HelpHolder = element("HelpHolder");
      help.Help_images = element("Help_images");
      help.Help_images->add<TutSprite>().tutImages = sprites;
      help.Arrow = element("Arrow");
      help.okBtn = element("okBtn");
      help.okBtn->set_active(false);
    });
    pf::scene::load("CARDS");
    frames(2);
    h = Tutorialhelp::Obj.get();
    ASSERT_TRUE(h);
  }
  int card() const {
    if (!h->HelpHolder->active_self() || !h->Help_images->active_self()) return 0;
    const pf::Sprite* shown = h->Help_images->get<pf::UiImage>()->sprite.get();
    for (size_t i = 0; i < sprites.size(); ++i)
      if (sprites[i].get() == shown) return static_cast<int>(i) + 1;
    return -1;
  }
};

TEST_F(CardTest, NexthelpTable) {
  build(7);
  struct Row {
    int step;
    bool holder_at_once;  // the holder right after the call (it was on with card 1)
    int card_later;       // the card 0.6 s later (0: none)
    int help_num;
    pf::Vec2 card_at;  // the picture's place then
    bool ok;
  };
  const Row rows[] = {
      {0, true, 1, 0, {9, 9}, false},       {1, false, 0, 0, {9, 9}, false},
      {2, false, 2, 2, {-401, 119}, false}, {3, true, 2, 2, {9, 9}, false},
      {4, true, 3, 3, {-383, 107}, false},  {5, true, 4, 4, {-383, 107}, false},
      {6, true, 5, 5, {0, 0}, false},       {7, false, 0, 6, {9, 9}, false},
      {8, true, 7, 7, {0, 0}, true},        {9, true, 1, 0, {9, 9}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    // Each row starts from card 1 on show at (9, 9), Xpos/Ypos as the row before them needs.
    Tutorialhelp::HelpNum = 0;
    Tutorialhelp::Xpos = r.step >= 4 && r.step <= 5 ? -383 : 0;
    Tutorialhelp::Ypos = r.step >= 4 && r.step <= 5 ? 107 : 0;
    h->ShowHelp(1, 0, 0, 4);
    h->Help_images->get<pf::UiRect>()->position = {9, 9};
    h->okBtn->set_active(false);
    Tutorialhelp::Helpcount = r.step;
    h->Nexthelp();
    EXPECT_EQ(h->HelpHolder->active_self(), r.holder_at_once);
    run_more(0.6);
    EXPECT_EQ(card(), r.card_later);
    EXPECT_EQ(Tutorialhelp::HelpNum, r.help_num);
    if (r.card_later) {
      EXPECT_EQ(h->Help_images->get<pf::UiRect>()->position, r.card_at);
    }
    EXPECT_EQ(h->okBtn->active_self(), r.ok);
    EXPECT_FALSE(h->Arrow->active_self());
    EXPECT_TRUE(log.contains("tutorial step " + std::to_string(r.step)));
  }
}

TEST_F(CardTest, ArrowTurnsAndCardNumbersOutsideThePictures) {
  build(3);
  struct Case {
    int direction;
    bool arrow;
    float turn;
  };
  for (const Case& c : {Case{0, true, 180}, Case{1, true, 90}, Case{2, true, 0}, Case{3, true, 270},
                        Case{4, false, 0}, Case{5, false, 0}, Case{6, false, 0}}) {
    SCOPED_TRACE(c.direction);
    h->Arrow->transform().set_local_euler({0, 0, 0});
    h->ShowHelp(1, 12, 34, c.direction);
    EXPECT_EQ(h->Arrow->active_self(), c.arrow);
    EXPECT_FLOAT_EQ(h->Arrow->transform().local_euler().z, c.turn);
    EXPECT_EQ(h->Arrow->get<pf::UiRect>()->position, (pf::Vec2{12, 34}));  // moved either way
  }
  EXPECT_EQ(card(), 1);  // card 1 is the first picture

  // The last card and cards the pictures do not hold: the picture stays, with a warning; a
  // delayed card beyond the list comes through the timed call the same way.
  h->ShowHelp(3, 0, 0, 4);
  EXPECT_EQ(card(), 3);
  for (int n : {0, 4, -2}) {
    SCOPED_TRACE(n);
    h->ShowHelp(n, 0, 0, 4);
    EXPECT_EQ(card(), 3);
    EXPECT_TRUE(h->HelpHolder->active_self());
  }
  Tutorialhelp::Helpcount = 8;  // card 7 of three
  h->Nexthelp();
  run_more(0.6);
  EXPECT_EQ(card(), 3);
  EXPECT_TRUE(log.contains("tutorial: no picture for card 7 (3 cards)"));
  EXPECT_TRUE(log.contains("tutorial: no picture for card 0 (3 cards)"));
}

}  // namespace
}  // namespace trial_test
