// Sending one reminder.
#include "services/notification_manager.hpp"

#include <cstdint>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/os/notifications.hpp"
#include "platform/storage/store.hpp"

// Copies one reminder into a platform notification, schedules it, and moves the stored series on
// only once it was accepted. A refusal returns before the store is touched.
int NotificationManager::SendCustom(const Reminder& reminder, int series_length) {
  pf::Notification n;
  n.id = reminder.id;
  // Widened to 64 bits before multiplying: 720 hours make 2,592,000,000 ms, more than a 32-bit int
  // holds.
  n.delay_ms = int64_t{reminder.delay_hours} * 3'600'000;
  n.title = reminder.title;
  n.message = reminder.message;
  n.ticker = reminder.ticker;
  n.sound = reminder.sound;
  n.vibration = reminder.vibration;
  n.light = reminder.light;
  n.large_icon = reminder.large_icon;
  n.small_icon = reminder.small_icon;
  n.small_icon_color = reminder.small_icon_color;
  n.activity = k_main_activity;
  if (pf::Engine::current().system<pf::Notifications>().schedule(n) !=
      pf::NotificationStatus::Scheduled) {
    pf::log::warn("------- Notification manager exception");
    return -1;
  }
  pf::store::change([&] {
    const int index = pf::store::get_int("Notificationtimerindex") + 1;
    pf::store::set_int("Notificationtimerindex", index);
    // With nine reminders the ninth raises the index from 8 to 9 and sets the flag that Notifynow
    // checks at creation.
    if (index >= series_length) pf::store::set_int("Stopnotification", 1);
  });
  return reminder.id;
}
