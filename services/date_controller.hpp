// When the daily gift and the offline-earnings pages were last opened (first written at the first
// run), kept in the store as packed local date-times in decimal text, and the time since then.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/os/date_time.hpp"

class DateController : public pf::Copyable<DateController> {
 public:
  inline static pf::Ref<DateController> Instance;

  static constexpr const char* k_daily_gift_key = "DailyGiftLastTime";
  static constexpr const char* k_offline_key = "OfflineEarningsLastTime";

  // The current time at the last difference query.
  pf::DateTime currentDate_OfflineEarnings;
  pf::DateTime currentDate_DailyGift;

  void on_create() override { Instance = this; }
  // The first run stores both stamps.
  void on_start() override;

  // Store the current local time under the page's key.
  void SetDailyGiftLastTime();
  void SetOfflineEarningLastTime();
  // Now minus the page's stored stamp; zero when there is none (or it cannot be read).
  pf::TimeSpan GetTimeSpanDifference_DailyGift();
  pf::TimeSpan GetTimeSpanDifference_OfflineEarnings();

  // The stamp stored under key; none when it is missing or is not a stamp (reported).
  static std::optional<pf::DateTime> ReadStamp(std::string_view key);

 private:
  static pf::TimeSpan since(std::string_view key, pf::DateTime& now_out);
};
