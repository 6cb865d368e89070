// The send step of the reminder series: hands one reminder to the platform's local notifications
// and keeps the series' progress in the store ("Notificationtimerindex", "Stopnotification").
#pragma once

#include <string>

#include "platform/math/vec.hpp"

// One reminder as it is handed to the notification service.
struct Reminder {
  int id = 0;
  int delay_hours = 0;  // from now
  std::string title;
  std::string message;
  std::string ticker = "Ticker";
  bool sound = true;
  bool vibration = true;
  bool light = true;
  std::string small_icon = "notify_icon_heart";
  pf::Color small_icon_color{0, 0.5f, 0, 1};
  std::string large_icon = "app_icon";
};

class NotificationManager {
 public:
  // What a tapped reminder opens.
  static constexpr const char* k_main_activity = "com.bikegame.stunt.MainActivity";

  // Schedules the reminder and advances the series: the stored index rises by one, and the
  // series is marked done once the index reaches series_length. Returns the reminder's id, or
  // -1 when the service refused it (the index stays, so the same reminder is tried again).
  static int SendCustom(const Reminder& reminder, int series_length);
};
