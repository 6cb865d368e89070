// The reminder series.
#include "services/notifynow.hpp"

#include <algorithm>
#include <limits>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/os/application.hpp"
#include "platform/os/notifications.hpp"
#include "platform/storage/store.hpp"
#include "services/notification_manager.hpp"

int Notifynow::SeriesLength() const {
  return static_cast<int>(std::min(Allnotificaiontexts.size(), AllTimervalueinhrs.size()));
}

void Notifynow::on_create() {
  Instance = this;
  // The service is there at every launch, so what falls due while the game runs is shown.
  auto& notifications = pf::Engine::current().system<pf::Notifications>();
  if (pf::store::get_int("Stopnotification") == 1) return;
  ids_.set_seed(pf::Engine::current().config().seed ^ 0x6e6f74696679ULL);
  // Only a series not begun clears what is pending: after a refused reminder the next launch
  // goes on from it and keeps the reminders already scheduled.
  if (pf::store::get_int("Notificationtimerindex") == 0) notifications.cancel_all();
  int sent = 0;
  for (size_t i = 0; i < Allnotificaiontexts.size(); ++i) {
    Notificationindexvalue = pf::store::get_int("Notificationtimerindex");
    const auto k = static_cast<size_t>(std::max(Notificationindexvalue, 0));
    if (k >= Allnotificaiontexts.size() || k >= AllTimervalueinhrs.size()) continue;
    Timervalueinhrs = AllTimervalueinhrs[k];
    content = Allnotificaiontexts[k];
    if (CheckNotificationsnow() >= 0) ++sent;
  }
  if (sent > 0) pf::log::event("reminders scheduled: " + std::to_string(sent));
}

int Notifynow::CheckNotificationsnow() {
  Reminder r;
  r.id = ids_.range(0, std::numeric_limits<int>::max());
  r.delay_hours = Timervalueinhrs;
  r.title = pf::Application::product_name();
  r.message = " " + content;
  return NotificationManager::SendCustom(r, SeriesLength());
}
