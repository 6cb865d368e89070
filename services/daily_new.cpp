// The daily challenge's availability.
#include "services/daily_new.hpp"

#include <string>

#include "menus/player_pref_manager.hpp"
#include "services/daily_challenge_timer.hpp"
#include "services/stored_date_time.hpp"

// Decides whether the daily challenge can be taken by comparing the local clock with one stored
// due time, and leaves the answer in DailyChallengeTimer's static flag. CheckAvailability settles
// the case of no stored time itself and hands the rest to ValidateDailyTime, which also starts the
// next one-day wait.
void Daily_New::CheckAvailability() {
  if (!services::stored_date_time(PlayerPrefManager::dailyCTime)) {
    DailyChallengeTimer::DailyChallangeActive = true;
    return;
  }
  ValidateDailyTime();
}

void Daily_New::ValidateDailyTime() {
  const std::string& key = PlayerPrefManager::dailyCTime;
  const pf::DateTime now = services::local_now();
  const std::optional<pf::DateTime> due = services::stored_date_time(key);
  if (!due) services::store_date_time(key, now.add_days(1));
  // With no due time the wait is a full day from now, so calling this method directly makes the
  // challenge unavailable where CheckAvailability would allow it.
  const pf::TimeSpan left = (due ? *due : now.add_days(1)) - now;
  remainingTime = left;
  // Checked on Tuesday at 10:00 against a due time of 09:00, left is -1 h: the challenge opens and
  // the next due time is Wednesday 10:00, counted from the check and not from the old due time.
  if (left.total_hours() <= 0) {
    DailyChallengeTimer::DailyChallangeActive = true;
    services::store_date_time(key, now.add_days(1));
    return;
  }
  DailyChallengeTimer::DailyChallangeActive = false;
  if (timeTxt)
    timeTxt->text = std::to_string(left.hours()) + ":" + std::to_string(left.minutes()) + ":" +
                    std::to_string(left.seconds());
  if (!PlayerPrefManager::hasKey(PlayerPrefManager::Editor_levelsplayed))
    PlayerPrefManager::setIntVal(PlayerPrefManager::Editor_levelsplayed, 1);
}
