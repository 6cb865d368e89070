// The ad networks' controller over the simulated networks: interstitial fallbacks, the rewarded
// gate, AdMob's one retry, the vendor network's results, ironSource's reward and close, banners
// and the start-up calls.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"
#include "tests/services/services_world.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

using pf::sdk::AdKind;
using pf::sdk::Network;
using pf::sdk::UnitScript;
using services_test::ServicesWorld;

constexpr Network I = Network::IronSource;
constexpr Network A = Network::AdMob;
constexpr Network V = Network::Vendor;
constexpr Network None = Network::None;

// A services world in which the given networks have an interstitial loaded; the after-ad checks
// of a level-complete page are listened to (its gift box).
struct Interstitials : ServicesWorld {
  pf::test::LogTap log;

  Interstitials(bool iron, bool admob, bool vendor) {
    ads->CurrentPageType = PageType::LC;
    ads->CurrentLvlNo = 4;
    ads->GiftPopInLevels = {4};
    if (iron) sim().script(I, AdKind::Interstitial).fill_s = 0;
    if (admob) sim().script(A, AdKind::Interstitial).fill_s = 0;
    if (vendor) sim().script(V, AdKind::Interstitial).fill_s = 0;
    networks->LoadIronSourceInterstitial();
    networks->RequestAdmobInterstitial();
    run_for(0.05);
  }
  int after_ad_reports() const {
    int n = 0;
    for (const auto& l : log.lines()) n += l.text == "pop-up: gift box";
    return n;
  }
};

TEST(AdController, AnInterstitialFallsBackInTheFixedOrderOfTheChosenNetwork) {
  struct Case {
    Network chosen;
    bool iron, admob, vendor;  // which networks have one loaded
    Network shown;
    bool vendor_in_rotation = true;
  };
  const Case cases[] = {
      {A, false, false, false, None},
      {A, true, false, false, I},
      {A, false, true, false, A},
      {A, true, true, false, A},
      {A, false, false, true, V},
      {A, true, false, true, I},
      {A, false, true, true, A},
      {A, true, true, true, A},
      {I, false, false, false, None},
      {I, true, false, false, I},
      {I, false, true, false, A},
      {I, true, true, false, I},
      {I, false, false, true, V},
      {I, true, false, true, I},
      {I, false, true, true, A},
      {I, true, true, true, I},
      {V, false, false, false, None},
      {V, true, false, false, I},
      {V, false, true, false, A},
      {V, true, true, false, A},
      {V, false, false, true, V},
      {V, true, false, true, V},
      {V, false, true, true, V},
      {V, true, true, true, V},
      // Without the vendor network in the rotation, AdMob and ironSource never reach it.
      {A, false, false, true, None, false},
      {I, false, false, true, None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chosen " << static_cast<int>(c.chosen) << ", loaded "
                                    << c.iron << c.admob << c.vendor);
    Interstitials w(c.iron, c.admob, c.vendor);
    w.networks->IsEnableVendorInterstital = c.vendor_in_rotation;
    if (c.chosen == A) w.networks->ShowAdmobInterstitial();
    if (c.chosen == I) w.networks->ShowIronSourceInterstitial();
    if (c.chosen == V) w.networks->ShowVendorAd();
    w.run_for(0.05);
    EXPECT_EQ(w.sim().full_screen(), c.shown);
    w.sim().player_closes();
    w.run_for(0.05);
    // The close reports the interstitial over once; where nothing showed, nothing reports.
    EXPECT_EQ(w.after_ad_reports(), c.shown == None ? 0 : 1);
    EXPECT_EQ(w.sim().full_screen(), None);
  }
}

TEST(AdController, AClosedAdMobInterstitialIsDestroyedAndTheNextPreloadMakesANewOne) {
  Interstitials w(false, true, false);
  w.networks->RequestAdmobInterstitial();  // one at a time: still the first
  EXPECT_EQ(w.sim().count("AdMob.interstitial.create"), 1);
  w.networks->ShowAdmobInterstitial();
  w.run_for(0.05);
  w.sim().player_closes();
  w.run_for(0.05);
  EXPECT_FALSE(w.networks->AdmobInterstitial);
  EXPECT_EQ(w.sim().count("AdMob.interstitial.destroy"), 1);
  // A failed load forgets its object too.
  w.sim().script(A, AdKind::Interstitial).failing_loads = 1;
  w.networks->RequestAdmobInterstitial();
  w.run_for(0.05);
  EXPECT_FALSE(w.networks->AdmobInterstitial);
  w.networks->RequestAdmobInterstitial();
  w.run_for(0.05);
  EXPECT_EQ(w.sim().count("AdMob.interstitial.create"), 3);
  EXPECT_TRUE(w.networks->AdmobInterstitial && w.networks->AdmobInterstitial->is_loaded());
}

// Collects the answers of rewarded videos through the ad manager's pending callback.
struct Rewarded : ServicesWorld {
  std::vector<bool> answers;
  pf::test::LogTap log;

  void ask() {
    ads->RewardSuccessEvent = [this](bool r) { answers.push_back(r); };
  }
  void show(Network chosen) {
    if (chosen == A) networks->ShowAdmobRewardBasedVideo();
    if (chosen == I) networks->ShowIronSourceRewardVideo();
    if (chosen == V) networks->ShowVendorRewardedVideoAd();
  }
  int toasts() const {
    int n = 0;
    for (const auto& l : log.lines()) n += l.text == "toast: Video not available at the moment";
    return n;
  }
  // AdMob's video loads on request; the other two load by themselves.
  void all_have_videos() {
    videos_fill_at_once();
    networks->RequestAdmobRewardBasedVideo();
    run_for(0.05);
  }
};

TEST(AdController, WhileARewardedVideoShowsEveryFurtherShowIsRefused) {
  for (const Network first : {A, I, V}) {
    SCOPED_TRACE(static_cast<int>(first));
    Rewarded w;
    w.all_have_videos();
    w.ask();
    w.show(first);
    w.run_for(0.05);
    ASSERT_EQ(w.sim().full_screen(), first);
    const int shows = w.sim().count("AdMob.rewarded.show") +
                      w.sim().count("ironSource.show_rewarded_video") +
                      w.sim().count("Vendor.show");
    for (Network again : {A, I, V}) w.show(again);
    w.run_for(0.05);
    EXPECT_EQ(w.sim().count("AdMob.rewarded.show") +
                  w.sim().count("ironSource.show_rewarded_video") + w.sim().count("Vendor.show"),
              shows);
    ASSERT_TRUE(w.finish_video(true));
    EXPECT_EQ(w.answers, std::vector<bool>{true});
    EXPECT_FALSE(w.networks->IsRewardVideoRequested);
    EXPECT_EQ(w.toasts(), 0);
  }
}

TEST(AdController, ARewardedVideoFallsBackAndToastsWhenNoNetworkHasOne) {
  struct Case {
    Network chosen;
    bool iron, admob, vendor;  // which networks have a video
    Network shown;
  };
  const Case cases[] = {
      {A, true, true, true, A},       {A, true, false, true, I},      {A, false, false, true, V},
      {A, false, false, false, None}, {I, true, true, true, I},       {I, false, true, true, A},
      {I, false, false, true, V},     {V, true, true, true, V},       {V, true, true, false, I},
      {V, false, true, false, A},     {V, false, false, false, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chosen " << static_cast<int>(c.chosen) << ", videos "
                                    << c.iron << c.admob << c.vendor);
    Rewarded w;
    w.networks->IsEnableVendorReward = true;
    if (c.iron) w.sim().script(I, AdKind::Rewarded).fill_s = 0;
    if (c.admob) w.sim().script(A, AdKind::Rewarded).fill_s = 0;
    if (c.vendor) w.sim().script(V, AdKind::Rewarded).fill_s = 0;
    w.networks->RequestAdmobRewardBasedVideo();
    w.run_for(0.05);
    w.ask();
    w.show(c.chosen);
    w.run_for(0.05);
    EXPECT_EQ(w.sim().full_screen(), c.shown);
    // No video anywhere: the toast, and the callback stays pending.
    EXPECT_EQ(w.toasts(), c.shown == None ? 1 : 0);
    EXPECT_EQ(w.networks->IsRewardVideoRequested, c.shown != None);
    EXPECT_EQ(w.finish_video(true), c.shown != None);
    EXPECT_EQ(w.answers, c.shown == None ? std::vector<bool>{} : std::vector<bool>{true});
  }
}

TEST(AdController, AdMobRetriesAFailedRewardedLoadOnceUntilAVideoEnds) {
  Rewarded w;
  UnitScript& admob = w.sim().script(A, AdKind::Rewarded);
  admob.fill_s = 0;
  admob.failing_loads = 3;
  w.networks->RequestAdmobRewardBasedVideo();
  w.run_for(0.1);
  // The load and its one retry failed; nothing loads again by itself.
  EXPECT_EQ(w.sim().count("AdMob.rewarded.load"), 2);
  EXPECT_EQ(w.networks->RequestCount, 1);
  EXPECT_FALSE(w.networks->IsRequestedAdmobRewardBasedVideo);
  // The next page's preload fails too, without a retry.
  w.networks->RequestAdmobRewardBasedVideo();
  w.run_for(0.1);
  EXPECT_EQ(w.sim().count("AdMob.rewarded.load"), 3);
  // Then one fills and is watched: the reward and the close reset the retry and preload the next.
  w.networks->RequestAdmobRewardBasedVideo();
  w.run_for(0.1);
  EXPECT_EQ(w.sim().count("AdMob.rewarded.load"), 4);
  w.ask();
  w.networks->ShowAdmobRewardBasedVideo();
  w.run_for(0.05);
  admob.failing_loads = 1;
  ASSERT_TRUE(w.finish_video(true));
  EXPECT_EQ(w.answers, std::vector<bool>{true});
  w.run_for(0.1);
  // The preload after the close failed and was retried once, and the retry filled.
  EXPECT_EQ(w.sim().count("AdMob.rewarded.load"), 6);
  EXPECT_EQ(w.networks->RequestCount, 1);
  EXPECT_TRUE(w.networks->AdmobRewardBasedVideo->is_loaded());
}

TEST(AdController, AnAdMobVideoClosedWithoutItsRewardAnswersFalse) {
  Rewarded w;
  w.sim().script(A, AdKind::Rewarded).fill_s = 0;
  w.networks->RequestAdmobRewardBasedVideo();
  w.run_for(0.05);
  w.ask();
  w.networks->ShowAdmobRewardBasedVideo();
  w.run_for(0.05);
  w.sim().player_closes();
  w.run_for(0.05);
  EXPECT_EQ(w.answers, std::vector<bool>{false});
  EXPECT_FALSE(w.networks->IsRewardVideoRequested);
}

TEST(AdController, TheVendorResultEndsTheVideoOrFallsBack) {
  struct Case {
    const char* name;
    bool watched;      // how the vendor's own video ends, when it shows
    bool fails;        // the vendor's show fails
    bool iron, admob;  // the others have a video
    Network fallback;  // what shows after a failure
    std::vector<bool> answers;
  };
  const Case cases[] = {
      {"finished", true, false, true, true, None, {true}},
      {"skipped", false, false, true, true, None, {false}},
      {"failed, ironSource has one", true, true, true, true, I, {true}},
      {"failed, only AdMob has one", true, true, false, true, A, {true}},
      {"failed, none has one", true, true, false, false, None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rewarded w;
    w.sim().script(V, AdKind::Rewarded).fill_s = 0;
    w.sim().script(V, AdKind::Rewarded).show_fails = c.fails;
    if (c.iron) w.sim().script(I, AdKind::Rewarded).fill_s = 0;
    if (c.admob) w.sim().script(A, AdKind::Rewarded).fill_s = 0;
    w.networks->RequestAdmobRewardBasedVideo();
    w.run_for(0.05);
    w.ask();
    w.networks->ShowVendorRewardedVideoAd();
    w.run_for(0.05);
    EXPECT_EQ(w.sim().full_screen(), c.fails ? c.fallback : V);
    if (w.sim().full_screen() != None) {
      ASSERT_TRUE(w.finish_video(c.watched));
    }
    EXPECT_EQ(w.answers, c.answers);
    EXPECT_EQ(w.toasts(), c.fails && c.fallback == None ? 1 : 0);
    EXPECT_FALSE(w.networks->IsRewardVideoRequested);
  }
}

TEST(AdController, TheVendorInterstitialResultReportsOrFallsBack) {
  struct Case {
    const char* name;
    bool fails;
    bool iron, admob;
    Network shown;  // after the vendor's failure: the fallback
  };
  const Case cases[] = {
      {"finished or skipped", false, true, true, V},
      {"failed, AdMob first", true, true, true, A},
      {"failed, then ironSource", true, true, false, I},
      {"failed, none", true, false, false, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Interstitials w(c.iron, c.admob, true);
    w.sim().script(V, AdKind::Interstitial).show_fails = c.fails;
    w.networks->ShowVendorAd();
    EXPECT_TRUE(w.networks->IsVendorAdRequested);
    w.run_for(0.05);
    EXPECT_EQ(w.sim().full_screen(), c.shown);
    // Until its result the vendor's show holds.
    EXPECT_EQ(w.networks->IsVendorAdRequested, !c.fails);
    w.sim().player_closes();
    w.run_for(0.05);
    EXPECT_FALSE(w.networks->IsVendorAdRequested);
    // A failure with nothing to fall back on still reports the interstitial over.
    EXPECT_EQ(w.after_ad_reports(), 1);
  }
}

TEST(AdController, AnIronSourceRewardCountsOnlyWhenItComesBeforeTheClose) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "rewarded after closed" : "rewarded before closed");
    Rewarded w;
    w.sim().script(I, AdKind::Rewarded).fill_s = 0;
    w.sim().script(I, AdKind::Rewarded).reward_after_close = late;
    w.run_for(0.05);
    w.ask();
    w.networks->ShowIronSourceRewardVideo();
    w.run_for(0.05);
    ASSERT_TRUE(w.finish_video(true));
    w.run_for(0.1);
    // The close answers with what the reward flag says then; a late reward changes no answer.
    EXPECT_EQ(w.answers, std::vector<bool>{!late});
    EXPECT_FALSE(w.networks->IsRewardVideoRequested);
  }
  // A show that fails opens the gate again and leaves the callback unanswered.
  Rewarded w;
  w.sim().script(I, AdKind::Rewarded).fill_s = 0;
  w.sim().script(I, AdKind::Rewarded).show_fails = true;
  w.run_for(0.05);
  w.ask();
  w.networks->ShowIronSourceRewardVideo();
  EXPECT_TRUE(w.networks->IsRewardVideoRequested);
  w.run_for(0.05);
  EXPECT_FALSE(w.networks->IsRewardVideoRequested);
  EXPECT_TRUE(w.answers.empty());
}

TEST(AdController, AFailedAdMobBannerHandsOverToTheVendorBannerOnceReadyUnlessHidden) {
  struct Case {
    const char* name;
    bool vendor_in_rotation;
    std::optional<double> hidden_at;  // game seconds after the request
    std::optional<double> shown_by;   // the vendor banner shows by then
  };
  const Case cases[] = {
      {"shown at the poll after it is ready", true, std::nullopt, 2.5},
      {"hidden first", true, 1.0, std::nullopt},
      {"vendor not in the banner rotation", false, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    w.networks->IsEnableVendorBannerAd = c.vendor_in_rotation;
    w.sim().script(A, AdKind::Banner).fill_s = 0;
    w.sim().script(A, AdKind::Banner).failing_loads = 1;
    w.sim().script(V, AdKind::Banner).fill_s = 2;  // ready 2 s after this
    w.run_for(0.05);
    const double t0 = pf::time::now();
    w.networks->RequestAdmobBannerAd();
    std::optional<double> shown_at;
    while (pf::time::now() - t0 < 4) {
      if (c.hidden_at && pf::time::now() - t0 >= *c.hidden_at && w.networks->IsShowVendorBannerAd)
        w.networks->HideAllBannerAds();
      w.engine.step_frame();
      if (!shown_at && w.sim().banner() == V) shown_at = pf::time::now() - t0;
    }
    EXPECT_FALSE(w.networks->IsAdmobBannerAdLoaded);
    EXPECT_EQ(shown_at.has_value(), c.shown_by.has_value());
    // Ready at about 2 s, found by the next poll of every 0.5 s.
    if (shown_at) {
      EXPECT_GE(*shown_at, 1.9);
      EXPECT_LE(*shown_at, *c.shown_by + 0.05);
    }
  }
}

TEST(AdController, AnAdMobBannerShowsWhenLoadedAndTheNextRequestShowsItAgain) {
  ServicesWorld w;
  w.sim().script(A, AdKind::Banner).fill_s = 0.5;
  w.networks->RequestAdmobBannerAd();
  w.run_for(0.4);
  EXPECT_EQ(w.sim().banner(), None);
  w.run_for(0.2);
  EXPECT_EQ(w.sim().banner(), A);
  EXPECT_TRUE(w.networks->IsAdmobBannerAdLoaded);
  w.networks->HideAllBannerAds();
  EXPECT_EQ(w.sim().banner(), None);
  w.networks->RequestAdmobBannerAd();
  EXPECT_EQ(w.sim().banner(), A);
  EXPECT_EQ(w.sim().count("AdMob.banner.create"), 1);
}

TEST(AdController, StartUpInitialisesTheNetworksAndAPauseReachesIronSource) {
  pf::test::TempDir data;
  pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60});
  const content::Services s = content::build_service_object({.menu_load = false});
  s.networks->AdmobAdUnitID = "admob-unit";
  s.networks->VendorGameID = "1234567";
  s.networks->IronSourceID = "abcdef01";
  pf::sdk::SimulatedNetworks& sim = pf::test::ad_sim();
  sim.vendor_supported = true;
  engine.step_frame();
  engine.set_app_paused(true);
  engine.set_app_paused(false);
  EXPECT_EQ(sim.calls(), (std::vector<std::string>{
                             "AdMob.initialize admob-unit",
                             "Vendor.initialize 1234567",
                             "ironSource.init abcdef01 rewardedVideo",
                             "ironSource.init abcdef01 interstitial",
                             "ironSource.should_track_network_state true",
                             "ironSource.on_application_pause true",
                             "ironSource.on_application_pause false",
                         }));
}

}  // namespace
