// The daily gift and offline earnings: the hours-to-coins rule, the stamps the pages share, the
// pages paying what they show, and the menu opening them after time away.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "content/run.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/os/calendar.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/daily_gift_page.hpp"
#include "services/date_controller.hpp"
#include "services/offline_earnings_page.hpp"
#include "tests/services/services_world.hpp"

namespace {

using pf::DateTime;
using pf::TimeSpan;
using services_test::ServicesWorld;

const DateTime k_start = DateTime::from_unix_microseconds(1'798'646'709LL * 1'000'000);

// The service object as a level run builds it, offline, after its first frame.
void build_services(pf::Engine& engine) {
  content::reset_run_state();
  engine.system<pf::Reachability>().set_fixed(false);
  content::build_service_object({.menu_load = false});
  engine.step_frame();
}

bool click(const pf::Ref<pf::SceneObject>& button) {
  return button && button->get<pf::UiButton>() && button->get<pf::UiButton>()->click();
}

TEST(OfflineEarningsPage, WholeHoursAwayGive200CoinsEachUpTo1000) {
  ServicesWorld w;
  OfflineEarningsPage& page = *OfflineEarningsPage::Instance;
  const struct {
    double hours;
    const char* shown;
  } cases[] = {{0.9, "0"},    {1, "200"},      {4.99, "800"}, {5, "1000"},
               {300, "1000"}, {1e300, "1000"}, {-3.5, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    page.Open(c.hours);
    EXPECT_EQ(page.CoinsTxt->text, c.shown);
    EXPECT_EQ(std::to_string(page.offlineEarningcount), c.shown);
  }
}

TEST(DateController, TheFirstRunStampsBothPagesAndAStampThatIsNoneReadsAsAbsent) {
  pf::test::TempDir dir;
  {
    pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
    engine.system<pf::Calendar>().set_now(k_start);
    build_services(engine);
    EXPECT_EQ(DateController::ReadStamp("DailyGiftLastTime"), k_start);
    EXPECT_EQ(DateController::ReadStamp("OfflineEarningsLastTime"), k_start);
  }
  {
    // A later run leaves them, and reports the time since.
    pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
    engine.system<pf::Calendar>().set_now(k_start + TimeSpan::from_hours(30));
    build_services(engine);
    EXPECT_EQ(DateController::ReadStamp("OfflineEarningsLastTime"), k_start);
    EXPECT_EQ(DateController::Instance->GetTimeSpanDifference_DailyGift(),
              TimeSpan::from_hours(30));
    // Another locale's text, or anything else, counts as no stamp: no time has passed.
    for (const char* bad : {"30.12.2026 17:05:09", "12/30/2026 5:05:09 PM", "-12x", ""}) {
      pf::store::set_string("DailyGiftLastTime", bad);
      EXPECT_EQ(DateController::Instance->GetTimeSpanDifference_DailyGift(), TimeSpan()) << bad;
    }
    pf::store::set_string("OfflineEarningsLastTime", "garbage");
  }
  pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
  engine.system<pf::Calendar>().set_now(k_start + TimeSpan::from_hours(31));
  build_services(engine);  // as on a first run, both are stamped again
  EXPECT_EQ(DateController::ReadStamp("OfflineEarningsLastTime"),
            k_start + TimeSpan::from_hours(31));
}

TEST(DailyGiftPage, PaysWhatItShowsTwiceOverAfterAWatchedVideoAndOncePerOpening) {
  ServicesWorld w;
  w.videos_fill_at_once();
  DailyGiftPage& page = *DailyGiftPage::Instance;
  page.Open();
  EXPECT_EQ(page.CoinsTxt->text, "1000");
  w.run_for(1);
  ASSERT_TRUE(click(page.Claim));
  click(page.Claim);
  EXPECT_EQ(Upgradepage::CheckCash(), 1000);
  EXPECT_TRUE(page.CoinEffect->active_self());
  w.run_for(1.6);
  EXPECT_FALSE(page.object().active_self());

  page.Open();
  ASSERT_TRUE(click(page.ClaimDouble));
  ASSERT_TRUE(w.finish_video(true));
  EXPECT_EQ(page.CoinsTxt->text, "2000");
  EXPECT_EQ(Upgradepage::CheckCash(), 3000);

  // A video closed early gives the plain gift.
  w.run_for(2);
  page.Open();
  ASSERT_TRUE(click(page.ClaimDouble));
  ASSERT_TRUE(w.finish_video(false));
  EXPECT_EQ(page.CoinsTxt->text, "1000");
  EXPECT_EQ(Upgradepage::CheckCash(), 4000);
}

TEST(OfflineEarningsPage, PaysWhatItShowsWithOrWithoutTheVideo) {
  ServicesWorld w;
  w.videos_fill_at_once();
  OfflineEarningsPage& page = *OfflineEarningsPage::Instance;
  page.Open(3.7);
  EXPECT_EQ(page.CoinsTxt->text, "600");
  w.run_for(1);
  ASSERT_TRUE(click(page.Claim));
  click(page.Claim);
  EXPECT_EQ(Upgradepage::CheckCash(), 600);
  w.run_for(2);
  EXPECT_FALSE(page.object().active_self());
  page.Open(2);
  ASSERT_TRUE(click(page.ClaimDouble));
  ASSERT_TRUE(w.finish_video(true));
  EXPECT_EQ(Upgradepage::CheckCash(), 1000);
}

// Another copy of the game holds the store's write lock: a claim pays nothing, so the page
// neither plays its coin burst nor reports a payout; a toast tells the player, and the page
// closes as after any claim.
TEST(ClaimPages, AClaimTheStoreRefusesPaysAndReportsNothing) {
  struct Page {
    const char* name;
    std::function<void()> open;
    std::function<pf::Ref<pf::SceneObject>()> claim, effect, page;
  };
  const Page pages[] = {
      {"daily gift", [] { DailyGiftPage::Instance->Open(); },
       [] { return DailyGiftPage::Instance->Claim; },
       [] { return DailyGiftPage::Instance->CoinEffect; },
       [] { return pf::Ref<pf::SceneObject>(&DailyGiftPage::Instance->object()); }},
      {"offline earnings", [] { OfflineEarningsPage::Instance->Open(3); },
       [] { return OfflineEarningsPage::Instance->Claim; },
       [] { return OfflineEarningsPage::Instance->CoinsBlastEffect; },
       [] { return pf::Ref<pf::SceneObject>(&OfflineEarningsPage::Instance->object()); }},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.name);
    ServicesWorld w;
    w.engine.store().set_change_wait(std::chrono::milliseconds(0));
    std::unique_ptr<pf::KeyValueStore> other =
        pf::KeyValueStore::open(w.data.path() / pf::k_store_file_name);
    p.open();
    w.run_for(1);
    pf::test::LogTap log;
    ASSERT_TRUE(other->change([&] { other->set_int("other copy", 1); }));
    ASSERT_TRUE(click(p.claim()));
    w.run_for(2);
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    EXPECT_FALSE(p.effect()->active_self());
    EXPECT_EQ(w.ads->ToastMsg->text, AdManager::k_not_saved_toast);
    EXPECT_FALSE(log.contains("coins paid"));
    EXPECT_FALSE(p.page()->active_self());
  }
}

// The game as it starts: nothing on the first launch (the stamps are new); a day and more later
// the menu opens the gift, and once it is claimed the offline earnings; an hour later only the
// offline earnings. The bike page's coin label under them follows each payout.
TEST(DailyPages, TheMenuOpensThemAfterTimeAway) {
  pf::test::TempDir dir;
  struct Launch {
    double hours_later;
    bool gift;
    const char* offline;  // the amount shown, or none
    int coins_after;
  } launches[] = {{0, false, nullptr, 0}, {26, true, "1000", 2000}, {27.5, false, "200", 2200}};
  for (const Launch& l : launches) {
    SCOPED_TRACE(l.hours_later);
    pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
    engine.system<pf::Calendar>().set_now(k_start + TimeSpan::from_hours(l.hours_later));
    std::string error;
    ASSERT_TRUE(content::start_run(engine, {}, &error)) << error;
    int menu = 0;
    const int sub =
        pf::scene::loaded().subscribe([&](const pf::SceneInfo& s) { menu += s.name == "Menu"; });
    engine.run_for(4.5);
    ASSERT_EQ(menu, 1);
    pf::scene::loaded().unsubscribe(sub);
    DailyGiftPage& gift = *DailyGiftPage::Instance;
    OfflineEarningsPage& offline = *OfflineEarningsPage::Instance;
    EXPECT_EQ(gift.object().active_self(), l.gift);
    if (l.gift) {
      EXPECT_FALSE(offline.object().active_self());
      engine.run_for(1);
      ASSERT_TRUE(click(gift.Claim));
      engine.run_for(2);
    }
    EXPECT_EQ(offline.object().active_self(), l.offline != nullptr);
    if (l.offline) {
      EXPECT_EQ(offline.CoinsTxt->text, l.offline);
      engine.run_for(1);
      ASSERT_TRUE(click(offline.Claim));
      engine.run_for(2);
    }
    EXPECT_EQ(Upgradepage::CheckCash(), l.coins_after);
    // The bike page under the pages shows the total they paid into.
    ASSERT_TRUE(Upgradepage::Obj && Upgradepage::Obj->Availablecahtext);
    EXPECT_EQ(Upgradepage::Obj->Availablecahtext->text, std::to_string(l.coins_after));
  }
}

}  // namespace
