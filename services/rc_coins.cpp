// The daily login coins.
#include "services/rc_coins.hpp"

#include <optional>
#include <string>

#include "platform/core/log.hpp"
#include "platform/storage/store.hpp"
#include "services/stored_date_time.hpp"

namespace {

constexpr int k_last_step = 7;

// The time since the last payout; none before the first.
std::optional<pf::TimeSpan> since_last_payout() {
  const std::optional<pf::DateTime> last = services::stored_date_time(RCCoins::keyy);
  if (!last) return std::nullopt;
  return services::local_now() - *last;
}

}  // namespace

int RCCoins::stored_day() {
  const int day = pf::store::get_int(daykey, 0);
  if (day >= 0) return day;
  pf::log::warn("stored BikeDay " + std::to_string(day) + " is negative: read as 0");
  return 0;
}

int RCCoins::CheckDailyCoins() {
  const int day = stored_day();
  if (day > k_last_step) return 0;
  const std::optional<pf::TimeSpan> d = since_last_payout();
  if (!d) return daycoins[0];
  return d->days() > 0 ? daycoins[static_cast<size_t>(day)] : 0;
}

int RCCoins::AddDailyCoins() {
  int amount = 0;
  pf::store::change([&] {
    int day = stored_day();
    if (day > k_last_step) return;
    const std::optional<pf::TimeSpan> d = since_last_payout();
    // Only the very first use starts the ladder: a second claim moments after a payout pays
    // nothing, like any other claim within the day.
    if (d && d->days() <= 0) return;
    if (!d) day = 0;
    pf::store::set_int(daykey, day + 1);
    StartTimer();
    amount = daycoins[static_cast<size_t>(day)];
  });
  return amount;
}

int RCCoins::GetCurrentDay() {
  return pf::store::get_int(daykey, 0);
}

int RCCoins::AddLevelCoins(int levelno) {
  int amount = 0;
  pf::store::change([&] {
    if (!pf::store::has_int(levelkey)) pf::store::set_int(levelkey, 0);
    if (pf::store::get_int(levelkey, 0) >= levelno) return;
    amount = levelno == 1 ? 1000 : levelno == 2 ? 1500 : levelno <= 10 ? 2000 : 2500;
    pf::store::set_int(levelkey, levelno);
  });
  return amount;
}

void RCCoins::StartTimer() {
  lasttime = services::local_now();
  services::store_date_time(keyy, lasttime);
}

pf::TimeSpan RCCoins::GetFromLastTimer() {
  return services::time_since_stored(keyy);
}
