// The daily pages' time stamps.
#include "services/date_controller.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/os/calendar.hpp"
#include "platform/storage/store.hpp"

namespace {

// Keeps two time stamps in the store, one per page, and answers how long ago each was written.
// Writing goes through store_now and reading through ReadStamp, so the two must keep to the same
// binary text form. The private since method builds the difference and also hands back the time it
// used. At the start, the offline stamp alone decides whether both stamps are written.
pf::DateTime local_now() {
  return pf::Engine::current().system<pf::Calendar>().now();
}

void store_now(const char* key) {
  pf::store::set_string(key, local_now().to_binary_text());
}

}  // namespace

void DateController::on_start() {
  // A stamp that cannot be read counts as absent, as on the first run.
  if (ReadStamp(k_offline_key)) return;
  SetDailyGiftLastTime();
  SetOfflineEarningLastTime();
}

void DateController::SetDailyGiftLastTime() {
  store_now(k_daily_gift_key);
}

void DateController::SetOfflineEarningLastTime() {
  store_now(k_offline_key);
}

std::optional<pf::DateTime> DateController::ReadStamp(std::string_view key) {
  // Tested first so that a stamp never written stays silent; text that is present but unreadable
  // is logged, then reported as absent too.
  if (!pf::store::has_key(key)) return std::nullopt;
  const std::string text = pf::store::get_string(key);
  auto stamp = pf::DateTime::from_binary_text(text);
  if (!stamp)
    pf::log::warn("the stored " + std::string(key) + " \"" + text + "\" is no time stamp");
  return stamp;
}

pf::TimeSpan DateController::since(std::string_view key, pf::DateTime& now_out) {
  now_out = local_now();
  // A missing stamp falls back to the same now, which makes the span exactly zero. That is why the
  // clock is read once, before the store.
  const pf::DateTime old = ReadStamp(key).value_or(now_out);
  const pf::TimeSpan d = now_out - old;
  pf::log::debug(std::string(key) + ": " + old.general_text() + " to " + now_out.general_text() +
                 ", " + std::to_string(d.total_seconds()) + " s, " +
                 std::to_string(d.total_minutes()) + " min, " + std::to_string(d.total_hours()) +
                 " h");
  return d;
}

pf::TimeSpan DateController::GetTimeSpanDifference_DailyGift() {
  return since(k_daily_gift_key, currentDate_DailyGift);
}

pf::TimeSpan DateController::GetTimeSpanDifference_OfflineEarnings() {
  return since(k_offline_key, currentDate_OfflineEarnings);
}
