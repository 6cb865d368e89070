// The rate and share prompts, the follow strip and the rate button, with the share bridge and the
// outside links as a headless run records them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/upgradepage.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/os/links.hpp"
#include "platform/sdk/share_bridge.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/rate_btn_handler.hpp"
#include "services/rate_page.hpp"
#include "services/share_page.hpp"
#include "services/social_btns_controller.hpp"
#include "tests/services/services_world.hpp"

namespace {

using services_test::ServicesWorld;

// Counts a button as shown only if its parents are active too; a null reference counts as not
// shown.
bool shown(const pf::Ref<pf::SceneObject>& o) {
  return o && o->active_in_hierarchy();
}

pf::Links& links(ServicesWorld& w) {
  return w.engine.system<pf::Links>();
}

pf::sdk::ShareBridge& bridge(ServicesWorld& w) {
  return w.engine.system<pf::sdk::ShareBridge>();
}

TEST(RatePage, ThreeStarsOrFewerThankFourOrMoreLeadToTheStore) {
  ServicesWorld w;
  RatePage& rate = *RatePage::instance;
  rate.Open();
  // Counts the stars by their own active flag, so the result does not depend on whether the page
  // around them is open.
  const auto lit = [&] {
    int n = 0;
    for (const auto& s : rate.FillStars) n += s->active_self();
    return n;
  };
  // The choices rise within a single opening, which takes the page across the limit between 3 and
  // 4 and checks that the two buttons swap.
  for (int stars : {1, 3, 4, 5}) {
    SCOPED_TRACE(stars);
    rate.StarClick(stars);
    EXPECT_EQ(shown(rate.ThankYouBtn), stars < 4);
    EXPECT_EQ(shown(rate.RateBtn), stars >= 4);
  }
  rate.StarClick(2);  // a lower choice leaves the higher stars lit until the next opening
  EXPECT_EQ(lit(), 5);
  rate.Open();
  EXPECT_EQ(lit(), 0);
}

// Both buttons store the rating, raise the event once and close the page. The rows differ in the
// store link and in the coins, which need both the rate button and a reward above zero.
TEST(RatePage, BothButtonsRateAndRaiseTheEventButOnlyRateOpensTheStoreAndPays) {
  struct Case {
    const char* name;
    bool rate_button;
    int coins;
    int paid;
  };
  const Case cases[] = {
      {"thank you", false, 200, 0},
      {"rate with a reward", true, 200, 200},
      {"rate without a reward", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    w.ads->RateCoins = c.coins;
    int raised = 0;
    // The event is static and the handler refers to a local counter, so the subscription has to be
    // removed before this pass of the loop ends. Otherwise a later raise would write to a variable
    // that is gone.
    const int sub = RatePage::RateSuccessCallBack.subscribe([&raised] { ++raised; });
    RatePage& rate = *RatePage::instance;
    rate.Open();
    // The star count decides which button is on show: 5 brings up the rate button, 2 the thank-you
    // button.
    rate.StarClick(c.rate_button ? 5 : 2);
    pf::SceneObject& pressed = c.rate_button ? *rate.RateBtn : *rate.ThankYouBtn;
    ASSERT_TRUE(pressed.get<pf::UiButton>()->click());
    EXPECT_EQ(pf::store::get_string("IsRated", "false"), "true");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(rate.object().active_self());
    const std::vector<std::string> store_page{"market://details?id=" + w.ads->ApplicationId};
    EXPECT_EQ(links(w).opened(), c.rate_button ? store_page : std::vector<std::string>{});
    // The checks at 1.9 s and 2.1 s bracket a delay of two seconds between the press and the
    // coins.
    w.run_for(1.9);
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    w.run_for(0.2);
    EXPECT_EQ(Upgradepage::CheckCash(), c.paid);
    RatePage::RateSuccessCallBack.unsubscribe(sub);
  }
}

TEST(RateBtnHandler, TheRatingDisablesTheButtonOnlyWhileItIsEnabled) {
  ServicesWorld w;
  pf::SceneObject& canvas = *pf::SceneObject::create("Canvas");
  pf::SceneObject& o = *pf::SceneObject::create("RateButton", &canvas.transform());
  auto& button = o.add<pf::UiButton>();
  o.add<RateBtnHandler>();
  // The handler gets its first frame here, and only after that is the button's state meaningful.
  w.engine.step_frame();
  EXPECT_TRUE(button.interactable);
  ASSERT_TRUE(button.click());
  ASSERT_TRUE(RatePage::instance->object().active_self());  // the click opened the prompt

  // Switching the object off drops the handler's subscription and switching it on restores it. The
  // first raise therefore leaves the button enabled, and the second one disables it.
  o.set_active(false);
  RatePage::RateSuccessCallBack.raise();
  o.set_active(true);
  EXPECT_TRUE(button.interactable);  // unsubscribed while off
  RatePage::RateSuccessCallBack.raise();
  EXPECT_FALSE(button.interactable);

  // Rated before: off from its first frame.
  pf::store::set_string("IsRated", "true");
  // The rating is stored before this button exists, because its handler looks at the store on its
  // first frame and no event will come to tell it.
  pf::SceneObject& again = *pf::SceneObject::create("RateButton2", &canvas.transform());
  auto& second = again.add<pf::UiButton>();
  again.add<RateBtnHandler>();
  w.engine.step_frame();
  EXPECT_FALSE(second.interactable);
}

TEST(SharePage, SharesTheCurrentLinkAndPaysTwoSecondsLaterAfterThePageIsGone) {
  ServicesWorld w;
  w.ads->ShareCoins = 300;
  w.ads->ShareUrl = "https://share.example.test/latest";
  SharePage& share = *SharePage::instance;
  share.Open();
  share.ShareClick();
  EXPECT_FALSE(share.object().active_self());
  ASSERT_EQ(bridge(w).calls().size(), 1u);
  EXPECT_EQ(bridge(w).calls()[0].method, "FBShare");
  // The link is the first argument passed to the bridge. std::get throws if that argument is not
  // held as a string, which would also fail the test.
  EXPECT_EQ(std::get<std::string>(bridge(w).calls()[0].args[0]), w.ads->ShareUrl);
  // No handle may stay open once the share call has returned, on success here or on failure in the
  // next test.
  EXPECT_EQ(bridge(w).open_handles(), 0);
  EXPECT_EQ(pf::store::get_string("IsFBShared", ""), "true");
  // Destroying the page before the two seconds are up proves that the payout does not run on the
  // page, since a routine of its own would end with it.
  pf::SceneObject::destroy(share.object());
  w.run_for(1.9);
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  w.run_for(0.2);
  EXPECT_EQ(Upgradepage::CheckCash(), 300);
}

// A failed share is still recorded as a call, with the status Failed, but the page stays open and
// no coins are scheduled.
TEST(SharePage, AFailingBridgePaysNothingAndReleasesItsHandle) {
  ServicesWorld w;
  w.ads->ShareCoins = 300;
  bridge(w).set_failing(true);
  SharePage& share = *SharePage::instance;
  share.Open();
  share.ShareClick();
  EXPECT_EQ(bridge(w).calls().size(), 1u);
  EXPECT_EQ(bridge(w).calls()[0].status, pf::sdk::BridgeStatus::Failed);
  EXPECT_EQ(bridge(w).open_handles(), 0);
  EXPECT_TRUE(share.object().active_self());
  // A direct call reports the failure through its return value. The 3 s that follow outlast the 2
  // s delay, so a zero balance rules out both the page's 300 coins and these 500.
  EXPECT_FALSE(w.ads->FacebookShare(500));
  w.run_for(3);
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
}

// Three links are tried, and only the https one is recorded as opened; plain http and a script
// link are dropped.
TEST(Links, OnlyHttpsAndStoreLinksOpen) {
  ServicesWorld w;
  w.ads->YoutubeUrl = "http://video.example.test/channel";
  w.ads->YoutubeSubscribe(0);
  w.ads->FacebookUrl = "javascript:alert(1)";
  w.ads->FBLike(0);
  w.ads->InstagramUrl = "https://photos.example.test/bikegame";
  w.ads->InstagramFollow(0);
  EXPECT_EQ(links(w).opened(), std::vector<std::string>{w.ads->InstagramUrl});
  // The platform is marked as used even though its link was refused, so the mark records the press
  // and not a page that opened.
  EXPECT_EQ(pf::store::get_string("FacebookUsed", "false"), "true");
}

// The follow strip with its four buttons, switched off until a test opens it.
struct Strip : ServicesWorld {
  SocialBtnsController* social = nullptr;
  // The object is switched off before the controller is added, so a test can fill the store first
  // and then cause the first opening itself. The base class has already built the engine by the
  // time this body runs.
  Strip() {
    pf::SceneObject& o = *pf::SceneObject::create("SocialBtns");
    o.set_active(false);
    social = &o.add<SocialBtnsController>();
    for (auto* b :
         {&social->FacebookBtn, &social->YoutubeBtn, &social->TwitterBtn, &social->InstagramBtn})
      *b = pf::SceneObject::create("Btn", &o.transform());
  }
  // The platform on show, -1 for none.
  int on_show() const {
    // The order gives each platform its number: 0 Facebook, 1 Youtube, 2 Twitter, 3 Instagram. The
    // stored number and the expected lists below use the same numbering.
    const pf::Ref<pf::SceneObject>* b[] = {&social->FacebookBtn, &social->YoutubeBtn,
                                           &social->TwitterBtn, &social->InstagramBtn};
    // More than one active button gives 99, which matches no expected value, so a strip that shows
    // two platforms at once fails the test.
    int found = -1;
    for (int i = 0; i < 4; ++i)
      if ((*b[i])->active_self()) found = found == -1 ? i : 99;
    return found;
  }
};

TEST(SocialBtnsController, ShowsTheNextUnusedPlatformAndRotates) {
  struct Case {
    const char* name;
    int stored;
    std::vector<const char*> used;
    std::vector<int> shown;  // at successive openings
    int stored_after;
  };
  // The stored number is where the search for an unused platform starts, and after a showing it
  // becomes the one after the platform shown, wrapping from 3 to 0. With Facebook and Instagram
  // used, 0 is skipped for 1, then 2 is shown, then 3 and 0 are skipped for 1 again, leaving 2
  // stored. With all four used nothing is shown and the number stays as it was.
  const Case cases[] = {
      {"a fresh store starts at Facebook", 0, {}, {0, 1, 2, 3, 0}, 1},
      {"Twitter used from 2", 2, {"TwitterUsed"}, {3, 0}, 1},
      {"Facebook and Instagram used", 0, {"FacebookUsed", "InstagramUsed"}, {1, 2, 1}, 2},
      {"a number out of range starts again at 0", 7, {"FacebookUsed"}, {1}, 2},
      {"a negative number too", -3, {}, {0}, 1},
      {"all four used",
       1,
       {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"},
       {-1, -1},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strip w;
    // The number and the used marks must be in the store before the strip is activated, as each
    // opening chooses its platform from them.
    pf::store::set_int("ScocialBtnType", c.stored);
    for (const char* key : c.used) pf::store::set_string(key, "true");
    std::vector<int> seen;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      w.social->object().set_active(true);
      seen.push_back(w.on_show());
      // Closing between rounds makes the next set_active(true) a real change of state, and so a
      // new opening.
      w.social->Close();
    }
    EXPECT_EQ(seen, c.shown);
    EXPECT_EQ(pf::store::get_int("ScocialBtnType", 0), c.stored_after);
  }
}

TEST(SocialBtnsController, AFollowOpensThePagePaysLaterAndShowsTheNextPlatform) {
  Strip w;
  w.social->YoutubeRewardCoins = 150;
  // With Facebook marked as used, the fresh store's start at 0 moves on to 1, so the strip opens
  // on Youtube.
  pf::store::set_string("FacebookUsed", "true");
  w.social->object().set_active(true);
  ASSERT_EQ(w.on_show(), 1);
  w.social->YoutubeBtnClick();
  EXPECT_EQ(links(w).opened(), std::vector<std::string>{w.ads->YoutubeUrl});
  EXPECT_EQ(pf::store::get_string("YoutubeUsed", "false"), "true");
  // The strip moves on to Twitter within the same opening, without being closed and opened again.
  EXPECT_EQ(w.on_show(), 2);
  w.run_for(2.1);
  EXPECT_EQ(Upgradepage::CheckCash(), 150);
}

}  // namespace
