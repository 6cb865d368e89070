// The analytics service: progression events (a status and a name) with the game time they were
// sent at, recorded in memory and, when a file is given, appended to it as JSON lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"

namespace pf {

enum class Progression { Start, Complete, Fail };

// "Start", "Complete" or "Fail".
const char* progression_name(Progression status);

struct AnalyticsEvent {
  Progression status;
  std::string name;
  double game_time_s;
};

class Analytics : public EngineSystem {
 public:
  explicit Analytics(Engine& engine) : engine_(engine) {}

  // From now on every event is also appended to `file`, one JSON object a line
  // ({"status":"Start","name":"Menu","time":4.5}, time in game seconds).
  void write_to(std::filesystem::path file);
  void initialise();
  bool initialised() const { return initialised_; }
  void progression_event(Progression status, std::string_view name);
  // Every event sent in this run, oldest first.
  const std::vector<AnalyticsEvent>& recorded() const { return recorded_; }

 private:
  void append(const AnalyticsEvent& event);

  Engine& engine_;
  std::filesystem::path file_;
  bool initialised_ = false;
  bool write_failed_ = false;  // reported once, not at every event
  std::vector<AnalyticsEvent> recorded_;
};

}  // namespace pf
