// Calendar values: a moment (DateTime) shown in the machine's local time zone, a signed span
// between two moments (TimeSpan), and the stored forms of a moment: the packed 64-bit local form
// with its signed decimal text, and the fixed locale's general date-and-time text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// A signed length of time in ticks of 100 ns. The components (days, hours, minutes, seconds) are
// truncated toward zero, so a negative span has negative components.
class TimeSpan {
 public:
  static constexpr int64_t ticks_per_second = 10'000'000;
  static constexpr int64_t ticks_per_minute = 60 * ticks_per_second;
  static constexpr int64_t ticks_per_hour = 60 * ticks_per_minute;
  static constexpr int64_t ticks_per_day = 24 * ticks_per_hour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static constexpr TimeSpan from_seconds(double s) { return TimeSpan(whole(s * ticks_per_second)); }
  static constexpr TimeSpan from_minutes(double m) { return TimeSpan(whole(m * ticks_per_minute)); }
  static constexpr TimeSpan from_hours(double h) { return TimeSpan(whole(h * ticks_per_hour)); }
  static constexpr TimeSpan from_days(double d) { return TimeSpan(whole(d * ticks_per_day)); }

  constexpr int64_t ticks() const { return ticks_; }
  constexpr int days() const { return static_cast<int>(ticks_ / ticks_per_day); }
  constexpr int hours() const { return static_cast<int>(ticks_ / ticks_per_hour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks_ / ticks_per_minute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks_ / ticks_per_second % 60); }
  constexpr double total_days() const { return double(ticks_) / ticks_per_day; }
  constexpr double total_hours() const { return double(ticks_) / ticks_per_hour; }
  constexpr double total_minutes() const { return double(ticks_) / ticks_per_minute; }
  constexpr double total_seconds() const { return double(ticks_) / ticks_per_second; }
  // Whole milliseconds, truncated toward zero.
  constexpr int64_t total_milliseconds() const { return ticks_ / (ticks_per_second / 1000); }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr int64_t whole(double ticks) { return static_cast<int64_t>(ticks); }
  int64_t ticks_ = 0;
};

// A local date and time: held as the moment it names (UTC ticks of 100 ns since 1 January of the
// year 1), so that differences count the time that really passed, also across a daylight-saving
// change, and a stored moment reads back as the same moment. Its wall-clock fields are those of
// the machine's local time zone (the TZ environment variable, else the system's zone).
class DateTime {
 public:
  // The first and last moments a DateTime holds: 0001-01-01 and 9999-12-31, UTC.
  static constexpr int64_t min_ticks = 0;
  static constexpr int64_t max_ticks = 3'155'378'975'999'999'999;
  // UTC ticks of 1970-01-01.
  static constexpr int64_t unix_epoch_ticks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // None outside min_ticks..max_ticks.
  static std::optional<DateTime> from_utc_ticks(int64_t ticks);
  // Microseconds since 1970-01-01 UTC (what system clocks give).
  static DateTime from_unix_microseconds(int64_t us);
  // The moment at which the local wall clock shows these fields; none for fields out of range.
  // A wall time that occurs twice (the hour the clocks go back) gives the one the C library
  // picks; one that never occurs (the hour they go forward) is moved forward by the gap.
  static std::optional<DateTime> from_local(int year, int month, int day, int hour = 0,
                                            int minute = 0, int second = 0);

  constexpr int64_t utc_ticks() const { return utc_ticks_; }

  struct Fields {
    int year, month, day, hour, minute, second;  // month 1-12, day 1-31, hour 0-23
    int utc_offset_minutes;                      // local minus UTC at this moment
  };
  Fields local() const;

  // The result is clamped to the range a DateTime holds.
  DateTime operator+(TimeSpan s) const;
  DateTime operator-(TimeSpan s) const { return *this + -s; }
  // A day is 24 hours here.
  DateTime add_days(double days) const { return *this + TimeSpan::from_days(days); }
  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(utc_ticks_ - o.utc_ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // The packed 64-bit local form: the UTC ticks with bit 63 set to mark local time (so the
  // value is negative).
  int64_t to_binary() const;
  // None for a value without the local mark or whose ticks are out of range.
  static std::optional<DateTime> from_binary(int64_t packed);
  // to_binary as signed decimal text, and back; text that is not exactly a decimal integer
  // (after optional surrounding blanks) or not a packed local form gives none.
  std::string to_binary_text() const;
  static std::optional<DateTime> from_binary_text(std::string_view text);

  // The general date-and-time text of the game's one locale (US English): "M/d/yyyy h:mm:ss
  // AM|PM" in local time, as "12/30/2026 4:05:09 PM". Seconds below one are dropped.
  std::string general_text() const;
  // Reads that form back (leading and trailing blanks allowed); anything else, another
  // locale's text among it, gives none.
  static std::optional<DateTime> parse_general_text(std::string_view text);

 private:
  constexpr explicit DateTime(int64_t ticks) : utc_ticks_(ticks) {}
  int64_t utc_ticks_ = unix_epoch_ticks;
};

}  // namespace pf
