// Local notifications of this app: schedule one with a delay, cancel all. On the desktop the
// pending ones are kept in the store (so they outlive the run, as a phone's would) and each is
// shown as the line "notification: <title>:<message>" once it falls due while the game runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/math/vec.hpp"
#include "platform/os/date_time.hpp"

namespace pf {

class Engine;

// One notification as the service takes it.
struct Notification {
  int id = 0;
  int64_t delay_ms = 0;  // whole milliseconds from now
  std::string title;
  std::string message;
  std::string ticker;
  bool sound = true;
  bool vibration = true;
  bool light = true;
  std::string large_icon;  // image resource names
  std::string small_icon;
  Color small_icon_color;
  std::string activity;  // what a tap opens
};

enum class NotificationStatus { Scheduled, Refused };

class Notifications : public EngineSystem {
 public:
  explicit Notifications(Engine& engine) : engine_(engine) {}

  // Schedules n; Refused (with a diagnostic) for a negative delay (or one beyond the calendar), or
  // when the service refuses it (see set_refuser); nothing is kept then.
  NotificationStatus schedule(const Notification& n);
  // Cancels every pending notification of this app.
  void cancel_all();

  struct Pending {
    int id = 0;
    DateTime due;
    std::string title;
    std::string message;
  };
  const std::vector<Pending>& pending();

  // Every call, in order, as the service received it (refused ones too), and how many cancels.
  const std::vector<Notification>& calls() const { return calls_; }
  int cancel_count() const { return cancels_; }
  // Stands in for a service that fails: a call for which refuser answers true is refused.
  using Refuser = std::function<bool(const Notification&)>;
  void set_refuser(Refuser refuser) { refuser_ = std::move(refuser); }

  // Shows the notifications that have fallen due.
  void update(float dt) override;

 private:
  void load();
  void save();

  Engine& engine_;
  bool loaded_ = false;
  std::vector<Pending> pending_;
  std::vector<Notification> calls_;
  int cancels_ = 0;
  Refuser refuser_;
};

}  // namespace pf
