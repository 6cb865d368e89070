// The page-entry ad policy: what each page entry asks of the networks and when, the gap between
// interstitials, the rotations, the gates and the after-ad pop-ups.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/analytics.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "tests/services/services_world.hpp"

namespace {

using services_test::ServicesWorld;
using Calls = std::vector<std::pair<std::string, double>>;

// Tolerance for the moment of a timed call: one sixtieth of a second, plus a microsecond so that
// rounding cannot fail a call landing exactly one step late.
constexpr double k_frame = 1.0 / 60 + 1e-6;

// Enters one page per case and compares the recorded network calls, names and order exactly and
// times within k_frame. With its banner entry off, a known page hides the banners at once instead
// of asking for one after 2 s.
TEST(AdPolicy, EachPageAsksForItsCallsAfterItsDelays) {
  struct Case {
    const char* name;
    PageType page;
    std::vector<int> ad_entries;      // indexes of AdInPages switched on (entry i = i + 1)
    std::vector<int> banner_entries;  // likewise for BannerAdInPages
    // Call name and game seconds since the page entry, in the order the calls are made.
    Calls expected;
  };
  const std::string reward = "RequestAdmobRewardBasedVideo";
  const std::string show = "ShowIronSourceInterstitial";
  const std::string preload = "LoadIronSourceInterstitial";
  const std::string banner = "RequestAdmobBannerAd";
  const std::string hide = "HideAllBannerAds";
  // A page's preload hangs on the entry by which a later page shows. Entry 1 makes the menu
  // preload and level selection show; entry 3 makes the bike page preload and the level start
  // show. That is why the bike page with only entry 3 on preloads at 0.9 s but shows nothing.
  const Case cases[] = {
      {"menu", PageType::Menu, {1}, {0}, {{reward, 0}, {preload, 0}, {banner, 2}}},
      {"menu, all off", PageType::Menu, {}, {}, {{reward, 0}, {hide, 0}}},
      {"level selection",
       PageType::LvlSelection,
       {1},
       {1},
       {{reward, 0}, {show, 0.5}, {banner, 2}}},
      {"bike page",
       PageType::Upgrade,
       {2, 3},
       {2},
       {{reward, 0}, {show, 0.7}, {preload, 0.9}, {banner, 2}}},
      {"bike page, preload only",
       PageType::Upgrade,
       {3},
       {},
       {{reward, 0}, {hide, 0}, {preload, 0.9}}},
      {"level start",
       PageType::InGame,
       {3, 4},
       {3},
       {{reward, 0}, {show, 0.9}, {preload, 1.1}, {banner, 2}}},
      {"level start, menu entry only", PageType::InGame, {0}, {0}, {{reward, 0}, {hide, 0}}},
      {"level complete", PageType::LC, {4}, {4}, {{show, 1.1}, {banner, 2}}},
      {"level fail", PageType::LF, {5}, {5}, {{show, 1.3}, {banner, 2}}},
      {"level fail, off", PageType::LF, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {{hide, 0}}},
      {"before level fail", PageType::PreLF, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {{hide, 0}}},
      {"a page outside the enum",
       static_cast<PageType>(9),
       {0, 1, 2, 3, 4, 5},
       {0, 1, 2, 3, 4, 5},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case: timed calls outlive a page entry, so a shared one would let one
    // case's calls run into the next.
    ServicesWorld w;
    AdManager& ads = *w.ads;
    ads.IsAdsOn = 1;
    ads.AdDelay = 0;  // no gap: every preload goes out at once
    ads.LastAdShownTime = -1;
    // One code in each rotation keeps the network fixed: 1 asks ironSource for the interstitials,
    // 2 asks AdMob for the banners.
    ads.RotationAdsList = {1};
    ads.RotationBannerAdsList = {2};
    ads.AdInPages.fill(0);
    ads.BannerAdInPages.fill(0);
    for (int i : c.ad_entries) ads.AdInPages[i] = i + 1;
    for (int i : c.banner_entries) ads.BannerAdInPages[i] = i + 1;
    // The five delays lie 0.2 s apart, far more than k_frame, so a show timed by a neighbouring
    // page's delay fails the comparison.
    ads.LsAdDelay = 0.5f;
    ads.UpgradeAdDelay = 0.7f;
    ads.InGameAdDelay = 0.9f;
    ads.LcAdDelay = 1.1f;
    ads.LfAdDelay = 1.3f;
    const double t0 = pf::time::now();
    ads.RunActions(c.page, 3, 0);
    // Long enough to pass the latest expected call, the banner at 2 s, and to catch an extra one
    // after it.
    w.run_for(3);
    const Calls seen = w.calls_since(t0);
    // Must hold before the loop, which indexes c.expected by the positions in seen. A mismatch
    // ends the whole test, so later cases do not run.
    ASSERT_EQ(seen.size(), c.expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].first, c.expected[i].first) << i;
      // A timed call runs at the first frame that reaches its time.
      EXPECT_NEAR(seen[i].second, c.expected[i].second, k_frame) << i;
    }
  }
}

TEST(AdPolicy, TheGapHoldsBackOnlyAnInterstitialTooSoonAfterTheLast) {
  struct Case {
    double apart_s;
    int shows;
  };
  // AdDelay is not set here, so the two cases bracket the value the world starts with: 100 s apart
  // is enough for a second show, 80 s is not.
  for (const Case c : {Case{100, 2}, Case{80, 1}}) {
    SCOPED_TRACE(c.apart_s);
    ServicesWorld w;
    w.ads->IsAdsOn = 1;
    w.ads->AdInPages[4] = 5;
    w.ads->RunActions(PageType::LC, 2, 0);  // the run's first: never held back
    w.run_for(0.1);
    EXPECT_EQ(w.count("ShowIronSourceInterstitial"), 1);
    w.run_for(c.apart_s);
    w.ads->RunActions(PageType::LC, 3, 0);
    w.run_for(0.1);
    // The first show moves the rotation on, so the second may go to AdMob; both names count
    // towards the total.
    EXPECT_EQ(w.count("ShowIronSourceInterstitial") + w.count("ShowAdmobInterstitial"), c.shows);
  }
  // Paused, the page's timed calls wait; they run once the game goes on.
  ServicesWorld w;
  // This part sets no page entries: it needs level fail switched on for interstitials and banners
  // in the world's starting settings.
  w.ads->IsAdsOn = 1;
  w.ads->LfAdDelay = 0.5f;
  w.ads->RunActions(PageType::LF, 2, 0);
  pf::time::set_scale(0);
  w.run_for(5);
  EXPECT_TRUE(w.networks->call_names().empty());
  // The rotation index moves with a banner attempt whichever network is asked, so 0 means that the
  // banner's turn has not come.
  EXPECT_EQ(w.ads->AdIndexAtRBannerAdsList, 0);
  pf::time::set_scale(1);
  // Just past the 0.5 s delay, which starts to run down only now; the 5 s spent at scale 0 count
  // for nothing.
  w.run_for(0.6);
  EXPECT_EQ(w.count("ShowIronSourceInterstitial"), 1);
  w.run_for(2);
  EXPECT_EQ(w.ads->AdIndexAtRBannerAdsList, 1);  // the banner's turn came too
}

// The show asked for by level selection is due at 1 s, and the bike page is entered at 0.5 s. A
// cancelled call would give a count of 0, one started anew would come near 1.5 s.
TEST(AdPolicy, APagesTimedCallsOutliveTheNextPageEntry) {
  ServicesWorld w;
  w.ads->IsAdsOn = 1;
  // Only entry 1 is on, so the bike page adds no show of its own and the one counted must stem
  // from level selection.
  w.ads->AdInPages = {0, 2, 0, 0, 0, 0};
  w.ads->LsAdDelay = 1;
  const double t0 = pf::time::now();
  w.ads->RunActions(PageType::LvlSelection, 2, 0);
  w.run_for(0.5);
  w.ads->RunActions(PageType::Upgrade, 2, 0);
  w.run_for(1);
  const Calls seen = w.calls_since(t0);
  // Without this the loop below would pass when no show was made at all.
  ASSERT_EQ(w.count("ShowIronSourceInterstitial"), 1);
  for (const auto& [name, at] : seen) {
    if (name == "ShowIronSourceInterstitial") {
      EXPECT_NEAR(at, 1.0, k_frame);
    }
  }
}

TEST(AdPolicy, RotationsAdvanceAndWrap) {
  struct Case {
    const char* name;
    std::vector<int> list;
    std::vector<std::string> expected;  // the network calls of four attempts
    int index_after;
  };
  // With three networks the index goes 0, 1, 2, 0 over the four attempts and ends at 1; with a
  // single entry it is back at 0 after each.
  const Case cases[] = {
      {"three networks",
       {1, 2, 3},
       {"ShowIronSourceInterstitial", "ShowAdmobInterstitial", "ShowVendorAd",
        "ShowIronSourceInterstitial"},
       1},
      {"one network",
       {2},
       {"ShowAdmobInterstitial", "ShowAdmobInterstitial", "ShowAdmobInterstitial",
        "ShowAdmobInterstitial"},
       0},
      {"an unknown code", {7}, {}, 0},
      {"an empty list", {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    pf::test::LogTap log;
    AdManager& ads = *w.ads;
    ads.IsAdsOn = 1;
    ads.AdDelay = 0;
    ads.RotationAdsList = c.list;
    // The page and level are set directly, without a page entry, so that ShowAd is the only source
    // of calls and a gift box in the log marks one run of the after-ad checks.
    ads.GiftPopInLevels = {6};
    ads.CurrentPageType = PageType::LC;
    ads.CurrentLvlNo = 6;
    for (int i = 0; i < 4; ++i) {
      ads.ShowAd();
      w.run_for(0.05);
    }
    EXPECT_EQ(w.networks->call_names(), c.expected);
    EXPECT_EQ(ads.AdIndexAtRAdsList, c.index_after);
    // Without a network to ask, the after-ad checks run at once (here: the gift box).
    int gifts = 0;
    for (const auto& l : log.lines()) gifts += l.text == "pop-up: gift box";
    // Four attempts with no network to ask give four gift boxes. Where a network is asked, the
    // report is left to the end of its ad, and no ad ends here.
    EXPECT_EQ(gifts, c.expected.empty() ? 4 : 0);
  }
}

// Three gates stop interstitials, preloads and banners alike: IsAdsOn at 0, a stored NoAds of
// "true", and the no_ads option. Being offline stops only the preload; the show and the banner
// request still go out.
TEST(AdPolicy, TheGatesHoldInterstitialsAndBanners) {
  struct Case {
    const char* name;
    int ads_on;
    const char* no_ads_stored;
    bool no_ads_option;
    bool online;
    bool shows, preloads, banners;
  };
  const Case cases[] = {
      {"ads on", 1, nullptr, false, true, true, true, true},
      {"IsAdsOn 0", 0, nullptr, false, true, false, false, false},
      {"NoAds stored", 1, "true", false, true, false, false, false},
      {"NoAds stored false", 1, "false", false, true, true, true, true},
      {"--no-ads", 1, nullptr, true, true, false, false, false},
      {"offline", 1, nullptr, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    AdManager& ads = *w.ads;
    ads.IsAdsOn = c.ads_on;
    ads.no_ads = c.no_ads_option;
    // A null leaves the key unwritten, which is a different case from storing "false", though both
    // let ads through.
    if (c.no_ads_stored) pf::store::set_string("NoAds", c.no_ads_stored);
    w.engine.system<pf::Reachability>().set_fixed(c.online);
    ads.AdDelay = 0;
    // With a single network in the rotation the show and the preload both go to AdMob, so each can
    // be counted under one name.
    ads.RotationAdsList = {2};
    ads.RotationBannerAdsList = {2};
    // The bike page shows by entry 2 and preloads by entry 3; its banner also reads entry 2.
    ads.AdInPages = {0, 0, 3, 4, 0, 0};
    ads.BannerAdInPages = {0, 0, 3, 0, 0, 0};
    ads.RunActions(PageType::Upgrade, 1, 0);
    w.run_for(3);
    EXPECT_EQ(w.count("ShowAdmobInterstitial"), c.shows ? 1 : 0);
    EXPECT_EQ(w.count("RequestAdmobInterstitial"), c.preloads ? 1 : 0);
    EXPECT_EQ(w.count("RequestAdmobBannerAd"), c.banners ? 1 : 0);
    // Rewarded videos are always offered.
    EXPECT_EQ(w.count("RequestAdmobRewardBasedVideo"), 1);
  }
}

// The pop-up is chosen when the interstitial closes, from the page current then and not from the
// one that opened it. An ad opened on level complete and closed after a level fail therefore gives
// the level-fail pop-up.
TEST(AdPolicy, TheAfterAdPopUpFollowsTheLastPageEntered) {
  struct Case {
    const char* name;
    bool ready;                  // an interstitial is there to show
    std::vector<PageType> then;  // pages entered while it shows
    const char* pop_up;          // nullptr: none
  };
  const Case cases[] = {
      {"closed on the level-complete page", true, {}, "pop-up: gift box"},
      {"closed after a level fail", true, {PageType::LF}, "pop-up: watch to unlock"},
      {"closed on the bike page", true, {PageType::Upgrade}, nullptr},
      {"no network can show", false, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    pf::test::LogTap log;
    AdManager& ads = *w.ads;
    ads.IsAdsOn = 1;
    ads.GiftPopInLevels = {4};
    ads.WatchToUnlockPopList_LF = {4};
    ads.LfAdDelay = 10;  // the level-fail page's own attempt comes later
    ads.AdInPages[4] = 5;
    // The ad has to be loaded before the page entry below; otherwise the show finds nothing, no
    // close follows and no pop-up comes.
    if (c.ready) {
      w.sim().script(pf::sdk::Network::IronSource, pf::sdk::AdKind::Interstitial).fill_s = 0;
      w.networks->LoadIronSourceInterstitial();
      w.run_for(0.05);
    }
    ads.RunActions(PageType::LC, 4, 0);
    w.run_for(0.1);
    EXPECT_EQ(w.sim().full_screen(),
              c.ready ? pf::sdk::Network::IronSource : pf::sdk::Network::None);
    // The same level 4 is in both pop-up lists, so only the page decides which pop-up appears.
    for (PageType p : c.then) ads.RunActions(p, 4, 0);
    w.run_for(0.1);
    // The panel's close button ends the interstitial.
    if (c.ready) {
      ASSERT_TRUE(pf::SceneObject::find("InterstitialAd"));
      pf::SceneObject::find("AdCloseButton")->get<pf::UiButton>()->click();
    }
    w.run_for(0.1);
    EXPECT_FALSE(pf::SceneObject::find("InterstitialAd"));
    // All pop-up lines are collected, so a second or a wrong one fails the comparison as well as a
    // missing one.
    std::vector<std::string> pop_ups;
    for (const auto& l : log.lines())
      if (l.text.rfind("pop-up:", 0) == 0) pop_ups.push_back(l.text);
    EXPECT_EQ(pop_ups, c.pop_up ? std::vector<std::string>{c.pop_up} : std::vector<std::string>{});
    EXPECT_EQ(log.contains("ad closed"), c.ready);
  }
}

TEST(AdPolicy, ABannerShowsAsAStripAndAPageWithoutOneHidesIt) {
  ServicesWorld w;
  pf::test::LogTap log;
  AdManager& ads = *w.ads;
  ads.IsAdsOn = 1;
  ads.RotationBannerAdsList = {2};
  w.sim().script(pf::sdk::Network::AdMob, pf::sdk::AdKind::Banner).fill_s = 0;
  ads.RunActions(PageType::InGame, 1, 0);
  // The banner is due 2 s after the entry: absent at 1.9 s, there at 2.1 s.
  w.run_for(1.9);
  EXPECT_FALSE(pf::SceneObject::find("BannerAd"));
  w.run_for(0.2);
  EXPECT_TRUE(pf::SceneObject::find("BannerAd"));
  // Relies on the world's starting settings, which have the banner entry of level start on and
  // that of level complete off.
  ads.RunActions(PageType::LC, 1, 0);
  w.run_for(0.1);
  EXPECT_FALSE(pf::SceneObject::find("BannerAd"));
  EXPECT_TRUE(log.contains("banner shown"));
  EXPECT_TRUE(log.contains("banner hidden"));
  // A full-screen ad is drawn over the banner: later in the canvas's draw order.
  const auto& drawn = pf::SceneObject::find("ServiceCanvas")->transform().children();
  auto place = [&](const char* name) {
    for (size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i]->object().name() == name) return static_cast<int>(i);
    return -1;
  };
  // Needed for the next check: a missing banner gives -1, and any interstitial position would
  // count as later than that.
  EXPECT_GE(place("BannerAd"), 0);
  EXPECT_GT(place("InterstitialAd"), place("BannerAd"));
}

// Level start, complete and fail carry the level number in the event name, as in "Level_7" for
// level 7; the other pages send their own name and ignore the level. A value outside the enum
// records nothing.
TEST(Analytics, EachPageSendsItsProgressionEvent) {
  struct Case {
    PageType page;
    int level;
    pf::Progression status;
    const char* name;  // nullptr: no event
  };
  const Case cases[] = {
      {PageType::Menu, 3, pf::Progression::Start, "Menu"},
      {PageType::LvlSelection, 3, pf::Progression::Start, "LvlSelection"},
      {PageType::Upgrade, 3, pf::Progression::Start, "Upgrade"},
      {PageType::InGame, 7, pf::Progression::Start, "Level_7"},
      {PageType::LC, 12, pf::Progression::Complete, "Level_12"},
      {PageType::LF, 5, pf::Progression::Fail, "Level_5"},
      {PageType::PreLF, 5, pf::Progression::Start, "PreLF"},
      {static_cast<PageType>(7), 5, pf::Progression::Start, nullptr},
      {static_cast<PageType>(-1), 5, pf::Progression::Start, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    ServicesWorld w;
    w.ads->RunActions(c.page, c.level, 4200);
    const auto& events = w.engine.system<pf::Analytics>().recorded();
    // Guards the access to events[0] and also fails when one page entry records two events.
    ASSERT_EQ(events.size(), c.name ? 1u : 0u);
    // The status in a row without a name is only a filler and is not compared.
    if (!c.name) continue;
    EXPECT_EQ(events[0].status, c.status);
    EXPECT_EQ(events[0].name, c.name);
  }
}

}  // namespace
