// The reward pop-ups on the service object: coins added, gift box, welcome gift and watch to
// unlock, with rewarded videos from the simulated networks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/run.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/coins_added_pop_up.hpp"
#include "services/gift_box_pop_up.hpp"
#include "services/watch_to_unlock_pop_up.hpp"
#include "services/welcome_gift_page.hpp"
#include "tests/services/services_world.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

using services_test::ServicesWorld;

// A null reference or an object without a button gives false, as does a button that refuses the
// click, so a test fails on it instead of dereferencing null.
bool click(const pf::Ref<pf::SceneObject>& button) {
  return button && button->get<pf::UiButton>() && button->get<pf::UiButton>()->click();
}

// active_in_hierarchy also counts the parents: a page inside a switched-off pop-up isn't shown.
bool shown(const pf::Ref<pf::SceneObject>& o) {
  return o && o->active_in_hierarchy();
}

TEST(CoinsAddedPopUp, ClaimPaysTheAmountAndTheTitleFollowsTheReward) {
  ServicesWorld w;
  CoinsAddedPopUp& popup = *CoinsAddedPopUp::instance;
  EXPECT_FALSE(popup.object().active_self());
  popup.Open(300, RewardDescType::Gift);
  EXPECT_EQ(popup.Desc->text, "Congratulations! Claim your gift.");
  EXPECT_EQ(popup.RewardDesc->text, "300");
  popup.Open(300, RewardDescType::WelcomeGift);  // keeps the last title
  EXPECT_EQ(popup.Desc->text, "Congratulations! Claim your gift.");
  popup.Open(300, RewardDescType::Other);
  EXPECT_EQ(popup.Desc->text, "");
  w.run_for(3);  // the claim button has grown in
  ASSERT_TRUE(click(popup.ClaimBtn));
  // Three openings and one claim pay 300 once: opening alone pays nothing.
  EXPECT_EQ(Upgradepage::CheckCash(), 300);
  EXPECT_EQ(w.ads->ToastMsg->text, "300 coins added successfully");
  EXPECT_FALSE(popup.object().active_self());
}

TEST(CoinsAddedPopUp, TwiceTheAmountOnlyForAWatchedVideoThenClosesHalfASecondLater) {
  ServicesWorld w;
  w.videos_fill_at_once();
  CoinsAddedPopUp& popup = *CoinsAddedPopUp::instance;
  popup.Open(250, RewardDescType::WatchVideo);
  ASSERT_TRUE(click(popup.Claim2XBtn));
  // An unwatched video pays nothing and leaves the pop-up open with its button usable, so the same
  // offer can be tried again below.
  ASSERT_TRUE(w.finish_video(false));
  w.run_for(1);
  EXPECT_TRUE(popup.object().active_self());
  EXPECT_EQ(Upgradepage::CheckCash(), 0);

  ASSERT_TRUE(click(popup.Claim2XBtn));
  ASSERT_TRUE(w.finish_video(true));
  // Twice 250, paid as soon as the video ends and before the pop-up closes.
  EXPECT_EQ(Upgradepage::CheckCash(), 500);
  EXPECT_EQ(w.ads->ToastMsg->text, "500 coins added successfully");
  w.run_for(0.4);
  EXPECT_TRUE(popup.object().active_self());
  w.run_for(0.2);
  EXPECT_FALSE(popup.object().active_self());
}

TEST(GiftBoxPopUp, AWatchedVideoOffersADrawnGiftThatPaysOnlyWhenClaimed) {
  ServicesWorld w;
  w.videos_fill_at_once();
  w.ads->GiftBoxCoinsList = {150, 250, 350};
  const std::set<int> amounts{150, 250, 350};
  GiftBoxPopUp& box = *GiftBoxPopUp::instance;
  CoinsAddedPopUp& coins = *CoinsAddedPopUp::instance;
  for (int round = 0; round < 6; ++round) {
    box.Open();
    ASSERT_TRUE(click(box.ContinueBtn));
    ASSERT_TRUE(w.finish_video(true));
    EXPECT_FALSE(box.object().active_self());
    ASSERT_TRUE(coins.object().active_self());
    EXPECT_TRUE(amounts.contains(coins.gotCoins)) << coins.gotCoins;
    EXPECT_EQ(coins.Desc->text, "Congratulations! Claim your gift.");
    // Closing without a claim must pay nothing. Were it to pay, six rounds would leave at least
    // 900 coins instead of the 0 expected below.
    coins.Close();
  }
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
}

TEST(GiftBoxPopUp, NoAmountsMeansNoGiftAndAnUnwatchedVideoLeavesTheBox) {
  ServicesWorld w;
  w.videos_fill_at_once();
  GiftBoxPopUp& box = *GiftBoxPopUp::instance;
  box.Open();
  ASSERT_TRUE(click(box.ContinueBtn));
  ASSERT_TRUE(w.finish_video(false));
  EXPECT_TRUE(box.object().active_self());
  ASSERT_TRUE(click(box.ContinueBtn));
  ASSERT_TRUE(w.finish_video(true));  // the list is empty
  // With no amount to draw the box closes but the coins pop-up stays shut, so the player isn't
  // offered a gift of 0.
  EXPECT_FALSE(box.object().active_self());
  EXPECT_FALSE(CoinsAddedPopUp::instance->object().active_self());
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
}

TEST(WelcomeGiftPage, PaysOnceAndStartsTheMenuLoad) {
  ServicesWorld w;
  w.ads->WelcomeGiftReward = 400;
  w.ads->IsMenuLoaded = false;  // as at a start-up, before the menu load
  WelcomeGiftPage& page = *WelcomeGiftPage::instance;
  page.Open();
  ASSERT_TRUE(page.ClaimBtn->click());
  // The second click is refused, which keeps a double tap from paying 800.
  EXPECT_FALSE(page.ClaimBtn->click());
  EXPECT_EQ(Upgradepage::CheckCash(), 400);
  EXPECT_FALSE(page.object().active_self());
  // The claim starts the 4 s wait for the menu: 3.9 s stay short of it and 0.2 s more pass it.
  w.run_for(3.9);
  EXPECT_FALSE(w.ads->IsMenuLoaded);
  w.run_for(0.2);
  EXPECT_TRUE(w.ads->IsMenuLoaded);
}

// The real start scene on a fresh store: the welcome gift is up over the title screen, its
// claim (a tap on the button) pays once, and the menu loads once, at its 4 s; the next launch
// shows no gift.
TEST(WelcomeGiftPage, TheFirstLaunchOffersItOnceAndTheMenuLoadsOnce) {
  // One folder serves both launches, so the second finds the first one's claim in the store.
  pf::test::TempDir dir;
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
    std::string error;
    auto tap = pf::InputScript::parse("0.5 click ClaimBtn\n", &error);
    ASSERT_TRUE(tap) << error;
    content::RunOptions run;
    run.script = *tap;
    ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
    int menu_loads = 0;
    // The handler holds a reference to menu_loads, a local of this round, so it is unsubscribed
    // before the round ends.
    const int sub = pf::scene::loaded().subscribe(
        [&](const pf::SceneInfo& scene) { menu_loads += scene.name == "Menu"; });
    // The run stops at 0.4 s, before the scripted tap at 0.5 s; 0.3 s more go past it. In the
    // second launch the 500 coins come from the store, since no gift is up for the tap to claim.
    engine.run_for(0.4);
    ASSERT_TRUE(WelcomeGiftPage::instance);
    EXPECT_EQ(WelcomeGiftPage::instance->object().active_self(), launch == 1);
    engine.run_for(0.3);
    EXPECT_FALSE(WelcomeGiftPage::instance->object().active_self());
    EXPECT_EQ(Upgradepage::CheckCash(), 500);
    // This brings the clock to 3.9 s, just before the menu load; 6 s more would reveal a second
    // one.
    engine.run_for(3.2);
    EXPECT_EQ(menu_loads, 0);
    engine.run_for(6);
    EXPECT_EQ(menu_loads, 1);
    EXPECT_EQ(Upgradepage::CheckCash(), 500);
    pf::scene::loaded().unsubscribe(sub);
  }
}

// Over the title screen the welcome panel is solid: the big title art behind it does not show
// through the panel's empty band between its text and its button.
TEST(WelcomeGiftPage, ItsPanelHidesTheTitleScreenBehindIt) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
  engine.system<pf::Input>().set_screen_size(640, 360);
  std::string error;
  ASSERT_TRUE(content::start_run(engine, content::RunOptions{}, &error)) << error;
  engine.run_for(1);
  ASSERT_TRUE(WelcomeGiftPage::instance && WelcomeGiftPage::instance->object().active_self());
  pf::Canvas canvas(640, 360);
  engine.system<pf::FrameDrawer>().draw_frame(canvas);
  // The leftmost point gives the panel's colour, and every fourth pixel up to x 496 along the same
  // row must equal it exactly; art showing through would vary it.
  const pf::Rgba8 panel = canvas.pixel(140, 155);
  for (int x = 140; x < 500; x += 4) EXPECT_EQ(canvas.pixel(x, 155), panel) << "x " << x;
}

// A save from before the welcome gift existed (launches counted, coins earned) gets no gift on
// its next launch through the real start scene: it is marked claimed and keeps its coins.
TEST(WelcomeGiftPage, ASaveWithLaunchesCountedIsNotOfferedIt) {
  pf::test::TempDir dir;
  {
    pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
    pf::store::set_int("SessionCount", 3);
    Upgradepage::Initializedata();
    // Adding the difference makes the balance 700 whatever Initializedata() starts it with.
    Upgradepage::Addcash(700 - Upgradepage::CheckCash());
  }
  pf::test::LogTap log;
  pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(dir.path()), 1, 60});
  std::string error;
  ASSERT_TRUE(content::start_run(engine, {}, &error)) << error;
  engine.run_for(1);
  ASSERT_TRUE(WelcomeGiftPage::instance);
  EXPECT_FALSE(WelcomeGiftPage::instance->object().active_self());
  EXPECT_FALSE(log.contains("pop-up: welcome gift"));
  EXPECT_EQ(Upgradepage::CheckCash(), 700);
  // The default is "false", so a key that was never written fails here too.
  EXPECT_EQ(pf::store::get_string("IsGotWelcomeGift", "false"), "true");
  EXPECT_EQ(pf::store::get_int("SessionCount", 0), 4);
}

struct UnlockWorld : ServicesWorld {
  // The base class is built first, so the pop-up's instance exists when this reference is bound.
  WatchToUnlockPopUp& popup = *WatchToUnlockPopUp::instance;
  UnlockWorld() {
    Upgradepage::Initializedata();
    Upgradepage::OfferedBikes = 8;
    popup.UnlockUpgradeIndexs = {1, 2, 3, 4, 5};
  }
  // OfferedBikes is static and outlives the world, so it is put back to 1 for the tests that
  // follow.
  ~UnlockWorld() { Upgradepage::OfferedBikes = 1; }
};

TEST(WatchToUnlockPopUp, TheSearchStartsAtTheStoredPositionAndSkipsWhatIsUnlocked) {
  struct Case {
    const char* name;
    int stored;
    std::vector<int> unlocked_here, bought;  // bike ids
    int position, stored_after;
  };
  // Positions count from 0 and bike ids from 1, so position p holds bike p + 1. From position 3
  // with bikes 4 and 5 unlocked, the search passes 3 and 4 and wraps to 0. The store changes only
  // when the search steps past an unlocked bike: a stored 9 or -4 gives position 0 but stays as it
  // is.
  const Case cases[] = {
      {"the stored position is locked", 2, {}, {}, 2, 2},
      {"past the end starts at 0", 9, {}, {}, 0, 9},
      {"negative starts at 0", -4, {}, {}, 0, -4},
      {"unlocked here, the next two locked", 1, {2}, {}, 2, 2},
      {"bought on the bike page counts as unlocked", 0, {1}, {2}, 2, 2},
      {"wraps round to the front", 3, {4, 5}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnlockWorld w;
    pf::store::set_int("CurrentUpgradeIndex", c.stored);
    // An unlock can come from two places, the pop-up's own key and a purchase on the bike page,
    // and the search has to respect both.
    for (int id : c.unlocked_here) pf::store::set_int(WatchToUnlockPopUp::UnlockKey(id), 1);
    for (int id : c.bought) Upgradepage::Unlockbikenow(id);
    EXPECT_EQ(w.popup.GetLockedUpgradeIndex(), c.position);
    EXPECT_EQ(pf::store::get_int("CurrentUpgradeIndex", 0), c.stored_after);
  }
}

TEST(WatchToUnlockPopUp, AWatchedVideoUnlocksTheBikeOfThePageAndShowsIt) {
  UnlockWorld w;
  w.videos_fill_at_once();
  // Position 1 is the page for bike 2, which is why bike 2's key and ownership are checked after
  // the video.
  pf::store::set_int("CurrentUpgradeIndex", 1);
  w.popup.Open();
  ASSERT_TRUE(shown(w.popup.WatchTounlockPop));
  EXPECT_TRUE(shown(w.popup.AllUpgrades[1]));
  EXPECT_FALSE(shown(w.popup.AllUpgrades[0]));
  w.popup.WatchToUnlockBtnClick();
  ASSERT_TRUE(w.finish_video(true));
  EXPECT_EQ(pf::store::get_int("Sportbike_2", 0), 1);
  EXPECT_TRUE(Upgradepage::Owned(2));
  EXPECT_TRUE(shown(w.popup.CongratulationsPop));
  EXPECT_FALSE(shown(w.popup.WatchTounlockPop));
  // The congratulations still show the unlocked bike's page; the display must not have moved on to
  // the next locked one yet.
  EXPECT_TRUE(shown(w.popup.AllUpgrades[1]));
  EXPECT_EQ(pf::store::get_int("UpgradeSingleItemWatch", 0), 1);
  w.popup.ContinueBtnClick();
  EXPECT_FALSE(w.popup.object().active_self());
  EXPECT_FALSE(w.ads->Upgrades_N_Camera->active_self());
}

TEST(WatchToUnlockPopUp, NothingShowsWhenEveryBikeIsUnlockedAndNoVideoWasWatched) {
  UnlockWorld w;
  // All five bikes are bought, so the search finds no locked position and Open() leaves the pop-up
  // off.
  for (int id : w.popup.UnlockUpgradeIndexs) Upgradepage::Unlockbikenow(id);
  w.popup.Open();
  EXPECT_FALSE(w.popup.object().active_self());
}

}  // namespace
