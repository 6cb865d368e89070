// Schedules the reminder series once for the life of the installation, at its own creation: one
// reminder per text, the first 5 hours after that launch and the last after 30 days.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/random.hpp"
#include "platform/core/ref.hpp"

class Notifynow : public pf::Copyable<Notifynow> {
 public:
  inline static pf::Ref<Notifynow> Instance;

  std::vector<std::string> Allnotificaiontexts;
  std::vector<int> AllTimervalueinhrs{5, 24, 48, 72, 120, 168, 360, 528, 720};
  int Timervalueinhrs = 10;
  std::string content = "Open now and play game!";
  int Notificationindexvalue = 0;

  void on_create() override;

  // Builds the reminder of Timervalueinhrs and content and sends it; its id, or -1 when refused.
  int CheckNotificationsnow();

  // How many reminders the series has: one per text that has a delay.
  int SeriesLength() const;

 private:
  // The reminders' ids, drawn apart from the run's random source so that scheduling them moves
  // no other draw of the run.
  pf::Fresh<pf::Random> ids_;
};
