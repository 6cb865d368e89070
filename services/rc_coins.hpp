// The daily login coins: a ladder of eight payouts, each at least a day after the one before,
// and one-time coins for completing a level for the first time. It only works the amounts out;
// the page that shows them pays them.
#pragma once

#include <array>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/os/date_time.hpp"

class RCCoins : public pf::Copyable<RCCoins> {
 public:
  pf::Fresh<pf::TimeSpan> currentdiff;

  inline static pf::DateTime lasttime;
  inline static const std::string keyy = "RCcoins";
  inline static const std::array<int, 8> daycoins{1000, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
  inline static const std::string levelkey = "RLevelCoin";
  inline static const std::string daykey = "BikeDay";

  // What AddDailyCoins would pay now, without changing anything.
  static int CheckDailyCoins();
  // Pays the next step of the ladder: 1000 at first use, then each next step at least a day
  // after the last payout (a missed day does not reset it); 0 within the day, after the eighth
  // payout, or with the clock set back before the last payout.
  static int AddDailyCoins();
  // The next step of the ladder ("BikeDay").
  static int GetCurrentDay();
  // Coins for completing level levelno (1-based) for the first time, above the highest level
  // already rewarded: 1000, 1500, 2000 up to level 10, 2500 above; 0 when already given.
  static int AddLevelCoins(int levelno);
  static void StartTimer();
  static pf::TimeSpan GetFromLastTimer();

 private:
  // "BikeDay"; a negative (corrupt) value reads as the ladder's start, 0.
  static int stored_day();
};
