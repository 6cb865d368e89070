// The daily challenge's timer.
#include "services/daily_challenge_timer.hpp"

#include "services/stored_date_time.hpp"

// Keeps the timer's start under one store key; the elapsed time is worked out from that stored
// value, not from lasttime.
void DailyChallengeTimer::StartTimer() {
  lasttime = services::local_now();
  services::store_date_time(keyy, lasttime);
}

pf::TimeSpan DailyChallengeTimer::GetFromLastTimer() {
  return services::time_since_stored(keyy);
}

bool DailyChallengeTimer::IsDayChanged() {
  GetFromLastTimer();
  return false;
}
