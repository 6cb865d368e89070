// The level editor's test ride and its result screen: the controls' fitting (once per scene), the
// total and the Cash credit, the accept box and publishing, fitting once per showing of a
// screen, the way back to the editor, and the editor's button sounds.
#include <gtest/gtest.h>

#include <string>

#include "content/trial/level_editor_scene.hpp"
#include "menus/player_pref_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/screen_elements.hpp"
#include "tests/trial/trial_fixture.hpp"
#include "track/loopmove.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/levelcomplete.hpp"
#include "trial/leveleditorsound.hpp"
#include "trial/scalecontrols.hpp"

namespace trial_test {
namespace {

using pf::Ref;
using pf::SceneObject;

// The lookups go by object name and return null when the object or its component is absent. Tests
// must look up again after a scene load or after the screen has gone, since the pointers belong to
// the scene's objects.
class EditorTest : public TrialTest {
 protected:
  // The size is set before any test loads a scene, because the controls are fitted to the screen
  // width while the scene starts.
  EditorTest() { engine.system<pf::Input>().set_screen_size(640, 360); }

  // The frames after the load let the new objects run their first-frame work, such as the fitting,
  // before a test reads them.
  void load(const std::string& scene) {
    pf::scene::load(scene);
    frames(3);
  }
  static pf::ScreenTexture* texture(const char* name) {
    Ref<SceneObject> o = SceneObject::find(name);
    return o ? o->get<pf::ScreenTexture>() : nullptr;
  }
  static pf::ScreenText* text(const char* name) {
    Ref<SceneObject> o = SceneObject::find(name);
    return o ? o->get<pf::ScreenText>() : nullptr;
  }
  // The Levelcompleteobj object is in the scene from the start; the Levelcomplete component on it
  // exists only while the result is showing. Null therefore means that no screen is up.
  static Levelcomplete* screen() {
    Ref<SceneObject> o = SceneObject::find("Levelcompleteobj");
    return o ? o->get<Levelcomplete>() : nullptr;
  }
  // Gives the centre of the texture's rectangle on screen, where a tap will hit it. A missing
  // texture is recorded as a failure and an empty rectangle is used; the fatal ASSERT form can't
  // be used in a function that returns a value.
  pf::Vec2 at(const char* name) {
    const pf::ScreenTexture* t = texture(name);
    EXPECT_TRUE(t) << name;
    const pf::Rect r = t ? t->screen_rect() : pf::Rect{};
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // The rider reaches the level end; the result screen comes up 3.5 s later.
  void finish_ride() {
    // The end trigger is made right at the rider's own trigger, so the two overlap at once and the
    // usual end of ride runs without driving a track.
    Ref<SceneObject> rider = SceneObject::find("body trigger");
    Ref<SceneObject> end = SceneObject::create("LevelComplete_End");
    end->transform().set_position(rider->transform().position());
    end->add<pf::BoxCollider3D>(pf::Vec3{0.2f, 0.2f, 0.2f}).set_trigger(true);
    // This passes the 3.5 s delay by 0.2 s. Tests that go on to tap or read the screen rely on it
    // being up by then.
    run_more(3.7);
    ASSERT_TRUE(screen());
  }
};

// Design pixels on a 640-pixel-wide screen: half.
constexpr float k_half = 0.5f;

// The width shows how often fitting ran: 150 means not at all, 75 once, 37.5 twice. Loading the
// scenes in a row in one engine also shows that a fit done for one scene doesn't stop the next
// scene from being fitted.
TEST_F(EditorTest, EveryTrialSceneFitsItsControlsOnce) {
  for (const char* scene :
       {"LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5", "LEVEL6", "LevelEditor"}) {
    SCOPED_TRACE(scene);
    load(scene);
    for (const char* button : {"Accel", "Brake", "Left", "Right"}) {
      const pf::Rect r = texture(button)->inset;
      EXPECT_FLOAT_EQ(r.w, 150 * k_half) << button;
      EXPECT_FLOAT_EQ(r.h, 150 * k_half) << button;
    }
  }
}

// The factor is the screen width over 1280, so 1920 gives 1.5 and turns 200 by 100 into 300 by
// 150. Height plays no part: at 1920 by 600 the factor is still 1.5, and 64 by 128 becomes 96 by
// 192.
TEST_F(EditorTest, ScalecontrolsScalesByTheScreenWidthAndResetsTheOffset) {
  struct Case {
    int w, h;
    pf::Rect inset, fitted;
  };
  for (const Case& c : {Case{1280, 720, {10, 20, 200, 100}, {0, 0, 200, 100}},
                        Case{1920, 1080, {0, 0, 200, 100}, {0, 0, 300, 150}},
                        Case{1920, 600, {5, 5, 64, 128}, {0, 0, 96, 192}}}) {
    engine.system<pf::Input>().set_screen_size(c.w, c.h);
    const std::string name = "FIT" + std::to_string(c.w) + "x" + std::to_string(c.h);
    // The case is captured by copy because the scene stays registered after this loop pass, when a
    // reference to it would dangle.
    pf::scene::add(name, [c] {
      Ref<SceneObject> controls = SceneObject::create("Controls");
      SceneObject::create("Accel", &controls->transform())->add<pf::ScreenTexture>().inset =
          c.inset;
      SceneObject::create("Fitter")->add<Scalecontrols>();
      SceneObject::create("Slot")->add<checkController>();
    });
    // The selection is a static, so it isn't tied to one scene. It is set before the load so that
    // the last check can show it did not carry over.
    checkController::gameObjectSelected = SceneObject::create("Chosen");
    load(name);
    const pf::Rect r = texture("Accel")->inset;
    EXPECT_EQ(r.x, c.fitted.x);
    EXPECT_EQ(r.y, c.fitted.y);
    EXPECT_FLOAT_EQ(r.w, c.fitted.w);
    EXPECT_FLOAT_EQ(r.h, c.fitted.h);
    EXPECT_FALSE(checkController::gameObjectSelected);
  }
}

// For bonus 500 and flips 250 the total is 500 + 2500 + 1000 = 4000 and the credit is half, 2000.
// The half is rounded down: 1001 pays 500.
TEST(EditorTotals, BonusTextTenTimesTheFlipsAndAThousand) {
  struct Case {
    const char* bonus;
    int flips, total, credit;
  };
  for (const Case& c : {Case{"500", 250, 4000, 2000}, Case{"0", 0, 1000, 500},
                        Case{"1", 0, 1001, 500}, Case{"", 10, 1100, 550}}) {
    const Levelcomplete::Totals t = Levelcomplete::totals(c.bonus, c.flips);
    EXPECT_EQ(t.total, c.total) << c.bonus;
    EXPECT_EQ(t.credit, c.credit) << c.bonus;
  }
}

// The bonus text and the score have to be in place before the component is added, because its
// first frame reads them and pays out. With 100 already stored, the credit of 2000 leaves 2100.
TEST_F(EditorTest, TheScreenShowsTheTotalAndPaysHalfIntoCash) {
  pf::store::set_int(gameEnum::Earnedcash, 100);
  load("LevelEditor");
  text("Timebonus")->text = "500";
  Motorcycle_Controller::score = 250;
  SceneObject::find("Levelcompleteobj")->add<Levelcomplete>();  // as the ride's end does
  frames(1);
  EXPECT_EQ(text("Totallevelscore")->text, "4000");
  EXPECT_EQ(pf::store::get_int(gameEnum::Earnedcash), 2100);
  EXPECT_EQ(text("Cash")->text, "2100");
  EXPECT_EQ(screen()->total(), 4000);
}

TEST_F(EditorTest, TheRideEndBringsTheScreenUpWithTheCirclingCamera) {
  load("LevelEditor");
  // Checked before the ride ends, so that the controls are known to be on during the ride.
  EXPECT_TRUE(texture("Accel")->enabled());
  finish_ride();
  EXPECT_FALSE(SceneObject::find("Camera")->get<pf::Camera>()->enabled());
  EXPECT_TRUE(SceneObject::find("Completecamera")->get<pf::Camera>()->enabled());
  // Enabling a camera isn't enough: the main camera lookup has to give the circling one too, now
  // that the ride's camera is off.
  EXPECT_EQ(pf::Camera::main(), SceneObject::find("Completecamera")->get<pf::Camera>());
  EXPECT_TRUE(SceneObject::find("Completecamera")->get<Loopmove>()->enabled());
  EXPECT_TRUE(texture("Next")->enabled());
  EXPECT_EQ(texture("Fb")->texture->name(), "Publish");
  EXPECT_EQ(text("lvlcode")->text, "");
  // The newline in front pins the match to a whole report line, with the total on the line right
  // after it.
  EXPECT_NE(content::editor_report().find("\neditor test ride: complete\ntotal: "),
            std::string::npos);
}

// The box starts accepted, so the first tap withdraws the consent and the publish button must then
// do nothing. The second tap gives it back, and only then does a tap on Fb save the level.
TEST_F(EditorTest, TheAcceptBoxGatesOnePublish) {
  load("LevelEditor");
  finish_ride();
  // Read after the screen has paid its credit, so that the last check shows publishing adds
  // nothing to it.
  const int cash = pf::store::get_int(gameEnum::Earnedcash);
  tap(at("Selectbutton"));
  EXPECT_EQ(texture("Selectbutton")->texture->name(), "Deselect");
  EXPECT_FALSE(screen()->terms_accepted());
  tap(at("Fb"));
  EXPECT_FALSE(screen()->saved_to_server());
  tap(at("Selectbutton"));
  EXPECT_EQ(texture("Selectbutton")->texture->name(), "Select");
  EXPECT_TRUE(screen()->terms_accepted());
  tap(at("Fb"));
  EXPECT_TRUE(screen()->saved_to_server());
  EXPECT_EQ(Levelcomplete::Publishcount, 1);
  // The tap really lands on the button, so it is the saved state that keeps the count at 1, not a
  // miss.
  tap(at("Fb"));  // still in place: its slide waits 0.3 s
  EXPECT_EQ(Levelcomplete::Publishcount, 1);
  // Long enough for the slides to finish: Createnew comes into place and Fb leaves to the left.
  run_more(2.5);
  EXPECT_NEAR(SceneObject::find("Createnew")->transform().position().y, 0.01f, 1e-3);
  EXPECT_LT(SceneObject::find("Fb")->transform().position().x, -1);
  EXPECT_EQ(text("lvlcode")->text, "");
  EXPECT_EQ(pf::store::get_int(gameEnum::Earnedcash), cash);
}

// The cameras, flags and positions change during the call itself, while the component is only
// removed when the frame ends. Code that runs later in the same frame can still reach the screen.
TEST_F(EditorTest, BackToTheEditorSwitchesCamerasAndRemovesTheScreenAtTheFrameEnd) {
  load("LevelEditor");
  finish_ride();
  Ref<Levelcomplete> shown = screen();
  // Called directly and not by a tap, so that no frame passes before the checks that follow.
  shown->Leveleditretry();
  EXPECT_TRUE(shown);  // until the end of the frame
  EXPECT_FALSE(BodyTriggerCs::EditorlevelComplete);
  EXPECT_TRUE(SceneObject::find("Camera")->get<pf::Camera>()->enabled());
  EXPECT_FALSE(SceneObject::find("Completecamera")->get<pf::Camera>()->enabled());
  EXPECT_FALSE(SceneObject::find("Completecamera")->get<Loopmove>()->enabled());
  EXPECT_EQ(SceneObject::find("Levelcompleteobj")->transform().position(), (pf::Vec3{-1.5f, 0, 0}));
  EXPECT_EQ(SceneObject::find("Levelcompletesetup")->transform().position(),
            (pf::Vec3{-1000, 0, 0}));
  EXPECT_TRUE(texture("Testridebanner")->enabled());
  EXPECT_FALSE(texture("Next")->enabled());
  frames(1);
  // The reference turns null once its component is destroyed, which is how the removal is seen
  // here.
  EXPECT_FALSE(shown);
  run_more(0.2);  // the editor starts a new test ride
  EXPECT_FALSE(BodyTriggerCs::Islevelcompleted);
  EXPECT_TRUE(texture("Accel")->enabled());
}

// The screen's textures are fitted once per screen object: a screen shown again after Replay
// keeps its size, and a new scene's screen is fitted even when the last one left by Next.
TEST_F(EditorTest, EachScreenIsFittedOncePerShowing) {
  // 230 design pixels come to 115. A second fitting would give 57.5, and a missed one would leave
  // 230.
  const float next_w = 230 * k_half;
  load("LevelEditor");
  finish_ride();
  EXPECT_FLOAT_EQ(texture("Next")->inset.w, next_w);
  // This time the editor keeps its scene, and shows the result again on the same screen.
  SceneObject::find("EditorTestRide")->set_active(false);
  // Replay removes the component but leaves its object and the textures in the scene, already at
  // their fitted size.
  tap(at("Replay"));
  ASSERT_FALSE(screen());
  Ref<SceneObject> same = SceneObject::find("Levelcompleteobj");
  same->transform().set_position({0, 0, 0});
  // This is a new component on the old object, so a record of the fitting kept in the component
  // alone would be lost and the textures would shrink again.
  same->add<Levelcomplete>();
  frames(2);
  EXPECT_FLOAT_EQ(texture("Next")->inset.w, next_w);
  tap(at("Next"));
  ASSERT_FALSE(screen());
  // The reload brings new textures at design size, so the fitting has to run again although the
  // last screen was left through Next and not through Replay.
  load("LevelEditor");  // a new test ride in a fresh scene
  finish_ride();
  EXPECT_FLOAT_EQ(texture("Next")->inset.w, next_w);
  EXPECT_FLOAT_EQ(texture("Confirmbox")->inset.w, 560 * k_half);
}

TEST_F(EditorTest, HomeAndCreatenewGoToTheMenu) {
  for (const char* button : {"Home", "Createnew"}) {
    SCOPED_TRACE(button);
    load("LevelEditor");
    finish_ride();
    // Createnew only slides into reach after a publish, so this path publishes first and waits for
    // the slide; Home can be tapped at once.
    if (std::string_view(button) == "Createnew") {
      tap(at("Fb"));
      run_more(2.5);
    }
    tap(at(button));
    // The extra frame lets the scene change asked for by the tap take effect before the active
    // scene is read.
    frames(1);
    EXPECT_EQ(pf::scene::active().name, "Menu");
    EXPECT_EQ(Levelcomplete::i, 0);
  }
}

// Checksound plays a clip once and Checksoundloop repeats it. Both use the one audio source, so
// each call has to set the loop flag as well as the clip.
TEST_F(EditorTest, EditorSoundsPlayOnceOrLoop) {
  load("LevelEditor");
  Ref<SceneObject> o = SceneObject::find("Editorsound");
  auto& sound = *o->get<Leveleditorsound>();
  auto& source = *o->get<pf::AudioSource>();
  sound.Checksound(1);
  EXPECT_EQ(source.clip, sound.Sounds[1]);
  EXPECT_TRUE(source.is_playing());
  EXPECT_FALSE(source.loop);
  // Longer than the clip, so a sound played once has ended by itself.
  run_more(0.6);
  EXPECT_FALSE(source.is_playing());
  sound.Checksoundloop(0);
  EXPECT_EQ(source.clip, sound.Sounds[0]);
  EXPECT_TRUE(source.loop);
  // An index past the end of Sounds must leave the clip as it was and not read outside the list.
  sound.Checksoundloop(7);  // no such clip: the source keeps its own
  EXPECT_EQ(source.clip, sound.Sounds[0]);
  // A looping clip never ends by itself, so this call is what silences it.
  sound.Stopsound();
  EXPECT_FALSE(source.is_playing());
}

}  // namespace
}  // namespace trial_test
