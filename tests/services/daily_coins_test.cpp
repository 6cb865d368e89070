// The daily login coins, the first-completion level coins and the daily challenge's clock, on
// the calendar's fake clock; the login ladder also through its page in the menu.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/run.hpp"
#include "menus/player_pref_manager.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/os/calendar.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "services/ad_manager.hpp"
#include "services/daily_challenge_timer.hpp"
#include "services/daily_new.hpp"
#include "services/rc_coins.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::DateTime;
using pf::TimeSpan;

struct Clocked {
  pf::test::TempDir data;
  pf::Engine engine{pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60}};
  pf::Calendar& calendar = engine.system<pf::Calendar>();
  Clocked() {
    content::reset_run_state();
    calendar.set_now(*DateTime::from_local(2026, 12, 30, 10, 0, 0));
  }
  void later(TimeSpan s) { calendar.advance(s); }
};

TEST(LoginCoins, TheLadderPaysEachStepADayApartThenNothing) {
  Clocked c;
  struct Step {
    const char* what;
    TimeSpan wait;  // before the claim
    int pays;
    int day_after;  // "BikeDay"
  };
  const TimeSpan day = TimeSpan::from_days(1);
  const Step steps[] = {
      {"first use", {}, 1000, 1},
      {"a moment later", TimeSpan::from_seconds(0.5), 0, 1},
      {"the same day", TimeSpan::from_hours(23), 0, 1},
      {"a day after the first", TimeSpan::from_hours(1), 2000, 2},
      {"three days later: a missed day does not reset", TimeSpan::from_days(3), 2500, 3},
      {"step 4", day, 3000, 4},
      {"step 5", day, 3500, 5},
      {"step 6", day, 4000, 6},
      {"step 7", day, 4500, 7},
      {"step 8", day, 5000, 8},
      {"after the eighth", TimeSpan::from_days(2), 0, 8},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    c.later(s.wait);
    EXPECT_EQ(RCCoins::CheckDailyCoins(), s.pays);
    EXPECT_EQ(RCCoins::AddDailyCoins(), s.pays);
    EXPECT_EQ(RCCoins::GetCurrentDay(), s.day_after);
  }
}

TEST(LoginCoins, AClockSetBackPaysNothingAndACorruptStepOrTimeIsNoIndex) {
  Clocked c;
  ASSERT_EQ(RCCoins::AddDailyCoins(), 1000);
  c.later(-TimeSpan::from_days(3));
  EXPECT_EQ(RCCoins::CheckDailyCoins(), 0);
  EXPECT_EQ(RCCoins::AddDailyCoins(), 0);
  EXPECT_EQ(RCCoins::GetCurrentDay(), 1);

  // A negative step reads as the ladder's start.
  c.later(TimeSpan::from_days(5));
  pf::store::set_int("BikeDay", -3);
  EXPECT_EQ(RCCoins::CheckDailyCoins(), 1000);
  EXPECT_EQ(RCCoins::AddDailyCoins(), 1000);
  EXPECT_EQ(RCCoins::GetCurrentDay(), 1);

  // A stored time in another locale's form reads as none: the first use again.
  pf::store::set_string("RCcoins", "30.12.2026 10:00:00");
  pf::store::set_int("BikeDay", 4);
  EXPECT_EQ(RCCoins::AddDailyCoins(), 1000);
  EXPECT_EQ(RCCoins::GetCurrentDay(), 1);
}

TEST(LevelCoins, EachNewHighestLevelPaysOnceByItsNumber) {
  Clocked c;
  const struct {
    int level;
    int pays;
  } steps[] = {{0, 0}, {1, 1000},  {1, 0},     {2, 1500},  {3, 2000}, {5, 2000},
               {4, 0}, {10, 2000}, {11, 2500}, {20, 2500}, {20, 0}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.level);
    EXPECT_EQ(RCCoins::AddLevelCoins(s.level), s.pays);
  }
  EXPECT_EQ(pf::store::get_int("RLevelCoin", -1), 20);
}

TEST(DailyChallenge, AvailableUntilTheStoredTimeThenACountdown) {
  Clocked c;
  pf::SceneObject& o = *pf::SceneObject::create("Daily");
  o.set_active(false);
  auto& daily = o.add<Daily_New>();
  auto& text = o.add<pf::UiText>();
  daily.timeTxt = &text;
  const std::string& key = PlayerPrefManager::dailyCTime;

  DailyChallengeTimer::DailyChallangeActive = false;
  o.set_active(true);  // nothing stored: available, and still nothing stored
  EXPECT_TRUE(DailyChallengeTimer::DailyChallangeActive);
  EXPECT_FALSE(pf::store::has_key(key));

  const DateTime now = c.calendar.now();
  pf::store::set_string(key, (now + TimeSpan::from_hours(2)).general_text());
  c.later(TimeSpan::from_seconds(3));
  o.set_active(false);
  o.set_active(true);
  EXPECT_FALSE(DailyChallengeTimer::DailyChallangeActive);
  EXPECT_EQ(text.text, "1:59:57");
  EXPECT_EQ(pf::store::get_int(PlayerPrefManager::Editor_levelsplayed, 0), 1);

  c.later(TimeSpan::from_hours(2));  // past the stored time: available, the next a day away
  o.set_active(false);
  o.set_active(true);
  EXPECT_TRUE(DailyChallengeTimer::DailyChallangeActive);
  EXPECT_EQ(pf::store::get_string(key, ""), c.calendar.now().add_days(1).general_text());

  pf::store::set_string(key, "not a date");  // reads as none: available
  DailyChallengeTimer::DailyChallangeActive = false;
  o.set_active(false);
  o.set_active(true);
  EXPECT_TRUE(DailyChallengeTimer::DailyChallangeActive);
}

// The menu scene's login page at its first frame, its CLAIM and what the total then holds.
struct MenuRun {
  pf::test::TempDir data;
  pf::Engine engine{pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60}};
  // from_the_start: through the start scene, as the game starts, with its service object.
  explicit MenuRun(const std::function<void()>& before = {}, bool from_the_start = false) {
    engine.system<pf::Calendar>().set_now(*DateTime::from_local(2026, 12, 30, 10, 0, 0));
    if (before) before();
    content::RunOptions options;
    if (!from_the_start) options.scene = "Menu";
    std::string error;
    EXPECT_TRUE(content::start_run(engine, options, &error)) << error;
    if (from_the_start)
      while (pf::scene::active().name != "Menu" && pf::time::now() < 30) engine.step_frame();
    engine.run_for(0.6);  // the load, the first frame and the slide
  }
  pf::Ref<pf::SceneObject> page() const { return pf::SceneObject::find("LoginCoinsPage"); }
  bool shown() const { return page() && page()->active_self(); }
  std::string claim_text() const {
    pf::Ref<pf::SceneObject> b = pf::SceneObject::find("LoginClaimButtonLabel");
    return b ? b->get<pf::UiText>()->text : "?";
  }
  bool claim() {
    pf::Ref<pf::SceneObject> b = pf::SceneObject::find("LoginClaimButton");
    const bool clicked = b && b->get<pf::UiButton>()->click();
    engine.step_frame();
    return clicked;
  }
};

TEST(LoginCoinsPage, TheMenuOffersTheDaysCoinsAndClaimPaysWhatItShows) {
  {
    MenuRun run;
    ASSERT_TRUE(run.shown());
    EXPECT_EQ(run.claim_text(), "CLAIM 1000");
    ASSERT_TRUE(run.claim());
    EXPECT_FALSE(run.shown());
    EXPECT_EQ(Upgradepage::CheckCash(), 1000);
    ASSERT_TRUE(Upgradepage::Obj && Upgradepage::Obj->Availablecahtext);
    EXPECT_EQ(Upgradepage::Obj->Availablecahtext->text, "1000");  // the bike page under it
  }
  {
    // A negative stored step and a payout two days old: the first step's coins, paid.
    MenuRun run([] {
      pf::store::set_int("BikeDay", -3);
      pf::store::set_string(
          "RCcoins", (pf::Engine::current().system<pf::Calendar>().now() - TimeSpan::from_days(2))
                         .general_text());
    });
    ASSERT_TRUE(run.shown());
    EXPECT_EQ(run.claim_text(), "CLAIM 1000");
    ASSERT_TRUE(run.claim());
    EXPECT_EQ(Upgradepage::CheckCash(), 1000);
    EXPECT_EQ(RCCoins::GetCurrentDay(), 1);
  }
}

// Another copy of the game holds the store's write lock: the claim neither pays nor moves the
// ladder on, and the toast says it was not saved instead of announcing the coins.
TEST(LoginCoinsPage, AClaimTheStoreRefusesPaysNothingAndSaysSo) {
  MenuRun run({}, /*from_the_start=*/true);
  ASSERT_TRUE(run.shown());
  run.engine.store().set_change_wait(std::chrono::milliseconds(0));
  std::unique_ptr<pf::KeyValueStore> other =
      pf::KeyValueStore::open(run.data.path() / pf::k_store_file_name);
  ASSERT_TRUE(other->change([&] { other->set_int("other copy", 1); }));
  pf::test::LogTap log;
  ASSERT_TRUE(run.claim());
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  EXPECT_EQ(RCCoins::GetCurrentDay(), 0);
  EXPECT_TRUE(log.contains(std::string("toast: ") + AdManager::k_not_saved_toast));
  EXPECT_FALSE(log.contains("login coins paid"));
}

TEST(LoginCoinsPage, NothingToClaimTodayKeepsThePageDown) {
  MenuRun run([] {
    pf::store::set_int("BikeDay", 3);
    pf::store::set_string("RCcoins",
                          pf::Engine::current().system<pf::Calendar>().now().general_text());
  });
  EXPECT_FALSE(run.shown());
}

}  // namespace
