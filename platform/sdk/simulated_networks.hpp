// Stand-ins for the three ad networks' SDKs: deterministic, scripted per ad unit (when it fills,
// loads that fail, shows that fail, how long a video runs, whether its reward comes after its
// close), recording every call, and answering through events queued for a later frame, as the
// real SDKs do. They also hold what an SDK would put on the screen, which the game's ad screens
// draw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {
class Engine;
}

namespace pf::sdk {

class AdMob;
class IronSource;
class VendorAds;

enum class Network { None = 0, IronSource = 1, AdMob = 2, Vendor = 3 };
enum class AdKind { Interstitial = 0, Rewarded = 1, Banner = 2 };

// How one network's ads of one kind behave. Seconds are real time.
struct UnitScript {
  // From a load until the ad is ready; below 0 it never is. Units that load by themselves
  // (ironSource's rewarded videos, the vendor network's placements) start a load at each frame
  // in which they are initialised, empty and not loading.
  double fill_s = -1;
  // So many of the next loads fail (each answers after fill_s, or at the next frame).
  int failing_loads = 0;
  // Every show fails at once.
  bool show_fails = false;
  // A show ends by itself, watched, this long after it opened; below 0 only the player (or a
  // test) ends it.
  double length_s = -1;
  // A watched rewarded video reports its reward a frame after its close instead of before it.
  bool reward_after_close = false;
};

class SimulatedNetworks {
 public:
  explicit SimulatedNetworks(Engine& engine);
  ~SimulatedNetworks();
  SimulatedNetworks(const SimulatedNetworks&) = delete;
  SimulatedNetworks& operator=(const SimulatedNetworks&) = delete;

  AdMob& admob();
  IronSource& iron_source();
  VendorAds& vendor();

  // ---- The script (every unit starts never filling).
  UnitScript& script(Network network, AdKind kind);
  bool vendor_supported = true;
  // The app's: every ad fills 1 s after it is asked for, a rewarded video ends watched 3 s after
  // it opens, an interstitial waits for the player's close.
  void use_app_script();

  // ---- The screen.
  Network full_screen() const { return show_.network; }
  bool showing_video() const { return show_.network != Network::None && show_.video; }
  Network banner() const;
  // The player's close button: an interstitial ends; a rewarded video ends skipped unless it has
  // run its length.
  void player_closes();
  // Ends the full-screen ad at once, watched or not; false when none shows.
  bool end_show(bool watched);

  // ---- Every call the game made, oldest first, as "Network.call argument".
  const std::vector<std::string>& calls() const { return calls_; }
  int count(std::string_view call) const;  // calls that start with `call`

  // Delivers the due events queued in earlier frames (at the start of each frame).
  void deliver_due();

  // ---- For the networks.
  void record(std::string call);
  // `event` runs at the first frame after this one at which `delay_s` real seconds have passed;
  // events due together run in the order they were posted.
  void post(double delay_s, std::function<void()> event);
  // Answers a load of one network's unit by its script: `filled` after the fill time, or a
  // failure with the network's message.
  void answer_load(Network network, AdKind kind, std::function<void()> filled,
                   std::function<void(const std::string&)> failed);
  // Puts an ad on the full screen; false while another shows. `end` hears whether it was watched.
  bool begin_show(Network network, bool video, std::function<void(bool watched)> end);
  void set_banner(Network network, bool shown);
  // `tick` runs at the start of each frame (units that load by themselves start loads there).
  void each_frame(std::function<void()> tick) { ticks_.push_back(std::move(tick)); }

 private:
  struct Show {
    Network network = Network::None;
    bool video = false;
    uint64_t id = 0;
    int64_t opened_us = 0;
    std::function<void(bool)> end;
  };
  struct Queued {
    uint64_t frame;
    std::function<void()> event;
  };

  int64_t real_now_us() const;
  const UnitScript& show_script() const;

  Engine& engine_;
  std::array<UnitScript, 12> scripts_{};  // by network (1 to 3) and kind
  std::vector<std::string> calls_;
  std::map<std::pair<int64_t, uint64_t>, Queued> queue_;  // by due time and post order
  uint64_t posted_ = 0;
  Show show_;
  uint64_t shows_ = 0;
  std::array<bool, 4> banners_{};  // by network
  std::vector<std::function<void()>> ticks_;
  std::unique_ptr<AdMob> admob_;
  std::unique_ptr<IronSource> iron_source_;
  std::unique_ptr<VendorAds> vendor_;
};

}  // namespace pf::sdk
