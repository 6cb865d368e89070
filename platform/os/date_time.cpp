// Calendar values over the C library's local time zone (localtime_r and mktime).
#include "platform/os/date_time.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace pf {

namespace {

// Bit 63 marks a local value and bit 62 must stay clear. The ticks fit below both, since max_ticks
// is about 3.16e18 and 2^62 about 4.61e18.
constexpr uint64_t k_local_mark = uint64_t{1} << 63;
constexpr uint64_t k_kind_bits = uint64_t{3} << 62;

// C++ division truncates toward zero, so -1 tick over 10'000'000 would give second 0. This gives
// -1, which puts a moment just before 1970 in the second it belongs to.
int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool leap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Needs m in 1..12, as it indexes the table unchecked.
int days_in_month(int y, int m) {
  static constexpr int k_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : k_days[m - 1];
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Reads min_digits..max_digits decimal digits from the front of s.
std::optional<int> take_number(std::string_view& s, size_t min_digits, size_t max_digits) {
  // Digits past max_digits stay in s for the next take. Callers ask for four at most, so the value
  // fits an int and the from_chars result needs no check.
  size_t n = 0;
  while (n < s.size() && n < max_digits && s[n] >= '0' && s[n] <= '9') ++n;
  // Too few digits leave s as it was.
  if (n < min_digits) return std::nullopt;
  int v = 0;
  std::from_chars(s.data(), s.data() + n, v);
  s.remove_prefix(n);
  return v;
}

bool take(std::string_view& s, std::string_view what) {
  if (!s.starts_with(what)) return false;
  s.remove_prefix(what.size());
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::from_utc_ticks(int64_t ticks) {
  if (ticks < min_ticks || ticks > max_ticks) return std::nullopt;
  return DateTime(ticks);
}

DateTime DateTime::from_unix_microseconds(int64_t us) {
  return DateTime(unix_epoch_ticks) + TimeSpan(us * 10);
}

std::optional<DateTime> DateTime::from_local(int year, int month, int day, int hour, int minute,
                                             int second) {
  // The month is tested before days_in_month uses it as an index. 29 February passes for 2024 and
  // fails for 2023.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > days_in_month(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Minus one has mktime work out whether daylight saving applies; 0 would read a summer time as
  // standard time.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // Fields valid on the wall clock can still give none here: midnight of 0001-01-01 in a zone
  // ahead of UTC lies before min_ticks.
  return from_utc_ticks(unix_epoch_ticks + int64_t{t} * TimeSpan::ticks_per_second);
}

DateTime::Fields DateTime::local() const {
  const int64_t since_epoch = utc_ticks_ - unix_epoch_ticks;
  // Rounded down, not toward zero, so the dropped fraction of a second never moves a moment before
  // 1970 forward.
  const std::time_t t =
      static_cast<std::time_t>(floor_div(since_epoch, TimeSpan::ticks_per_second));
  std::tm tm{};
  localtime_r(&t, &tm);
  return Fields{tm.tm_year + 1900,
                tm.tm_mon + 1,
                tm.tm_mday,
                tm.tm_hour,
                tm.tm_min,
                tm.tm_sec,
                static_cast<int>(tm.tm_gmtoff / 60)};
}

DateTime DateTime::operator+(TimeSpan s) const {
  const int64_t d = s.ticks();
  // The limit is shifted by d before the comparison, so the sum is formed only once it is known to
  // fit. Adding 10 ticks to max_ticks - 5 gives max_ticks.
  if (d > 0 && utc_ticks_ > max_ticks - d) return DateTime(max_ticks);
  if (d < 0 && utc_ticks_ < min_ticks - d) return DateTime(min_ticks);
  return DateTime(utc_ticks_ + d);
}

int64_t DateTime::to_binary() const {
  return static_cast<int64_t>(static_cast<uint64_t>(utc_ticks_) | k_local_mark);
}

std::optional<DateTime> DateTime::from_binary(int64_t packed) {
  const auto bits = static_cast<uint64_t>(packed);
  // Both top bits are compared: bit 63 must be set and bit 62 clear. They are then masked off, and
  // from_utc_ticks checks the range of what is left.
  if ((bits & k_kind_bits) != k_local_mark) return std::nullopt;
  return from_utc_ticks(static_cast<int64_t>(bits & ~k_kind_bits));
}

std::string DateTime::to_binary_text() const {
  return std::to_string(to_binary());
}

std::optional<DateTime> DateTime::from_binary_text(std::string_view text) {
  text = trim(text);
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must reach the end of the trimmed text, so "12x" fails, as does empty text.
  // from_chars takes a leading minus, which packed values have, but no plus.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return from_binary(v);
}

std::string DateTime::general_text() const {
  const Fields f = local();
  // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
  const int h12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", f.month, f.day, f.year, h12,
                f.minute, f.second, f.hour < 12 ? "AM" : "PM");
  return buf;
}

std::optional<DateTime> DateTime::parse_general_text(std::string_view text) {
  // Each take below removes what it read from the front of s, so the steps must follow the order
  // of the text.
  std::string_view s = trim(text);
  const auto month = take_number(s, 1, 2);
  if (!month || !take(s, "/")) return std::nullopt;
  const auto day = take_number(s, 1, 2);
  if (!day || !take(s, "/")) return std::nullopt;
  const auto year = take_number(s, 4, 4);
  if (!year || !take(s, " ")) return std::nullopt;
  const auto hour = take_number(s, 1, 2);
  if (!hour || !take(s, ":")) return std::nullopt;
  const auto minute = take_number(s, 2, 2);
  if (!minute || !take(s, ":")) return std::nullopt;
  const auto second = take_number(s, 2, 2);
  if (!second || !take(s, " ")) return std::nullopt;
  // Compared with all that remains, so text after AM or PM makes the parse fail.
  const bool pm = s == "PM";
  if (!pm && s != "AM") return std::nullopt;
  // Checked here because the % 12 below would turn 0 or 13 into a valid hour. 12 AM becomes 0, 12
  // PM 12 and 4 PM 16; from_local checks the other ranges.
  if (*hour < 1 || *hour > 12) return std::nullopt;
  return from_local(*year, *month, *day, *hour % 12 + (pm ? 12 : 0), *minute, *second);
}

}  // namespace pf
