// settings.ini in the data folder: written with its defaults at the first launch, and its values
// reach the ad networks, the remote configuration's address and the web requests' timeout.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/start/service_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/net/reachability.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/os/links.hpp"
#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/deployment_settings.hpp"
#include "tests/support/ad_networks_script.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Runs each case in its own empty data folder: put the settings file there if the case has one,
// start an engine and the service object, step one frame, then compare what the ad networks, the
// web requests and the links received. The final check reads the file back, so it covers creating
// a missing file as well as filling up a partial one.
TEST(DeploymentSettings, TheFirstLaunchWritesTheDefaultsAndALaterOneUsesTheEdits) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: none yet
    // Matched as a whole recorded call, so the ID has to arrive in exactly this text.
    const char* init_call;
    const char* admob_call;
    std::string address;
    double timeout_s;
    std::string store_page, privacy_page;
  };
  // The edited file sets 6 of the 17 keys checked at the end. The last case sets only
  // RequestTimeout, to -1, and expects 10 as on a first launch.
  const Case cases[] = {
      {"first launch", nullptr, "ironSource.init 5b1e4c2a rewardedVideo",
       "AdMob.initialize bikegame-admob-interstitial",
       "https://config.bikegame.invalid/allcomman.xml", 10,
       "market://details?id=com.bikegame.stunt", "https://bikegame.invalid/Privacy-Policy.html"},
      {"edited",
       "IronSourceID = 0badf00d\nAdmobAdUnitID = ca-unit-7\nRequestTimeout = 2.5\n"
       "AllCommonUrl = https://config.edited.invalid/c.xml\nApplicationId = com.example.ride\n"
       "PrivacyUrl = https://legal.example/privacy.html\n",
       "ironSource.init 0badf00d rewardedVideo", "AdMob.initialize ca-unit-7",
       "https://config.edited.invalid/c.xml", 2.5, "market://details?id=com.example.ride",
       "https://legal.example/privacy.html"},
      {"a timeout that is no number of seconds", "RequestTimeout = -1\n",
       "ironSource.init 5b1e4c2a rewardedVideo", "AdMob.initialize bikegame-admob-interstitial",
       "https://config.bikegame.invalid/allcomman.xml", 10,
       "market://details?id=com.bikegame.stunt", "https://bikegame.invalid/Privacy-Policy.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::test::TempDir data;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine starts.
    if (c.file) std::ofstream(data.path() / k_settings_file_name) << c.file;
    pf::Engine engine(pf::EngineConfig{data.path(), 1, 60});
    engine.system<pf::Reachability>().set_fixed(false);  // nothing is fetched
    const content::Services s = content::build_service_object({.menu_load = false});
    engine.step_frame();
    // Searched with find, so other calls and their order do not matter.
    const auto& calls = pf::test::ad_sim().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.init_call), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.admob_call), calls.end());
    EXPECT_EQ(s.ads->AllCommonUrl, c.address);
    EXPECT_DOUBLE_EQ(engine.system<pf::WebRequests>().timeout(), c.timeout_s);
    EXPECT_EQ(s.ads->StorePageUrl(), c.store_page);
    s.ads->PrivayPolicyClick();
    // Comparing the whole list also proves that starting up opened no link of its own.
    EXPECT_EQ(engine.system<pf::Links>().opened(), std::vector<std::string>{c.privacy_page});
    // Every key is in the file afterwards.
    std::ifstream in(data.path() / k_settings_file_name);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The " =" after the name keeps a key from matching a longer one that merely begins with it.
    for (const char* key :
         {"AllCommonUrl", "CrossPromotionFolder", "AdmobAdUnitID", "AdmobRewardID", "AdmobBannerID",
          "VendorGameID", "IronSourceID", "VendorPlacementId", "ApplicationId", "ShareUrl",
          "YoutubeUrl", "TwitterUrl", "FacebookUrl", "InstagramUrl", "MoreGamesUrl", "PrivacyUrl",
          "RequestTimeout"})
      EXPECT_NE(text.find(std::string(key) + " ="), std::string::npos) << key;
  }
}

}  // namespace
