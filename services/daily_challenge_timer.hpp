// The daily challenge's availability flag and the stored start time of its timer.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/os/date_time.hpp"

class DailyChallengeTimer : public pf::Copyable<DailyChallengeTimer> {
 public:
  // Counters of the timer's display (hours, minutes, days); nothing reads them.
  int remainingTime = 23;
  int remainingMinutes = 60;
  int remainingDay = 1;
  int dailyTime = 0;
  pf::Fresh<pf::TimeSpan> currentdiff;

  inline static pf::Ref<DailyChallengeTimer> mee;
  // Whether the daily challenge can be taken now (Daily_New decides).
  inline static bool DailyChallangeActive = true;
  inline static pf::DateTime lasttime;
  inline static const std::string keyy = "DailyChallangeCoins";

  void on_start() override { mee = this; }

  // Stores now as the timer's start.
  static void StartTimer();
  // Now minus the stored start; a zero span when none is stored.
  static pf::TimeSpan GetFromLastTimer();
  // Always false: a day change is decided by Daily_New's stored time instead.
  static bool IsDayChanged();
  static void validateDailyChallange() {}
};
