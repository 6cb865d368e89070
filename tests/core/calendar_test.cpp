// The calendar: stored forms of a moment read back as the same moment (also around a
// daylight-saving change), text that is not a stored form reads as none, and the fake clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/os/calendar.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::DateTime;
using pf::TimeSpan;

// Puts the process in a time zone with daylight saving (central Europe, by its POSIX rule, so
// no zone database is needed) and back afterwards.
class CentralEurope {
 public:
  CentralEurope() {
    if (const char* tz = std::getenv("TZ")) old_ = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~CentralEurope() {
    if (old_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", old_.c_str(), 1);
    tzset();
  }

 private:
  std::string old_;
};

DateTime utc(int64_t unix_seconds) {
  return DateTime::from_unix_microseconds(unix_seconds * 1'000'000);
}

TEST(Calendar, PackedFormIsUtcTicksMarkedLocalAsNegativeText) {
  CentralEurope zone;
  const DateTime t = utc(1'798'646'709);  // 2026-12-30 16:05:09 UTC, 17:05:09 local
  EXPECT_EQ(t.utc_ticks(), 639'342'435'090'000'000);
  EXPECT_EQ(t.to_binary_text(), "-8584029601764775808");
  EXPECT_EQ(DateTime::from_binary_text("-8584029601764775808"), t);
  EXPECT_EQ(t.local().hour, 17);
}

TEST(Calendar, StampsRoundTripAcrossDaylightSavingChanges) {
  CentralEurope zone;
  // The clocks go back at 03:00 CEST on 2026-10-25: 02:30 local happens twice, an hour apart.
  const DateTime first = utc(1'792'888'200);  // 00:30 UTC = 02:30 CEST
  const DateTime second = first + TimeSpan::from_hours(1);
  EXPECT_EQ(first.local().hour, 2);
  EXPECT_EQ(second.local().hour, 2);
  EXPECT_EQ(first.local().utc_offset_minutes, 120);
  EXPECT_EQ(second.local().utc_offset_minutes, 60);
  for (const DateTime t : {first, second}) {
    EXPECT_EQ(DateTime::from_binary_text(t.to_binary_text()), t);
    EXPECT_EQ(DateTime::from_binary(t.to_binary()), t);
  }
  // The clocks go forward at 02:00 CET on 2026-03-29: 01:30 to 03:30 local is one hour.
  const auto before = DateTime::from_local(2026, 3, 29, 1, 30);
  const auto after = DateTime::from_local(2026, 3, 29, 3, 30);
  ASSERT_TRUE(before && after);
  EXPECT_EQ(*after - *before, TimeSpan::from_hours(1));
  EXPECT_EQ(DateTime::from_binary_text(after->to_binary_text()), after);
}

TEST(Calendar, GeneralTextRoundTripsInItsOneLocale) {
  CentralEurope zone;
  const DateTime t = utc(1'798'646'709);
  EXPECT_EQ(t.general_text(), "12/30/2026 5:05:09 PM");
  EXPECT_EQ(DateTime::parse_general_text("12/30/2026 5:05:09 PM"), t);
  EXPECT_EQ(utc(1'798'588'800).general_text(), "12/30/2026 1:00:00 AM");
  EXPECT_EQ(utc(1'798'588'800 - 8 * 3600).general_text(), "12/29/2026 5:00:00 PM");
  EXPECT_EQ(DateTime::parse_general_text(utc(1'798'588'800).general_text()), utc(1'798'588'800));
  EXPECT_EQ(DateTime::parse_general_text("12/30/2026 12:00:00 AM")->local().hour, 0);
  EXPECT_EQ(DateTime::parse_general_text("12/30/2026 12:00:00 PM")->local().hour, 12);
}

TEST(Calendar, TextThatIsNoStampReadsAsNone) {
  CentralEurope zone;
  for (const char* bad : {"", "garbage", "30.12.2026 17:05:09", "2026-12-30 17:05:09",
                          "12/30/2026 17:05:09", "13/30/2026 5:05:09 PM", "2/30/2026 5:05:09 PM",
                          "12/30/2026 5:05:09 PM x", "12/30/26 5:05:09 PM"})
    EXPECT_FALSE(DateTime::parse_general_text(bad)) << bad;
  for (const char* bad : {"", "abc", "-8584029601764775808x", "639342435090000000", "12.5", "-1",
                          "99999999999999999999", "-8584029601764775808 1"})
    EXPECT_FALSE(DateTime::from_binary_text(bad)) << bad;
  // The local mark with ticks beyond the year 9999.
  EXPECT_FALSE(
      DateTime::from_binary(static_cast<int64_t>((uint64_t{1} << 63) | 0x3FFF'FFFF'FFFF'FFFF)));
}

TEST(Calendar, SpanComponentsTruncateTowardZero) {
  const TimeSpan s =
      TimeSpan::from_hours(26) + TimeSpan::from_minutes(3) + TimeSpan::from_seconds(9.5);
  EXPECT_EQ(s.days(), 1);
  EXPECT_EQ(s.hours(), 2);
  EXPECT_EQ(s.minutes(), 3);
  EXPECT_EQ(s.seconds(), 9);
  EXPECT_EQ((-s).days(), -1);
  EXPECT_EQ((-s).hours(), -2);
  EXPECT_EQ(TimeSpan::from_hours(720).total_milliseconds(), 2'592'000'000);
}

class CalendarClock : public pf::test::TestWorld {};

TEST_F(CalendarClock, FakeClockStandsUntilMoved) {
  auto& calendar = engine.system<pf::Calendar>();
  EXPECT_FALSE(calendar.faked());
  const DateTime start = utc(1'798'646'709);
  calendar.set_now(start);
  run_for(2);
  EXPECT_EQ(calendar.now(), start);
  calendar.advance(TimeSpan::from_days(1));
  EXPECT_EQ(calendar.now() - start, TimeSpan::from_hours(24));
  calendar.use_system_clock();
  EXPECT_GT(calendar.now(), start - TimeSpan::from_days(3650));
}

}  // namespace
