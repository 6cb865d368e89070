// The reminder series: scheduled once, at its hours, on the first launch; kept whole when a send
// fails or there are more texts than delays; and shown on the desktop once due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/os/calendar.hpp"
#include "platform/os/notifications.hpp"
#include "platform/storage/store.hpp"
#include "services/notifynow.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::Notifications;

// One launch of the game on a data folder: an engine whose calendar stands at a fixed time.
struct Launch {
  pf::Engine engine;
  explicit Launch(const pf::test::TempDir& dir, int64_t unix_s = 1'798'646'709)
      : engine(pf::EngineConfig{dir.path(), 1, 60}) {
    content::reset_run_state();
    engine.system<pf::Calendar>().set_now(pf::DateTime::from_unix_microseconds(unix_s * 1'000'000));
  }
  Notifications& notes() { return engine.system<Notifications>(); }
  // The scheduler's creation, with these texts.
  void notify(int texts) {
    pf::SceneObject& o = *pf::SceneObject::create("Notifications");
    o.set_active(false);
    auto& n = o.add<Notifynow>();
    for (int i = 0; i < texts; ++i) n.Allnotificaiontexts.push_back("text " + std::to_string(i));
    o.set_active(true);
    engine.step_frame();
  }
  std::vector<int64_t> scheduled_delays_ms() {
    std::vector<int64_t> out;
    for (const auto& c : notes().calls()) out.push_back(c.delay_ms);
    return out;
  }
};

constexpr int64_t k_hour_ms = 3'600'000;

TEST(Reminders, TheFirstLaunchSchedulesTheSeriesAtItsHoursAndTheNextLeavesItAlone) {
  pf::test::TempDir dir;
  {
    Launch first(dir);
    first.notify(9);
    EXPECT_EQ(first.notes().cancel_count(), 1);
    const std::vector<int64_t> hours{5, 24, 48, 72, 120, 168, 360, 528, 720};
    std::vector<int64_t> want;
    for (int64_t h : hours) want.push_back(h * k_hour_ms);
    EXPECT_EQ(first.scheduled_delays_ms(), want);
    EXPECT_EQ(want.back(), 2'592'000'000);  // beyond a 32-bit int
    const auto& c = first.notes().calls();
    EXPECT_EQ(c[0].message, " text 0");
    EXPECT_EQ(c[0].title, "Bike Stunt Race");
    EXPECT_EQ(c[0].ticker, "Ticker");
    EXPECT_EQ(c[0].large_icon, "app_icon");
    EXPECT_EQ(c[0].small_icon_color, (pf::Color{0, 0.5f, 0, 1}));
    EXPECT_NE(c[0].id, c[1].id);
    EXPECT_EQ(pf::store::get_int("Notificationtimerindex"), 9);
    EXPECT_EQ(pf::store::get_int("Stopnotification"), 1);
  }
  Launch second(dir);
  second.notify(9);
  EXPECT_EQ(second.notes().cancel_count(), 0);
  EXPECT_TRUE(second.notes().calls().empty());
  EXPECT_EQ(second.notes().pending().size(), 9u);  // the first launch's, still pending
}

// A refused send is tried again, and the launch after goes on from it without cancelling what
// was scheduled; more texts than delays schedule the nine and end the series.
TEST(Reminders, AFailedSendOrTenTextsLeaveTheSeriesComplete) {
  pf::test::TempDir dir;
  {
    Launch first(dir);
    int call = 0;
    first.notes().set_refuser([&](const pf::Notification&) { return ++call == 2; });
    first.notify(4);
    EXPECT_EQ(first.scheduled_delays_ms(), (std::vector<int64_t>{5 * k_hour_ms, 24 * k_hour_ms,
                                                                 24 * k_hour_ms, 48 * k_hour_ms}));
    EXPECT_EQ(first.notes().pending().size(), 3u);
    EXPECT_EQ(pf::store::get_int("Notificationtimerindex"), 3);
    EXPECT_EQ(pf::store::get_int("Stopnotification"), 0);
  }
  {
    Launch second(dir, 1'798'646'709 + 3600);
    second.notify(4);
    EXPECT_EQ(second.notes().cancel_count(), 0);
    EXPECT_EQ(second.scheduled_delays_ms(), (std::vector<int64_t>{72 * k_hour_ms}));
    EXPECT_EQ(second.notes().pending().size(), 4u);
    EXPECT_EQ(pf::store::get_int("Stopnotification"), 1);
  }
  pf::test::TempDir ten;
  {
    Launch first(ten);
    first.notify(10);
    EXPECT_EQ(first.notes().calls().size(), 9u);
    EXPECT_EQ(pf::store::get_int("Stopnotification"), 1);
  }
  Launch second(ten);
  second.notify(10);
  EXPECT_EQ(second.notes().cancel_count(), 0);
  EXPECT_EQ(second.notes().pending().size(), 9u);
}

TEST(Reminders, APendingReminderIsShownOnceWhenItFallsDue) {
  pf::test::TempDir dir;
  pf::test::LogTap log;
  {
    Launch first(dir);
    first.notify(2);
    first.engine.system<pf::Calendar>().advance(pf::TimeSpan::from_hours(5));
    first.engine.step_frame();
    EXPECT_TRUE(log.contains("notification: Bike Stunt Race: text 0"));
    EXPECT_FALSE(log.contains("text 1"));
    EXPECT_EQ(first.notes().pending().size(), 1u);
  }
  // The other one is kept in the store and comes in a later run once due.
  Launch later(dir, 1'798'646'709 + 25 * 3600);
  later.notify(2);
  EXPECT_TRUE(log.contains("notification: Bike Stunt Race: text 1"));
  EXPECT_TRUE(later.notes().pending().empty());
}

// The game's own start: the first launch schedules the nine reminders, the second none.
TEST(Reminders, TheStartUpSchedulesThemOncePerInstallation) {
  pf::test::TempDir dir;
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    pf::Engine engine(pf::EngineConfig{dir.path(), 1, 60});
    std::string error;
    ASSERT_TRUE(content::start_run(engine, {}, &error)) << error;
    engine.run_for(0.5);
    EXPECT_EQ(engine.system<Notifications>().calls().size(), launch == 1 ? 9u : 0u);
    EXPECT_EQ(engine.system<Notifications>().pending().size(), 9u);
  }
}

}  // namespace
