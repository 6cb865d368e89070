// The ironSource network as the game calls it: initialised per ad unit, interstitials loaded,
// tested and shown, rewarded videos that load by themselves, and the application-pause
// notification. Events arrive on the main loop, in a later frame than the call that caused them.
#pragma once

#include <string>

#include "platform/core/event.hpp"

namespace pf::sdk {

class IronSource {
 public:
  enum class AdUnit { RewardedVideo, Interstitial };

  virtual ~IronSource() = default;

  // ---- Interstitial events.
  Event<> interstitial_ready;
  Event<const std::string&> interstitial_load_failed;  // the network's error
  Event<> interstitial_show_succeeded;
  Event<const std::string&> interstitial_show_failed;
  Event<> interstitial_clicked;
  Event<> interstitial_opened;
  Event<> interstitial_closed;
  // ---- Rewarded-video events.
  Event<> rewarded_opened;
  Event<> rewarded_closed;
  Event<bool> rewarded_availability_changed;
  Event<> rewarded_started;
  Event<> rewarded_ended;
  Event<const std::string&> rewarded_rewarded;  // the placement
  Event<const std::string&> rewarded_show_failed;

  virtual void init(const std::string& app_key, AdUnit unit) = 0;
  virtual void should_track_network_state(bool track) = 0;
  virtual bool is_interstitial_ready() = 0;
  virtual void load_interstitial() = 0;
  virtual void show_interstitial() = 0;
  virtual bool is_rewarded_video_available() = 0;
  virtual void show_rewarded_video() = 0;
  virtual void on_application_pause(bool paused) = 0;
  virtual void validate_integration() = 0;
};

}  // namespace pf::sdk
