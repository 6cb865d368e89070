// The menu scene's pages: menu start, every hand-over between pages with its delay, the level
// list's locks and scroll position, starting a level and the two sound switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/start/service_object.hpp"
#include "menus/loading.hpp"
#include "menus/menupage.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/settingspage.hpp"
#include "menus/upgradepage.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/render/animator.hpp"
#include "platform/storage/store.hpp"
#include "ride/game_controller.hpp"
#include "services/ad_manager.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

// These values are static and survive the engine, so a fresh world needs them put back by hand.
// Later checks count on them, such as the selected level 3 that a refused tap must leave
// unchanged.
void reset_menu_statics() {
  LoadingPage::ShowUpgrade = true;
  LoadingPage::Levelname.clear();
  Menupage::IsFromChallengespage = false;
  Menupage::IsFromDayNightmodepage = false;
  Menupage::IsMultiplayer = false;
  Missionselectionpage::Levelselectedbyuser = 3;
  Settingspage::IsMute = false;
  Upgradepage::IsMute = false;
}

// An object with a page's animator; the page component is added by the caller.
pf::Animator& page_object(const char* name, Ref<SceneObject>& out) {
  // Hands the object back through the parameter and returns its animator, so the caller can wire
  // the animator into the page it adds next.
  out = SceneObject::create(name);
  return out->add<pf::Animator>();
}

// Loops by default because it is meant for the music; the click sound turns that off.
pf::AudioSource& sound(const char* name, const Ref<pf::AudioClip>& clip) {
  auto& s = SceneObject::create(name)->add<pf::AudioSource>();
  s.clip = clip;
  s.loop = true;
  return s;
}

// Looks at the whole history since it was last cleared, not at the animator's present state, so a
// test has to clear it before the action it checks.
bool has_trigger(const pf::Animator& anim, const char* trigger) {
  const auto& h = anim.trigger_history();
  return std::find(h.begin(), h.end(), trigger) != h.end();
}

// The four pages as the menu scene builds them, main menu first, with 20 level buttons. A test
// may start over in a fresh world (fresh engine and store) for each of its cases.
class MenuScene : public ::testing::Test {
 protected:
  // Declared before the engine, so it is destroyed after it and the directory outlasts the engine
  // that was given its path.
  std::unique_ptr<pf::test::TempDir> data;
  std::unique_ptr<pf::Engine> engine;
  Ref<pf::AudioClip> clip;
  Ref<SceneObject> menu_obj, bike_obj, levels_obj, settings_obj, fade, bike_cam, bike_stand,
      settings_cam, loader_obj;
  // Plain pointers that own nothing. They are set by build() and hold only while that world and
  // its menu scene exist; the handles above are what a test can still ask after a load.
  Menupage* menu = nullptr;
  Upgradepage* bike = nullptr;
  Missionselectionpage* levels = nullptr;
  Settingspage* settings = nullptr;
  pf::Animator *menu_anim = nullptr, *bike_anim = nullptr, *levels_anim = nullptr,
               *settings_anim = nullptr;
  pf::AudioSource *menu_music = nullptr, *selection_music = nullptr;
  std::vector<Ref<SceneObject>> locks;
  pf::UiScrollBar* scroll = nullptr;
  AdManager* ads = nullptr;

  MenuScene() { fresh_world(); }

  void fresh_world() {
    // The old engine has to go first. The next line replaces the directory it was given, and
    // make_unique builds the new engine before the assignment would drop the old one, so without
    // this line two engines would exist at once.
    engine.reset();
    data = std::make_unique<pf::test::TempDir>();
    engine = std::make_unique<pf::Engine>(
        pf::EngineConfig{pf::test::with_refused_settings(data->path()), 1, 60});
    reset_menu_statics();
    // Any real position will do: menu start has to replace it with k_no_savepoint, which could not
    // be seen if it began that way.
    GameController::savepoint = pf::Vec3{4, 5, 6};
    pf::scene::add("THEME3", [] {});
    pf::scene::add("theme new_001", [] {});
    clip = pf::audio::add_clip(std::make_unique<pf::AudioClip>("tune", 30.0f));
    // build() appends to this list, so handles from the last world would shift the indices that
    // the tests use as level numbers.
    locks.clear();
  }
  void run_for(double seconds) { engine->run_for(seconds); }
  // Steps until an absolute time, whatever the earlier runs have used up. The small tolerance
  // keeps rounding in the summed frame times from adding one frame too many.
  void run_until(double t) {
    while (pf::time::now() + 1e-9 < t) engine->step_frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step_frame();
  }

  // Builds the scene without running a frame, so a test can set the start flag first.
  void build() {
    // Built ahead of the pages, since they report to the ad manager when they open.
    ads = content::build_service_object({.menu_load = false}).ads;
    fade = SceneObject::create("Fade");
    fade->set_active(false);
    bike_cam = SceneObject::create("BikeCamera");
    bike_stand = SceneObject::create("BikeStand");
    settings_cam = SceneObject::create("SceneCamera");
    // Left switched on here, as menu start is expected to switch it off.
    loader_obj = SceneObject::create("Loading");
    loader_obj->add<LoadingPage>();
    menu_music = &sound("MenuMusic", clip);
    selection_music = &sound("SelectionMusic", clip);
    // The name matters: clicks() finds its records by "Click".
    auto& click = sound("Click", clip);
    click.loop = false;

    menu_anim = &page_object("MainMenu", menu_obj);
    menu = &menu_obj->add<Menupage>();
    menu->Setanim = menu_anim;
    menu->Fadeobj = fade;
    menu->AudiosourceMenu = menu_music;
    menu->Selectionaudiosource = selection_music;
    // Given to the main menu alone. The other pages click through it as well, which is why one
    // count covers the whole scene.
    menu->Butttonsound = &click;
    menu->Loadingset = loader_obj;

    bike_anim = &page_object("BikePage", bike_obj);
    bike = &bike_obj->add<Upgradepage>();
    bike->Setanim = bike_anim;
    bike->Upgradecam = bike_cam;
    bike->Bikeanim = bike_stand;

    levels_anim = &page_object("LevelSelection", levels_obj);
    levels = &levels_obj->add<Missionselectionpage>();
    levels->Setanim = levels_anim;
    levels->Loadinset = loader_obj;
    scroll = &SceneObject::create("Scroll", &levels_obj->transform())->add<pf::UiScrollBar>();
    levels->_scrollrectref = scroll;
    // Level numbers start at 1 and list indices at 0, so level 5 is Alllevels[4]. The buttons and
    // the locks are appended in the same pass, which keeps both lists in step: one index names a
    // button and its lock.
    for (int i = 0; i < 20; ++i) {
      Ref<SceneObject> b =
          SceneObject::create("LEVEL" + std::to_string(i + 1), &levels_obj->transform());
      auto& button = b->add<pf::UiButton>();
      auto& number = b->add<ClickLevelNumber>();
      number.LevelNumber = i + 1;
      number.Currentbutton = &button;
      number.Missionselectionpageref = levels;
      levels->Alllevels.emplace_back(&button);
      locks.push_back(SceneObject::create("Lock", &b->transform()));
      levels->Alllevels_LockList.push_back(locks.back());
    }

    settings_anim = &page_object("Settings", settings_obj);
    settings = &settings_obj->add<Settingspage>();
    settings->Setanim = settings_anim;
    settings->Cameraobj = settings_cam;
  }

  // The flag has to be set before the first frame, because that is when the main menu starts and
  // picks the page to open.
  void start(bool show_upgrade = true) {
    LoadingPage::ShowUpgrade = show_upgrade;
    build();
    frames(1);
  }

  // Reads the four animator pointers, so the scene must have been built.
  void clear_records() {
    for (pf::Animator* a : {menu_anim, bike_anim, levels_anim, settings_anim})
      a->clear_trigger_history();
    pf::audio::clear_history();
  }

  // Counts play records since the history was last cleared. Music is left out by its source name,
  // and other kinds of record for the click are left out by the kind.
  static int clicks() {
    return static_cast<int>(std::count_if(
        pf::audio::history().begin(), pf::audio::history().end(),
        [](auto& r) { return r.source == "Click" && r.kind == pf::AudioRecord::Kind::Play; }));
  }
  // Levels 1..n unlocked.
  static void unlock(int n) { pf::store::set_int(Upgradepage::Totallevelsunlocked, n); }
};

// None stands for an operation that brings no page up.
enum class Page { Menu, Bike, Levels, Settings, None };
enum class Leaves { Stays, Closes, Vanishes };  // Closes: "Setout", fade, off 1 s later

struct Transition {
  const char* name;
  Page from;
  std::function<void()> op;
  Page target;  // whose up operation runs after `delay`
  float delay;
  Leaves leaves;
  int clicks;
  // Whether a level was started from the level list. It decides where the bike page's back button
  // leads: to the levels if true, nowhere if false.
  bool from_challenges = false;
};

TEST_F(MenuScene, TransitionsHandOverWithTheirDelays) {
  // The table is filled before start() has set the page pointers. That works because the lambdas
  // reach them through the fixture and read them when called, not when written.
  const std::vector<Transition> cases = {
      {"menu to levels", Page::Menu, [&] { menu->ShowChallengespage(); }, Page::Levels, 0.5f,
       Leaves::Closes, 1},
      {"menu to bike", Page::Menu, [&] { menu->ShowUpgradenow(); }, Page::Bike, 0.5f,
       Leaves::Closes, 0},
      {"menu to settings", Page::Menu, [&] { menu->ShowSettingsnow(); }, Page::Settings, 0,
       Leaves::Stays, 1},
      {"bike to menu", Page::Bike, [&] { bike->ShowMenunow(); }, Page::Menu, 0.5f, Leaves::Closes,
       1},
      {"bike play", Page::Bike, [&] { bike->Playbuttonclicked(); }, Page::Levels, 0.15f,
       Leaves::Vanishes, 1},
      {"bike back after a level", Page::Bike, [&] { bike->Backbuttonclicked(); }, Page::Levels,
       0.5f, Leaves::Closes, 1, true},
      {"bike back before any level", Page::Bike, [&] { bike->Backbuttonclicked(); }, Page::None, 0,
       Leaves::Stays, 1},
      {"bike to settings", Page::Bike, [&] { bike->Showsettingspage(); }, Page::Settings, 0.05f,
       Leaves::Stays, 0},
      {"levels to bike", Page::Levels, [&] { levels->ShowUpgradepage(); }, Page::Bike, 0.5f,
       Leaves::Closes, 1},
      {"levels to menu", Page::Levels, [&] { levels->ShowMenunow(); }, Page::Menu, 0.5f,
       Leaves::Closes, 1},
      {"levels mode button", Page::Levels, [&] { levels->Showmodenow(); }, Page::Menu, 0.5f,
       Leaves::Closes, 1},
      {"settings down", Page::Settings, [&] { settings->SettingsDown(); }, Page::None, 0,
       Leaves::Closes, 1},
      {"settings home", Page::Settings, [&] { settings->ShowMenunow(); }, Page::None, 0,
       Leaves::Closes, 1},
  };
  start();
  // None falls into the default branch with Settings, so the loop tests for None before it asks
  // for a target's animator.
  auto anim_of = [&](Page p) {
    switch (p) {
      case Page::Menu:
        return menu_anim;
      case Page::Bike:
        return bike_anim;
      case Page::Levels:
        return levels_anim;
      default:
        return settings_anim;
    }
  };
  auto up = [&](Page p) {
    switch (p) {
      case Page::Menu:
        menu->Menupageup();
        break;
      case Page::Bike:
        bike->Upgradeup();
        break;
      case Page::Levels:
        levels->Missionselectionup();
        break;
      default:
        settings->Settingsup();
        break;
    }
  };
  for (const Transition& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one world, so what the last row left showing is put away before the next page
    // comes up.
    for (auto& o : {menu_obj, bike_obj, levels_obj, settings_obj}) o->set_active(false);
    fade->set_active(false);
    settings_cam->set_active(true);
    up(c.from);
    // Set after the page is up, so the operation sees the row's value whatever opening the page
    // did. The records are cleared here for the same reason: opening fires "Setin" itself, and the
    // checks should see just what the operation causes.
    Menupage::IsFromChallengespage = c.from_challenges;
    clear_records();
    pf::Animator* from_anim = anim_of(c.from);
    SceneObject& from_obj = from_anim->object();

    // Taken before the operation, so the closing times below count from the press and not from the
    // end of the hand-over.
    const double t0 = pf::time::now();
    c.op();
    // No frame has run yet, so these checks cover what the operation does inside the call: the
    // click, the "Setout" trigger, the fade and, for a page that vanishes, switching it off.
    EXPECT_EQ(clicks(), c.clicks);
    EXPECT_EQ(has_trigger(*from_anim, "Setout"), c.leaves == Leaves::Closes);
    EXPECT_EQ(fade->active_self(), c.leaves == Leaves::Closes);
    EXPECT_EQ(from_obj.active_self(), c.leaves != Leaves::Vanishes);
    if (c.from == Page::Settings) {
      // After either way out of the settings the camera is on at once, without waiting for the
      // closing animation.
      EXPECT_TRUE(settings_cam->active_self());
    }

    if (c.target != Page::None) {
      pf::Animator* to = anim_of(c.target);
      // Looks halfway through the delay and again 0.05 s after it. For 0.5 s that is at 0.25 s and
      // 0.55 s. With a delay of 0 the first look still expects nothing, so the page does not come
      // up inside the call itself.
      run_for(c.delay * 0.5);
      EXPECT_FALSE(has_trigger(*to, "Setin")) << "up before its delay";
      run_for(c.delay * 0.5 + 0.05);
      EXPECT_TRUE(has_trigger(*to, "Setin"));
      EXPECT_TRUE(to->object().active_self());
      // Settings opens over another page and is left out of the music check. For the others both
      // tracks are checked by their mute flags: the main menu has its own, the bike and level
      // pages share the selection music.
      if (c.target != Page::Settings) {
        const bool selection = c.target != Page::Menu;
        EXPECT_EQ(selection_music->mute, !selection);
        EXPECT_EQ(menu_music->mute, selection);
      }
    }
    // A closing page stays for its one-second animation, then goes.
    run_until(t0 + 0.95);
    EXPECT_EQ(from_obj.active_self(), c.leaves != Leaves::Vanishes);
    run_until(t0 + 1.1);
    EXPECT_EQ(from_obj.active_self(), c.leaves == Leaves::Stays);
    // More than a second has passed by now, longer than the longest delay in the table, so a late
    // opening would have shown up.
    if (c.target == Page::None) {
      for (pf::Animator* a : {menu_anim, bike_anim, levels_anim, settings_anim})
        EXPECT_FALSE(has_trigger(*a, "Setin"));
    }
  }
}

TEST_F(MenuScene, MenuStartOpensThePageTheLoadAskedFor) {
  struct Case {
    bool show_upgrade;
    bool bike_up;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.show_upgrade);
    // Menu start runs once for a scene, so each value of the flag needs a world of its own.
    fresh_world();
    start(c.show_upgrade);

    EXPECT_TRUE(pf::store::has_key(Upgradepage::Bikesunlocked));
    EXPECT_EQ(GameController::savepoint, GameController::k_no_savepoint);
    EXPECT_FALSE(loader_obj->active_self());
    // Both tracks play from the start and one is muted, so a change of page switches the sound
    // without starting a track.
    EXPECT_TRUE(menu_music->is_playing());
    EXPECT_TRUE(selection_music->is_playing());
    EXPECT_TRUE(menu_music->mute);
    EXPECT_FALSE(selection_music->mute);
    EXPECT_EQ(clicks(), 1);  // the bike page's sound button refresh

    EXPECT_EQ(bike_obj->active_self(), c.bike_up);
    EXPECT_EQ(has_trigger(*bike_anim, "Setin"), c.bike_up);
    // The bike's camera and stand go with the bike page and are off when the level list opens
    // instead.
    EXPECT_EQ(bike_cam->active_self(), c.bike_up);
    EXPECT_EQ(bike_stand->active_self(), c.bike_up);
    EXPECT_EQ(levels_obj->active_self(), !c.bike_up);
    EXPECT_EQ(has_trigger(*levels_anim, "Setin"), !c.bike_up);
    EXPECT_FALSE(settings_obj->active_self());
    EXPECT_EQ(ads->CurrentPageType, c.bike_up ? PageType::Upgrade : PageType::LvlSelection);
    EXPECT_EQ(ads->CurrentLvlNo, 3);
    const auto& events = engine->system<pf::Analytics>().recorded();
    ASSERT_FALSE(events.empty());
    // Looks at the last event only, so others may come before it.
    EXPECT_EQ(events.back().name, c.bike_up ? "Upgrade" : "LvlSelection");
  }
}

TEST_F(MenuScene, LevelSelectionHidesUnlockedLocksAndScrollsToTheNewest) {
  struct Case {
    int unlocked;
    float scroll;
  };
  // The scroll value drops by 1/36 for each five levels unlocked, using whole division: 9 / 5 is 1
  // and gives 1 - 1/36, 20 / 5 is 4 and gives 1 - 4/36. Below 5 the quotient is 0 and the value is
  // 0.99, not 1.
  const Case cases[] = {{1, 0.99f},         {4, 0.99f},          {5, 1 - 1 / 36.0f},
                        {9, 1 - 1 / 36.0f}, {10, 1 - 2 / 36.0f}, {20, 1 - 4 / 36.0f}};
  start();
  Upgradepage::Addcash(1234);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    // Shows the locks again, so the row checks what this opening hides and not what an earlier one
    // left hidden.
    for (auto& lock : locks) lock->set_active(true);
    unlock(c.unlocked);
    levels->Missionselectionup();
    // Index i belongs to level i + 1. With 5 unlocked, indices 0 to 4 lose their lock and index 5,
    // level 6, keeps it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(locks[i]->active_self(), i >= c.unlocked) << i;
    EXPECT_FLOAT_EQ(scroll->value(), c.scroll);
  }
  // Wired up only now, so the openings above also show that the page works without a coin label.
  Ref<SceneObject> label = SceneObject::create("Coins");
  levels->Totalcoinstxt = &label->add<pf::UiText>();
  levels->Missionselectionup();
  EXPECT_EQ(levels->Totalcoinstxt->text, "1234");
}

TEST_F(MenuScene, DamagedUnlockedCountReadsAsMissingAndTheMenuRepairsIt) {
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"a text", [] { pf::store::set_string(Upgradepage::Totallevelsunlocked, "many"); }},
      {"negative", [] { unlock(-3); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    fresh_world();
    // Written before the scene starts, because menu start is the step that has to notice the bad
    // value and store 1 in its place.
    damage();
    // Must exist before start(), or the warning would be logged with nobody listening.
    pf::test::LogTap log;
    start(false);  // the main page writes the missing defaults, then the level selection is up
    EXPECT_FALSE(locks[0]->active_self());
    EXPECT_TRUE(locks[1]->active_self());
    EXPECT_TRUE(pf::store::has_int(Upgradepage::Totallevelsunlocked));
    EXPECT_EQ(pf::store::get_int(Upgradepage::Totallevelsunlocked), 1);
    EXPECT_GE(log.count_at_least(pf::log::Level::Warning), 1);
    // The repaired count has to be good enough to play with: level 1 is open and loads its scene.
    ASSERT_TRUE(levels->Alllevels[0]->click());
    EXPECT_EQ(LoadingPage::Levelname, "THEME3");
  }
}

TEST_F(MenuScene, LevelButtonStartsOnlyAnUnlockedLevel) {
  struct Case {
    int tapped;
    const char* scene;  // nullptr: nothing loads
  };
  for (const Case c : {Case{6, nullptr}, Case{5, "THEME3"}, Case{4, "theme new_001"}}) {
    SCOPED_TRACE(c.tapped);
    fresh_world();
    start(false);  // the level selection is up, its buttons listen
    // Changed after the page opened with one level unlocked. Levels 4 and 5 can start only if the
    // tap reads the stored count again and does not rely on what the page saw when it opened.
    unlock(5);
    clear_records();

    // The button takes the tap in the locked row too, and the click is heard there; the refusal
    // comes after that.
    ASSERT_TRUE(levels->Alllevels[c.tapped - 1]->click());
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(Missionselectionpage::Levelselectedbyuser, c.scene ? c.tapped : 3);
    // Starting a level sets the flag that later lets the bike page's back button return to the
    // level list.
    EXPECT_EQ(Menupage::IsFromChallengespage, c.scene != nullptr);
    EXPECT_EQ(loader_obj->active_self(), c.scene != nullptr);
    EXPECT_EQ(LoadingPage::Levelname, c.scene ? c.scene : "");
    // No scene is called "-", so the refused row runs all 30 frames and would catch a load that
    // came late.
    for (int i = 0; i < 30 && pf::scene::active().name != (c.scene ? c.scene : "-"); ++i)
      engine->step_frame();
    if (c.scene) {
      EXPECT_EQ(pf::scene::active().name, c.scene);
    } else {
      EXPECT_TRUE(levels_obj);  // the menu is still there
    }
  }
}

// The two pages keep separate mute flags but act on one master volume. After one page has muted
// the game, the other still shows its own flag, so faces and volume may disagree.
TEST_F(MenuScene, SoundSwitchesMuteThroughTheMasterVolumeEachWithItsOwnFaces) {
  start();
  struct Faces {
    Ref<SceneObject> on, off;
  };
  Faces settings_faces{SceneObject::create("SetOn"), SceneObject::create("SetOff")};
  Faces bike_faces{SceneObject::create("BikeOn"), SceneObject::create("BikeOff")};
  settings->Soundon = settings_faces.on;
  settings->Soundoff = settings_faces.off;
  bike->Soundon = bike_faces.on;
  bike->Soundoff = bike_faces.off;
  // "Soundon" is the face shown while sound is off.
  auto expect_faces = [](const Faces& f, bool muted) {
    EXPECT_EQ(f.on->active_self(), muted);
    EXPECT_EQ(f.off->active_self(), !muted);
  };
  clear_records();

  settings->Soundofffunc();
  EXPECT_EQ(pf::AudioListener::volume(), 0);
  expect_faces(settings_faces, true);
  bike->CheckSoundStatus();  // its own flag still says sound on
  expect_faces(bike_faces, false);
  settings->Soundonfunc();
  EXPECT_EQ(pf::AudioListener::volume(), 1);
  expect_faces(settings_faces, false);

  bike->Soundofffunc();
  EXPECT_EQ(pf::AudioListener::volume(), 0);
  expect_faces(bike_faces, true);
  settings->CheckSoundStatus();
  expect_faces(settings_faces, false);
  bike->Soundonfunc();
  EXPECT_EQ(pf::AudioListener::volume(), 1);
  expect_faces(bike_faces, false);
  // Four switches and two refreshes were called above, and the clicks add up to six: a refresh
  // sounds as well.
  EXPECT_EQ(clicks(), 6);
}

TEST_F(MenuScene, ButtonNumberingWalksEverySetWithOneCounter) {
  start();
  Ref<SceneObject> parent = SceneObject::create("Sets");
  std::vector<Ref<SceneObject>> children;
  for (int s = 0; s < 2; ++s) {
    Ref<SceneObject> set = SceneObject::create("set", &parent->transform());
    for (int k = 0; k < 3; ++k) {
      Ref<SceneObject> child = SceneObject::create("b", &set->transform());
      // The fourth child has no button. It still takes a number and a name but gets no place in
      // the list, which is what sets the two kinds of numbering apart below.
      if (!(s == 1 && k == 0)) child->add<pf::UiButton>();  // one child is no button
      SceneObject::create("label", &child->transform())->add<pf::UiText>();
      children.push_back(child);
    }
  }
  levels->Parenetobj = &parent->transform();
  levels->Numberlevelbuttons();  // not armed
  EXPECT_EQ(levels->Alllevels.size(), 20u);

  // The flag arms a single run: the call clears it again, and without it the call above left the
  // 20 buttons alone.
  levels->Checknow = true;
  levels->Numberlevelbuttons();
  EXPECT_FALSE(levels->Checknow);
  // The list is built anew, not added to: the 20 old entries are gone and the five children with a
  // button remain.
  ASSERT_EQ(levels->Alllevels.size(), 5u);
  for (int n = 1; n <= 6; ++n) {
    SceneObject& child = *children[n - 1];
    EXPECT_EQ(child.name(), "LEVEL" + std::to_string(n));
    EXPECT_EQ(child.transform().child(0).object().get<pf::UiText>()->text, std::to_string(n));
  }
  EXPECT_EQ(parent->transform().child(1).object().name(), "LEVELSET 2");
  // LEVEL4 is no button, so index 3 holds LEVEL5. Its name comes from the count of children, while
  // its LevelNumber follows its place in the list, 3 + 1 = 4.
  EXPECT_EQ(levels->Alllevels[3]->object().name(), "LEVEL5");
  EXPECT_EQ(levels->Alllevels[3]->object().get<ClickLevelNumber>()->LevelNumber, 4);
}

// These are the calls that may come when no main menu exists. They have to return quietly, without
// a crash and without a sound.
TEST(MenuPagesAlone, OutsideTheMenuSceneClicksAndOptionalTargetsDoNothing) {
  pf::test::TempDir dir;
  pf::Engine engine{pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60}};
  reset_menu_statics();
  auto& click = SceneObject::create("Click")->add<pf::AudioSource>();
  click.clip = pf::audio::add_clip(std::make_unique<pf::AudioClip>("tick", 0.1f));
  // The menu of an earlier scene, gone; its click sound is still there.
  Ref<SceneObject> old_menu = SceneObject::create("OldMenu");
  old_menu->add<Menupage>().Butttonsound = &click;
  engine.step_frame();
  // The frame after this completes the removal, so the calls below meet a menu that was there once
  // and not one that never existed.
  SceneObject::destroy(*old_menu);
  engine.step_frame();
  Menupage::Playbuttonsound();
  Menupage::Showfadeobj();
  Menupage::switch_music(true);

  // A bike page on its own: Play and Settings have no target and only leave or stay.
  Ref<SceneObject> page = SceneObject::create("BikePage");
  auto& bike = page->add<Upgradepage>();
  engine.step_frame();
  bike.Showsettingspage();
  bike.Playbuttonclicked();
  // Well past the 0.15 s after which Play would bring the level list up, so the page without a
  // target has had time to go wrong.
  engine.run_for(0.5);
  EXPECT_FALSE(page->active_self());
  // Covers the whole test: neither the static click nor the bike page's two buttons played
  // anything, although the click source is still alive.
  EXPECT_TRUE(pf::audio::history().empty());
}

}  // namespace
