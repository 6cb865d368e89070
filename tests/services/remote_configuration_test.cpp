// The remote configuration, fetched from a loopback server at the start-up scene's first frame:
// a full document, documents broken in one place, the append and replace rules, the gift
// amounts, the more-games pairs, the addresses and amounts it may not set, failed fetches and an
// answer that comes after the menu timer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/start/service_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/net/reachability.hpp"
#include "platform/net/web_requests.hpp"
#include "services/ad_manager.hpp"
#include "services/deployment_settings.hpp"
#include "services/xml_reader.hpp"
#include "tests/services/start_up_launch.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::test::LoopbackServer;

std::string fixture() {
  // A file that can't be opened gives an empty string, which the check in edited() then reports as
  // a missing text.
  std::ifstream in(std::string(BIKEGAME_FIXTURES) + "/allcomman.xml");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture with `from` replaced by `to` (which must be there).
std::string edited(const std::string& from, const std::string& to) {
  std::string doc = fixture();
  // Only the first occurrence changes, and a text that isn't there fails the test through
  // EXPECT_NE but still returns the document unedited.
  const size_t at = doc.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) doc.replace(at, from.size(), to);
  return doc;
}

const std::string k_image_host = "https://promo.bikegame.example/";

// A launch from the start-up scene whose settings point the remote configuration at the
// loopback server (or at `url`).
struct Launch : services_test::StartUpLaunch {
  // The answer has to be served before start(), since the document is fetched in the start-up
  // scene's first frame. Without an answer nothing is served at /allcomman.xml; a non-empty url
  // sends the fetch there instead of to this server.
  explicit Launch(std::optional<LoopbackServer::Answer> answer, uint64_t seed = 1,
                  bool online = true, std::string url = {}) {
    if (answer) {
      // The images and the cross-promotion folder are on the loopback server too (it has none
      // of them), so no test waits on a name lookup.
      std::string& body = answer->body;
      // The position isn't advanced after a replacement: the search resumes at the start of the
      // inserted address and can't find the image host in it, so the loop ends.
      for (size_t at = 0; (at = body.find(k_image_host, at)) != std::string::npos;)
        body.replace(at, k_image_host.size(), promo(""));
      server.serve("/allcomman.xml", *answer);
    }
    open(url.empty() ? server.url("/allcomman.xml") : url, promo(""), online, seed);
    start();
  }
  // Where an image of the documents' image host is fetched from.
  std::string promo(const std::string& file) const { return server.url("/promo/" + file); }
};

LoopbackServer::Answer ok(std::string body) {
  return {200, std::move(body)};
}

// What each step of the document sets, checked against the fixture's values (the first
// `steps` steps) or the defaults (the rest). Steps: 1 pop-up levels, 2 coins, 3 watch-to-unlock,
// 4 rotations, 5 texts, 6 delays, 7 share link, 8 page tables, 9 more games.
void expect_steps_read(AdManager& ads, int steps) {
  using V = std::vector<int>;
  // Each line checks both ways: a value must be the fixture's when its step was reached and the
  // default when it was not, so a step skipped and a step read past the break both fail. With
  // steps at 4, for example, the banner rotation must be {3} while ShareDesc is still empty and
  // AdDelay still 90. Steps that set several values are checked through some of them.
  EXPECT_EQ(ads.RatingPopInLevels, (steps >= 1 ? V{3, 6, 9} : V{}));
  EXPECT_EQ(ads.GiftPopInLevels, (steps >= 1 ? V{2, 5} : V{}));
  EXPECT_EQ(ads.GiftBoxCoinsList.size(), steps >= 1 ? 20u : 0u);
  EXPECT_EQ(ads.ShareCoins, steps >= 2 ? 150 : 0);
  EXPECT_EQ(ads.WatchToUnlockPopList_LF, (steps >= 3 ? V{2, 4} : V{}));
  EXPECT_EQ(ads.RotationBannerAdsList, (steps >= 4 ? V{3} : V{1, 2, 3}));
  EXPECT_EQ(ads.ShareDesc, steps >= 5 ? "Share the ride" : "");
  EXPECT_FLOAT_EQ(ads.LcAdDelay, steps >= 6 ? 1.5f : 0);
  EXPECT_EQ(ads.AdDelay, steps >= 6 ? 60 : 90);
  EXPECT_EQ(ads.ShareUrl,
            steps >= 7 ? "https://share.bikegame.example/ride" : "https://bikegame.invalid/share");
  EXPECT_EQ(ads.BannerAdInPages, steps >= 8 ? (std::array<int, 6>{0, 2, 3, 0, 5, 6})
                                            : (std::array<int, 6>{1, 0, 0, 4, 0, 6}));
  EXPECT_EQ(ads.MgImgLinkList.size(), steps >= 9 ? 2u : 0u);
}

TEST(RemoteConfiguration, TheFullDocumentSetsEveryValue) {
  LoopbackServer::Answer held = ok(fixture());
  // The server keeps the answer back until release(), which leaves time to change the fields the
  // document is to overwrite.
  held.held = true;
  Launch l(held);
  AdManager& ads = l.ads();
  // Moved on while the answer is on its way: the document puts them back.
  ads.AdIndexAtRAdsList = ads.AdIndexAtVideoRAdsList = ads.AdIndexAtRBannerAdsList = 1;
  ads.LastAdShownTime = 500;
  l.server.release();
  l.settle();
  using V = std::vector<int>;
  EXPECT_EQ(ads.RatingPopInLevels, (V{3, 6, 9}));
  EXPECT_EQ(ads.SharingPopInLevels, (V{4, 8}));
  EXPECT_EQ(ads.GiftPopInLevels, (V{2, 5}));
  EXPECT_EQ(ads.RateCoins, 250);
  EXPECT_EQ(ads.ShareCoins, 150);
  EXPECT_EQ(ads.WatchToUnlockPopList_LC, (V{3, 7}));
  EXPECT_EQ(ads.WatchToUnlockPopList_LF, (V{2, 4}));
  EXPECT_EQ(ads.RotationAdsList, (V{2, 1}));
  EXPECT_EQ(ads.RotationVideoAdsList, (V{3, 2, 1}));
  EXPECT_EQ(ads.RotationBannerAdsList, (V{3}));
  // A counter left at its 1 would show in the sum.
  EXPECT_EQ(ads.AdIndexAtRAdsList + ads.AdIndexAtVideoRAdsList + ads.AdIndexAtRBannerAdsList, 0);
  EXPECT_EQ(ads.RateDesc, "Rate us five stars");
  EXPECT_EQ(ads.ShareDesc, "Share the ride");
  EXPECT_FLOAT_EQ(ads.LcAdDelay, 1.5f);
  EXPECT_FLOAT_EQ(ads.LfAdDelay, 0.25f);
  EXPECT_FLOAT_EQ(ads.InGameAdDelay, 2);
  EXPECT_FLOAT_EQ(ads.LsAdDelay, 0.75f);
  EXPECT_FLOAT_EQ(ads.UpgradeAdDelay, 0.75f);
  EXPECT_EQ(ads.AdDelay, 60);
  // The last ad's time is set to minus the gap, -60 for a gap of 60, so the 500 from above is gone
  // and a full gap already lies between it and time 0.
  EXPECT_FLOAT_EQ(ads.LastAdShownTime, -60);
  EXPECT_EQ(ads.ShareUrl, "https://share.bikegame.example/ride");
  EXPECT_EQ(ads.AdInPages, (std::array<int, 6>{1, 2, 0, 4, 5, 6}));
  EXPECT_EQ(ads.BannerAdInPages, (std::array<int, 6>{0, 2, 3, 0, 5, 6}));
  EXPECT_EQ(ads.IsAdsOn, 1);
  EXPECT_EQ(ads.MgImgLinkList, (std::vector<std::string>{l.promo("mg1.png"), l.promo("mg2.png")}));
  EXPECT_EQ(ads.MgLinkToList, (std::vector<std::string>{"market://details?id=com.bikegame.one",
                                                        "https://games.bikegame.example/two"}));
  // Neither image can be downloaded here, yet each address still gets an entry, which keeps the
  // picture list in step with the addresses and links.
  EXPECT_EQ(ads.MgImgList.size(), 2u);
  const XMLReader* reader = ads.object().get<XMLReader>();
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->MainNode.name(), "GameData");
  EXPECT_EQ(reader->MoreGamesNode.name(), "moregames");
  // The menu's house ad stays on: the menu waits for its 4 s.
  l.engine->run_for(3);
  EXPECT_EQ(l.menu_builds, 0);
  l.engine->run_for(1.2);
  EXPECT_EQ(l.menu_builds, 1);
}

TEST(RemoteConfiguration, ABrokenDocumentKeepsWhatWasReadBeforeTheBreakAndNothingAfter) {
  struct Case {
    const char* name;
    std::string document;
    int steps;  // the steps read before the break
  };
  const std::string full = fixture();
  // An error stops the read at its step. LFCount="2__4" leaves the list empty, without the 2 that
  // could be read, so a list is parsed in full before it is stored; seven banner pages likewise
  // leave all six defaults in place. A decimal needs a point: "1,5" ends the read at step 6, so 5
  // steps stand. Half a document isn't read up to the cut but counts as none, which gives 0.
  const Case cases[] = {
      {"the full document", full, 9},
      {"no Desc", edited(R"(<Desc RateDesc="Rate us five stars" ShareDesc="Share the ride"/>)", ""),
       4},
      {"an empty RateInLvls", edited(R"(RateInLvls="3_6_9")", R"(RateInLvls="")"), 0},
      {"a non-numeric item", edited(R"(LCCount="3_7")", R"(LCCount="3_seven")"), 2},
      {"an empty item", edited(R"(LFCount="2_4")", R"(LFCount="2__4")"), 2},
      {"a decimal with a comma", edited(R"(lcaddelay="1.5")", R"(lcaddelay="1,5")"), 5},
      {"7 items in pages", edited(R"(pages="1_2_0_4_5_6")", R"(pages="1_2_0_4_5_6_7")"), 7},
      {"7 items in the banner pages",
       edited(R"(BannerAdPages="0_2_3_0_5_6")", R"(BannerAdPages="0_2_3_0_5_6_0")"), 7},
      {"no shareLink", edited(R"(<shareLink urlFB="https://share.bikegame.example/ride"/>)", ""),
       6},
      {"no GameData", edited("GameData>\n  <PopUpLvls", "Config>\n  <PopUpLvls"), 0},
      {"malformed XML", full.substr(0, full.size() / 2), 0},
      {"not XML at all", "Service Unavailable", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch l(ok(c.document));
    l.settle();
    expect_steps_read(l.ads(), c.steps);
  }
}

TEST(RemoteConfiguration, ListsAreReplacedOrAppendedAndPageEntriesBeyondTheItemsStay) {
  LoopbackServer::Answer held = ok(edited(R"(pages="1_2_0_4_5_6")", R"(pages="0_2_3")"));
  held.held = true;
  Launch l(held);
  AdManager& ads = l.ads();
  // The starting values differ from the fixture's, so what is left of them tells an append from a
  // replacement. The rating, sharing, rotation and more-games lists come out with the document's
  // items alone; the gift and watch-to-unlock lists keep their old items in front.
  ads.RatingPopInLevels = {1};
  ads.SharingPopInLevels = {1};
  ads.GiftPopInLevels = {11};
  ads.GiftBoxCoinsList = {7};
  ads.WatchToUnlockPopList_LC = {12};
  ads.WatchToUnlockPopList_LF = {13};
  ads.RotationAdsList = {3, 3};
  ads.MgImgLinkList = {"https://old.example/x.png"};
  // Six nines show which entries the three items reach: 0, 2 and 3 land in the first three and the
  // others stay 9.
  ads.AdInPages = {9, 9, 9, 9, 9, 9};
  l.server.release();
  l.settle();
  using V = std::vector<int>;
  EXPECT_EQ(ads.RatingPopInLevels, (V{3, 6, 9}));
  EXPECT_EQ(ads.SharingPopInLevels, (V{4, 8}));
  EXPECT_EQ(ads.GiftPopInLevels, (V{11, 2, 5}));
  // One amount from before plus the twenty drawn; the size is asserted because the next line
  // indexes the list.
  ASSERT_EQ(ads.GiftBoxCoinsList.size(), 21u);
  EXPECT_EQ(ads.GiftBoxCoinsList[0], 7);
  EXPECT_EQ(ads.WatchToUnlockPopList_LC, (V{12, 3, 7}));
  EXPECT_EQ(ads.WatchToUnlockPopList_LF, (V{13, 2, 4}));
  EXPECT_EQ(ads.RotationAdsList, (V{2, 1}));
  EXPECT_EQ(ads.MgImgLinkList.size(), 2u);
  EXPECT_EQ(ads.AdInPages, (std::array<int, 6>{0, 2, 3, 9, 9, 9}));
}

TEST(RemoteConfiguration, GiftAmountsAreDrawnPerLaunchAndNeverComeWithoutTheirLevels) {
  struct Case {
    const char* name;
    std::string document;
    std::vector<int> levels;  // the gift levels taken
    int base;                 // the amounts are base + 100 to base + 900
  };
  // With the base 500 the amounts run from 600 to 1400 in steps of 100; -300 counts as 0 and gives
  // 100 to 900. The "5OO" holds two letters O, so it doesn't parse, and then, as with no base, the
  // gift levels 2 and 5 aren't taken either: a level without amounts would have no gift to draw.
  const Case cases[] = {
      {"500", fixture(), {2, 5}, 500},
      {"a negative base counts as 0",
       edited(R"(GiftCoins="500")", R"(GiftCoins="-300")"),
       {2, 5},
       0},
      {"a base that is not a number", edited(R"(GiftCoins="500")", R"(GiftCoins="5OO")"), {}, 0},
      {"no base", edited(R"( GiftCoins="500")", ""), {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch l(ok(c.document));
    l.settle();
    const AdManager& ads = l.ads();
    EXPECT_EQ(ads.GiftPopInLevels, c.levels);
    ASSERT_EQ(ads.GiftBoxCoinsList.size(), c.levels.empty() ? 0u : 20u);
    std::set<int> seen;
    for (int amount : ads.GiftBoxCoinsList) {
      EXPECT_EQ((amount - c.base) % 100, 0) << amount;
      EXPECT_GE(amount, c.base + 100);
      EXPECT_LE(amount, c.base + 900);
      seen.insert(amount);
    }
    // Nine different amounts are possible, so twenty entries with three or fewer among them would
    // point to one draw being reused.
    if (!c.levels.empty()) {
      EXPECT_GT(seen.size(), 3u);  // drawn anew for each amount
    }
    // The gift box draws one of them, and nothing from an empty list.
    const int gift = ads.DrawGiftBoxCoins();
    if (c.levels.empty()) {
      EXPECT_EQ(gift, 0);
    } else {
      EXPECT_TRUE(seen.count(gift));
    }
  }
  // The same seed draws the same amounts; another seed other ones.
  std::vector<std::vector<int>> draws;
  // Each seed gets a launch of its own, and the amounts are copied out before that launch ends.
  // Two sevens come first, so draws[0] and draws[1] must match and draws[2], from seed 8, must
  // not.
  for (uint64_t seed : {7, 7, 8}) {
    Launch l(ok(fixture()), seed);
    l.settle();
    draws.push_back(l.ads().GiftBoxCoinsList);
  }
  EXPECT_EQ(draws[0], draws[1]);
  EXPECT_NE(draws[0], draws[2]);
}

TEST(RemoteConfiguration, MoreGamesPairEachImageWithTheLinkOfItsNumber) {
  struct Case {
    const char* name;
    std::string attributes;                  // of the moregames element
    std::vector<std::string> images, links;  // the images by their file on the image host
  };
  // The image decides whether a number yields a pair. Number 3 with only a link is left out, so 1,
  // 2 and 4 fill positions 0 to 2; an image without a link gets an empty one, so both lists keep
  // the same length. A plain http image drops its number, while a javascript or malformed market
  // link only turns empty. Without IsMgOn="1" no pair is read.
  const Case cases[] = {
      {"numbers 1, 2 and 4",
       R"(IsMgOn="1" mgImgLink1="https://promo.bikegame.example/1.png" mgLinkto1="https://l/1" )"
       R"(mgImgLink2="https://promo.bikegame.example/2.png" mgLinkto2="https://l/2" )"
       R"(mgLinkto3="https://l/3" mgImgLink4="https://promo.bikegame.example/4.png" )"
       R"(mgLinkto4="https://l/4")",
       {"1.png", "2.png", "4.png"},
       {"https://l/1", "https://l/2", "https://l/4"}},
      {"an image without a link",
       R"(IsMgOn="1" mgImgLink3="https://promo.bikegame.example/3.png")",
       {"3.png"},
       {""}},
      {"unsafe addresses",
       R"(IsMgOn="1" mgImgLink1="http://promo.bikegame.example/1.png" mgLinkto1="https://l/1" )"
       R"(mgImgLink2="https://promo.bikegame.example/2.png" mgLinkto2="javascript:void" )"
       R"(mgImgLink3="https://promo.bikegame.example/3.png" mgLinkto3="market://details?id=x" )"
       R"(mgImgLink4="https://promo.bikegame.example/4.png" mgLinkto4="market:foo")",
       {"2.png", "3.png", "4.png"},
       {"", "market://details?id=x", ""}},
      {"only numbers 1 to 10",
       R"(IsMgOn="1" mgImgLink11="https://promo.bikegame.example/11.png")",
       {},
       {}},
      {"switched off", R"(IsMgOn="0" mgImgLink1="https://promo.bikegame.example/1.png")", {}, {}},
      {"no switch", R"(mgImgLink1="https://promo.bikegame.example/1.png")", {}, {}},
  };
  // This runs from the start of the moregames element to the end of the fixture; the loop below
  // cuts it after the first "/>", the 2 counting those two characters, so the element is replaced
  // whole.
  const std::string from = fixture().substr(fixture().find("<moregames"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer::Answer held =
        ok(edited(from.substr(0, from.find("/>") + 2), "<moregames " + c.attributes + "/>"));
    held.held = true;
    Launch l(held);
    l.ads().MgImgLinkList = {"https://old.example/x.png"};  // emptied by any moregames element
    l.ads().MgLinkToList = {"https://old.example/x"};
    l.server.release();
    l.settle();
    std::vector<std::string> images;
    for (const std::string& file : c.images) images.push_back(l.promo(file));
    EXPECT_EQ(l.ads().MgImgLinkList, images);
    EXPECT_EQ(l.ads().MgLinkToList, c.links);
    EXPECT_EQ(l.ads().MgImgList.size(), c.images.size());
  }
}

TEST(RemoteConfiguration, TheDocumentSetsOnlyHttpsShareLinksAndNoNegativeCoins) {
  struct Case {
    const char* name;
    std::string document;
    std::string share_url;
    int rate_coins;
  };
  // A refused share link leaves the default address in place and the coins as given. Of the
  // amounts, -50 is raised to 0, and " +40 " is read as 40 with its blanks and sign.
  const Case cases[] = {
      {"as given", fixture(), "https://share.bikegame.example/ride", 250},
      {"a plain http share link",
       edited("https://share.bikegame.example/ride", "http://share.bikegame.example/ride"),
       "https://bikegame.invalid/share", 250},
      {"a script as share link", edited("https://share.bikegame.example/ride", "javascript:x()"),
       "https://bikegame.invalid/share", 250},
      {"negative coins", edited(R"(RateCoins="250")", R"(RateCoins="-50")"),
       "https://share.bikegame.example/ride", 0},
      {"a number with blanks and a sign", edited(R"(RateCoins="250")", R"(RateCoins=" +40 ")"),
       "https://share.bikegame.example/ride", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch l(ok(c.document));
    l.settle();
    EXPECT_EQ(l.ads().ShareUrl, c.share_url);
    EXPECT_EQ(l.ads().RateCoins, c.rate_coins);
    // The read goes on after an address it ignores.
    EXPECT_EQ(l.ads().AdInPages, (std::array<int, 6>{1, 2, 0, 4, 5, 6}));
  }
}

TEST(RemoteConfiguration, ANegativeAdGapCountsAsNone) {
  // The lowest int once wrapped round when the gap was turned into the last ad's time.
  for (const char* gap : {"-30", "-2147483648"}) {
    SCOPED_TRACE(gap);
    Launch l(ok(edited(R"(Addelay="60")", std::string("Addelay=\"") + gap + "\"")));
    l.settle();
    EXPECT_EQ(l.ads().AdDelay, 0);
    // Minus a gap of 0 is 0. Taken as it stands, -30 would have put the last ad at 30, and the
    // lowest int has no positive counterpart to negate to.
    EXPECT_FLOAT_EQ(l.ads().LastAdShownTime, 0);
  }
}

TEST(RemoteConfiguration, AFailedFetchReadsNothingAndTheMenuWaitsForItsTimer) {
  struct Case {
    const char* name;
    std::optional<LoopbackServer::Answer> answer;
    bool online = true;
    bool refused = false;
  };
  // The failed answers carry a document that switches ads off. If it were read the menu would load
  // at once, so the menu's wait for its timer shows that the body was ignored.
  const std::string ads_off = edited(R"(AdsOn="1")", R"(AdsOn="0")");
  const Case cases[] = {
      {"refused connection", std::nullopt, true, true},
      {"404", LoopbackServer::Answer{404, ads_off}},
      {"500", LoopbackServer::Answer{500, ads_off}},
      {"a truncated body", LoopbackServer::Answer{200, ads_off, true}},
      {"offline", ok(ads_off), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::test::LogTap log;
    pf::log::set_min_level(pf::log::Level::Debug);  // the reader's diagnostics
    Launch l(c.answer, 1, c.online, c.refused ? pf::test::refused_url() : "");
    l.settle();
    expect_steps_read(l.ads(), 0);
    // The refused case fetches from an address outside this server, so its request count stays 0,
    // as it does offline, where no request arrives.
    EXPECT_EQ(l.server.requests("/allcomman.xml"), c.online && !c.refused ? 1 : 0);
    EXPECT_EQ(log.contains("Network Issue while Loading ALL XML"), !c.online);
    pf::log::set_min_level(pf::log::Level::Info);
    l.engine->run_for(3.5);
    EXPECT_EQ(l.menu_builds, 0);
    l.engine->run_for(0.6);
    EXPECT_EQ(l.menu_builds, 1);
  }
}

TEST(RemoteConfiguration, AdsSwitchedOffLoadTheMenuAtOnceAndALateAnswerLoadsItNoMoreThanOnce) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "answered after the 4 s timer" : "answered at once");
    LoopbackServer::Answer answer = ok(edited(R"(AdsOn="1")", R"(AdsOn="0")"));
    answer.held = late;
    Launch l(answer);
    if (late) {
      // The timer has loaded the menu before the document arrives, so the switch comes too late to
      // cause a load.
      l.engine->run_for(4.5);  // the timer's load
      EXPECT_EQ(l.menu_builds, 1);
      l.server.release();
    }
    l.settle();
    EXPECT_EQ(l.ads().IsAdsOn, 0);
    // Five more seconds outlast the 4 s timer, so a second load, whether from the timer or the
    // late answer, would raise the count to 2.
    l.engine->run_for(5);
    EXPECT_EQ(l.menu_builds, 1);
    ASSERT_TRUE(l.menu_at);
    if (late) {
      EXPECT_NEAR(*l.menu_at, 4.07, 0.05);
    } else {
      EXPECT_LT(*l.menu_at, 0.5);
    }
  }
}

}  // namespace
