// The simulated ad networks: answers come in a later frame than their call, loads fill by their
// script's time, shows end as scripted, and every call is recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/ad_networks.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::sdk::AdKind;
using pf::sdk::Network;

class SimulatedNetworks : public pf::test::TestWorld {
 protected:
  // Both references point into the fixture's engine. `sim` is obtained from `networks`, so the two
  // must stay declared in this order.
  pf::sdk::AdNetworks& networks = engine.system<pf::sdk::AdNetworks>();
  pf::sdk::SimulatedNetworks& sim = networks.simulation();
};

TEST_F(SimulatedNetworks, ALoadAnswersInALaterFrameOnceItsFillTimeHasPassed) {
  // The fill time is scripted before the load that uses it. 0.45 s falls short of 0.5 s, and the
  // further 0.1 s brings the total to 0.55 s.
  sim.script(Network::IronSource, AdKind::Interstitial).fill_s = 0.5;
  pf::sdk::IronSource& iron = networks.iron_source();
  int ready_events = 0;
  // Counts the events instead of setting a flag, so a repeated answer would fail the test.
  iron.interstitial_ready.subscribe([&] { ++ready_events; });
  iron.load_interstitial();
  EXPECT_FALSE(iron.is_interstitial_ready());
  run_for(0.45);
  EXPECT_EQ(ready_events, 0);
  run_for(0.1);
  EXPECT_EQ(ready_events, 1);
  EXPECT_TRUE(iron.is_interstitial_ready());

  // Even an answer due at once waits for the next frame.
  sim.script(Network::AdMob, AdKind::Interstitial).fill_s = 0;
  auto ad = networks.admob().create_interstitial("unit");
  bool loaded = false;
  ad->loaded.subscribe([&] { loaded = true; });
  ad->load({});
  EXPECT_FALSE(loaded);
  frames(1);
  EXPECT_TRUE(loaded);
  // A destroyed ad hears nothing more.
  bool closed = false;
  ad->closed.subscribe([&] { closed = true; });
  ad->show();
  // Destroyed while its show is still open. The player's close then has no listener to reach, even
  // though the subscription was made before the show.
  ad->destroy();
  sim.player_closes();
  frames(2);
  EXPECT_FALSE(closed);
  // The record keeps the order of calls across networks. Readiness queries and the simulated
  // player's close are not in it.
  EXPECT_EQ(sim.calls(), (std::vector<std::string>{
                             "ironSource.load_interstitial", "AdMob.interstitial.create unit",
                             "AdMob.interstitial.load unit", "AdMob.interstitial.show",
                             "AdMob.interstitial.destroy"}));
}

TEST_F(SimulatedNetworks, AVideoEndsWatchedAfterItsLengthOrSkippedWhenClosedEarly) {
  // One scripted viewing and the exact order of events it should give. With reward_after_close the
  // last two events swap places.
  struct Case {
    double close_at_s;  // the player's close; 0: never
    bool reward_after_close;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {0, false, {"opening", "started", "rewarded", "closed"}},
      {0, true, {"opening", "started", "closed", "rewarded"}},
      {1, false, {"opening", "started", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.close_at_s);
    // Each case gets its own engine, so neither the script nor the loaded state of one viewing
    // carries over to the next.
    pf::Engine engine_of_case(pf::EngineConfig{data.path() / "case", 1, 60});
    auto& n = engine_of_case.system<pf::sdk::AdNetworks>();
    // A reference to the stored script: the assignments below change what the simulation will do,
    // so they come before the load.
    pf::sdk::UnitScript& script = n.simulation().script(Network::AdMob, AdKind::Rewarded);
    script.fill_s = 0;
    script.length_s = 3;
    script.reward_after_close = c.reward_after_close;
    pf::sdk::AdMobRewardedVideo& video = n.admob().rewarded_video();
    std::vector<std::string> events;
    video.opening.subscribe([&] { events.push_back("opening"); });
    video.started.subscribe([&] { events.push_back("started"); });
    video.rewarded.subscribe([&](const std::string&, double) { events.push_back("rewarded"); });
    video.closed.subscribe([&] { events.push_back("closed"); });
    video.load({}, "unit");
    // Even with a fill time of 0 the load needs a later frame, and 0.05 s at 60 frames a second
    // gives it about three.
    engine_of_case.run_for(0.05);
    ASSERT_TRUE(video.is_loaded());
    video.show();
    EXPECT_TRUE(n.simulation().showing_video());
    if (c.close_at_s > 0) {
      engine_of_case.run_for(c.close_at_s);
      n.simulation().player_closes();
    }
    // Outlasts the 3 s video. In the case closed at 1 s it runs on to about 4.1 s, past the point
    // where a full viewing would have been rewarded, so a late reward would show up in `events`.
    engine_of_case.run_for(3.1);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(n.simulation().showing_video());
    // A show uses up the loaded video, whether it was watched or skipped.
    EXPECT_FALSE(video.is_loaded());
  }
}

TEST_F(SimulatedNetworks, TheVendorNetworkLoadsItsPlacementsByItselfAndAnswersEveryShow) {
  sim.script(Network::Vendor, AdKind::Rewarded).fill_s = 1;
  pf::sdk::VendorAds& vendor = networks.vendor();
  EXPECT_FALSE(vendor.is_ready("rewardedVideo"));
  // No load is called in this test: initialising starts the fill. After 0.9 s the 1 s fill is
  // still short, and after 1.1 s it is done.
  vendor.initialize("game", false);
  run_for(0.9);
  EXPECT_FALSE(vendor.is_ready("rewardedVideo"));
  run_for(0.2);
  EXPECT_TRUE(vendor.is_ready("rewardedVideo"));
  EXPECT_FALSE(vendor.is_ready("video"));  // its own script: never
  std::vector<pf::sdk::ShowResult> results;
  // Showing a placement that is not ready still gets an answer, Failed, and like the others it
  // comes in a later frame and not inside the call.
  vendor.show("video", [&](pf::sdk::ShowResult r) { results.push_back(r); });
  EXPECT_TRUE(results.empty());
  frames(1);
  vendor.show("rewardedVideo", [&](pf::sdk::ShowResult r) { results.push_back(r); });
  frames(1);
  // Ends the running show as not watched to the end, which reaches the callback as Skipped. Both
  // callbacks add to one list, so the order of the answers is checked too.
  sim.end_show(false);
  frames(1);
  EXPECT_EQ(results, (std::vector<pf::sdk::ShowResult>{pf::sdk::ShowResult::Failed,
                                                       pf::sdk::ShowResult::Skipped}));
  // It fills again after the show.
  run_for(1.1);
  EXPECT_TRUE(vendor.is_ready("rewardedVideo"));
}

}  // namespace
