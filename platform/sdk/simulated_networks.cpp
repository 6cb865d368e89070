// The simulated ad networks: one event queue and screen shared by the three, and each network's
// calls answered by its script.
#include "platform/sdk/simulated_networks.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/admob.hpp"
#include "platform/sdk/iron_source.hpp"
#include "platform/sdk/vendor_ads.hpp"

namespace pf::sdk {

namespace {

// Plays the part of three ad networks by script. A network object records each call, then asks the
// shared SimulatedNetworks to answer a load (answer_load) or open an ad (begin_show); the results
// come back as callbacks placed in one queue by post(). deliver_due() runs the per-frame ticks
// first and then the queued events that are due, leaving those posted in the current frame for a
// later one, so the game does not hear an event inside the call that caused it. A single open show
// is shared by the three, so one network's ad blocks the others.
int code(Network n) {
  return static_cast<int>(n);
}

// ---- AdMob

class SimAdMobRewarded final : public AdMobRewardedVideo {
 public:
  explicit SimAdMobRewarded(SimulatedNetworks& net) : net_(net) {}

  void load(const AdRequest&, const std::string& unit_id) override {
    net_.record("AdMob.rewarded.load " + unit_id);
    net_.answer_load(
        Network::AdMob, AdKind::Rewarded,
        [this] {
          // Set before the event is raised, so a handler may call show() at once.
          loaded_ = true;
          loaded.raise();
        },
        [this](const std::string& message) { failed_to_load.raise(message); });
  }
  bool is_loaded() const override { return loaded_; }
  void show() override {
    net_.record("AdMob.rewarded.show");
    // Without a loaded ad the call is recorded and nothing else happens: no event tells the game.
    if (!loaded_) return;
    // The callback runs when the show ends, so the script is read at that time and not when the ad
    // opens.
    const bool shown = net_.begin_show(Network::AdMob, true, [this](bool watched) {
      const bool late = net_.script(Network::AdMob, AdKind::Rewarded).reward_after_close;
      // A watched video normally sends its reward and then closed. With reward_after_close it
      // sends closed first, and the reward, posted from inside this event, comes in a later frame.
      // An unwatched one sends closed alone.
      net_.post(0, [this, watched, late] {
        if (watched && !late) rewarded.raise("coins", 1);
        closed.raise();
        if (watched && late) net_.post(0, [this] { rewarded.raise("coins", 1); });
      });
    });
    if (!shown) return;
    // Cleared only once the ad has opened: if another ad is in the way, this one stays loaded for
    // a later try.
    loaded_ = false;
    net_.post(0, [this] {
      opening.raise();
      started.raise();
    });
  }

 private:
  SimulatedNetworks& net_;
  bool loaded_ = false;
};

// The game owns the ad through a shared_ptr and may drop it with events still queued, so callbacks
// hold weak pointers. This works only for objects owned by a shared_ptr, which is why SimAdMob
// uses make_shared.
class SimAdMobInterstitial final : public AdMobInterstitial,
                                   public std::enable_shared_from_this<SimAdMobInterstitial> {
 public:
  SimAdMobInterstitial(SimulatedNetworks& net, std::string unit_id)
      : net_(net), unit_id_(std::move(unit_id)) {}

  void load(const AdRequest&) override {
    net_.record("AdMob.interstitial.load " + unit_id_);
    if (destroyed_) return;
    net_.answer_load(Network::AdMob, AdKind::Interstitial, alive([](SimAdMobInterstitial& ad) {
                       ad.loaded_ = true;
                       ad.loaded.raise();
                     }),
                     [self = weak_from_this()](const std::string& message) {
                       if (auto ad = self.lock(); ad && !ad->destroyed_)
                         ad->failed_to_load.raise(message);
                     });
  }
  bool is_loaded() const override { return loaded_ && !destroyed_; }
  void show() override {
    net_.record("AdMob.interstitial.show");
    if (!is_loaded()) return;
    auto closed_event = alive([](SimAdMobInterstitial& ad) { ad.closed.raise(); });
    // Captures the network and not the ad, since the ad may be gone when the show ends.
    // closed_event does its own check for that.
    if (!net_.begin_show(Network::AdMob, false,
                         [&net = net_, closed_event](bool) { net.post(0, closed_event); }))
      return;
    loaded_ = false;
    net_.post(0, alive([](SimAdMobInterstitial& ad) { ad.opening.raise(); }));
  }
  void destroy() override {
    net_.record("AdMob.interstitial.destroy");
    // An open show is not ended by this; it stays up in the shared part, but its events no longer
    // reach the game.
    destroyed_ = true;
    loaded_ = false;
  }

 private:
  // An event that reaches this ad only while it exists and has not been destroyed.
  template <class F>
  std::function<void()> alive(F fn) {
    return [self = weak_from_this(), fn] {
      if (auto ad = self.lock(); ad && !ad->destroyed_) fn(*ad);
    };
  }

  SimulatedNetworks& net_;
  std::string unit_id_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

class SimAdMobBanner final : public AdMobBanner,
                             public std::enable_shared_from_this<SimAdMobBanner> {
 public:
  SimAdMobBanner(SimulatedNetworks& net, std::string unit_id)
      : net_(net), unit_id_(std::move(unit_id)) {}

  void load(const AdRequest&) override {
    net_.record("AdMob.banner.load " + unit_id_);
    if (destroyed_) return;
    // Weak, so that a pending load does not keep a dropped banner alive.
    std::weak_ptr<SimAdMobBanner> self = weak_from_this();
    net_.answer_load(
        Network::AdMob, AdKind::Banner,
        [self] {
          auto ad = self.lock();
          if (!ad || ad->destroyed_) return;
          ad->loaded_ = true;
          // hide() may come while the load is still under way. hidden_ remembers it, so the banner
          // then loads without appearing.
          ad->set_shown(!ad->hidden_);
          ad->loaded.raise();
        },
        [self](const std::string& message) {
          if (auto ad = self.lock(); ad && !ad->destroyed_) ad->failed_to_load.raise(message);
        });
  }
  void show() override {
    net_.record("AdMob.banner.show");
    hidden_ = false;
    // Before the load is answered this only clears hidden_, and the filled callback shows the
    // banner.
    if (loaded_ && !destroyed_) set_shown(true);
  }
  void hide() override {
    net_.record("AdMob.banner.hide");
    hidden_ = true;
    set_shown(false);
  }
  void destroy() override {
    net_.record("AdMob.banner.destroy");
    destroyed_ = true;
    set_shown(false);
  }

 private:
  // The shown flag belongs to the network, so the AdMob banners share it.
  void set_shown(bool shown) { net_.set_banner(Network::AdMob, shown); }

  SimulatedNetworks& net_;
  std::string unit_id_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

// The rewarded video is one member that lives as long as the network, while each create call makes
// a new interstitial or banner, even for a unit id used before.
class SimAdMob final : public AdMob {
 public:
  explicit SimAdMob(SimulatedNetworks& net) : net_(net), rewarded_(net) {}

  void initialize(const std::string& app_id) override { net_.record("AdMob.initialize " + app_id); }
  AdMobRewardedVideo& rewarded_video() override { return rewarded_; }
  std::shared_ptr<AdMobInterstitial> create_interstitial(const std::string& unit_id) override {
    net_.record("AdMob.interstitial.create " + unit_id);
    return std::make_shared<SimAdMobInterstitial>(net_, unit_id);
  }
  std::shared_ptr<AdMobBanner> create_banner(const std::string& unit_id, BannerSize,
                                             BannerPosition) override {
    net_.record("AdMob.banner.create " + unit_id);
    return std::make_shared<SimAdMobBanner>(net_, unit_id);
  }

 private:
  SimulatedNetworks& net_;
  SimAdMobRewarded rewarded_;
};

// ---- ironSource

class SimIronSource final : public IronSource {
 public:
  explicit SimIronSource(SimulatedNetworks& net) : net_(net) {
    // Called while SimulatedNetworks is still being constructed, so whatever each_frame uses there
    // must be initialised before the networks are. The tick keeps rewarded videos loading without
    // the game asking.
    net_.each_frame([this] { load_rewarded(); });
  }

  void init(const std::string& app_key, AdUnit unit) override {
    const bool rewarded = unit == AdUnit::RewardedVideo;
    net_.record("ironSource.init " + app_key + (rewarded ? " rewardedVideo" : " interstitial"));
    // For interstitials the call is only recorded; load_interstitial does not depend on it.
    if (!rewarded) return;
    rewarded_initialised_ = true;
    load_rewarded();
  }
  void should_track_network_state(bool track) override {
    net_.record(std::string("ironSource.should_track_network_state ") + (track ? "true" : "false"));
  }
  bool is_interstitial_ready() override { return interstitial_ready_; }
  void load_interstitial() override {
    net_.record("ironSource.load_interstitial");
    net_.answer_load(
        Network::IronSource, AdKind::Interstitial,
        [this] {
          interstitial_ready_ = true;
          interstitial_ready.raise();
        },
        [this](const std::string& error) { interstitial_load_failed.raise(error); });
  }
  void show_interstitial() override {
    net_.record("ironSource.show_interstitial");
    const bool fails = net_.script(Network::IronSource, AdKind::Interstitial).show_fails;
    // begin_show comes last because it opens the ad: the script and the ready flag must already
    // have allowed it. A refusal for any of the three reasons is answered with the same failed
    // event.
    if (fails || !interstitial_ready_ || !net_.begin_show(Network::IronSource, false, [this](bool) {
          net_.post(0, [this] { interstitial_closed.raise(); });
        })) {
      net_.post(0, [this] { interstitial_show_failed.raise("Show Fail - No ads to show"); });
      return;
    }
    // A refused show returns above, so an ad that was ready stays ready.
    interstitial_ready_ = false;
    net_.post(0, [this] {
      interstitial_opened.raise();
      interstitial_show_succeeded.raise();
    });
  }
  bool is_rewarded_video_available() override { return rewarded_available_; }
  void show_rewarded_video() override {
    net_.record("ironSource.show_rewarded_video");
    const UnitScript& s = net_.script(Network::IronSource, AdKind::Rewarded);
    if (s.show_fails || !rewarded_available_ ||
        !net_.begin_show(Network::IronSource, true, [this](bool watched) { end(watched); })) {
      net_.post(0, [this] { rewarded_show_failed.raise("Show Fail - No ads to show"); });
      return;
    }
    rewarded_available_ = false;
    // Keeps the per-frame tick from loading the next video while this one is up.
    rewarded_showing_ = true;
    net_.post(0, [this] {
      rewarded_availability_changed.raise(false);
      rewarded_opened.raise();
      rewarded_started.raise();
    });
  }
  void on_application_pause(bool paused) override {
    net_.record(std::string("ironSource.on_application_pause ") + (paused ? "true" : "false"));
  }
  void validate_integration() override { net_.record("ironSource.validate_integration"); }

 private:
  void end(bool watched) {
    const bool late = net_.script(Network::IronSource, AdKind::Rewarded).reward_after_close;
    // One event sends the whole ending in order: ended, the reward, closed. With
    // reward_after_close the reward is posted again and comes in a later frame than closed.
    net_.post(0, [this, watched, late] {
      if (watched) rewarded_ended.raise();
      if (watched && !late) rewarded_rewarded.raise("DefaultRewardedVideo");
      rewarded_closed.raise();
      if (watched && late)
        net_.post(0, [this] { rewarded_rewarded.raise("DefaultRewardedVideo"); });
      // Ticks run ahead of events in deliver_due(), so the next load starts in the following frame
      // at the earliest.
      rewarded_showing_ = false;
    });
  }
  void load_rewarded() {
    // At most one video is available, loading or showing at a time. This makes it harmless to call
    // the method each frame.
    if (!rewarded_initialised_ || rewarded_available_ || rewarded_loading_ || rewarded_showing_)
      return;
    // A negative fill time means no answer would come. Returning before the loading flag is set
    // lets a later tick notice when the script changes. A failed load clears the flag and sends no
    // event, so the next tick simply tries again.
    if (net_.script(Network::IronSource, AdKind::Rewarded).fill_s < 0) return;
    rewarded_loading_ = true;
    net_.answer_load(
        Network::IronSource, AdKind::Rewarded,
        [this] {
          rewarded_loading_ = false;
          rewarded_available_ = true;
          rewarded_availability_changed.raise(true);
        },
        [this](const std::string&) { rewarded_loading_ = false; });
  }

  SimulatedNetworks& net_;
  bool interstitial_ready_ = false;
  bool rewarded_initialised_ = false;
  bool rewarded_available_ = false;
  bool rewarded_loading_ = false;
  bool rewarded_showing_ = false;
};

// ---- The vendor network

class SimVendorAds final : public VendorAds {
 public:
  explicit SimVendorAds(SimulatedNetworks& net) : net_(net) {
    net_.each_frame([this] {
      for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) load(kind);
    });
  }

  bool is_supported() override { return net_.vendor_supported; }
  // Listeners are kept as plain pointers and not owned, so each must be removed before it is
  // destroyed.
  void add_listener(VendorAdsListener* listener) override { listeners_.push_back(listener); }
  void remove_listener(VendorAdsListener* listener) override { std::erase(listeners_, listener); }
  void initialize(const std::string& game_id, bool test_mode) override {
    net_.record("Vendor.initialize " + game_id + (test_mode ? " test" : ""));
    initialised_ = true;
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) load(kind);
  }
  // A placement id that is neither "video" nor "Banner" counts as rewarded, so it shares that
  // kind's ready flag.
  bool is_ready(const std::string& placement_id) override {
    return initialised_ && ready_[static_cast<int>(kind_of(placement_id))];
  }
  void show(ResultCallback on_result) override { show("video", std::move(on_result)); }
  void show(const std::string& placement_id, ResultCallback on_result) override {
    net_.record("Vendor.show " + placement_id);
    const AdKind kind = kind_of(placement_id);
    // As with ironSource, begin_show is tried last since it opens the ad. The kind also decides
    // whether the show counts as a video.
    const bool fails = net_.script(Network::Vendor, kind).show_fails;
    if (fails || !is_ready(placement_id) ||
        !net_.begin_show(Network::Vendor, kind == AdKind::Rewarded,
                         [this, placement_id, on_result, kind](bool watched) {
                           // For an interstitial the result depends on how it ends: running out
                           // its scripted length gives Finished, the player closing it gives
                           // Skipped.
                           finish(placement_id,
                                  watched ? ShowResult::Finished : ShowResult::Skipped, on_result);
                           showing_[static_cast<int>(kind)] = false;
                         })) {
      // Posted before the Failed result below, so listeners hear the error first.
      net_.post(0, [this, placement_id] {
        for (VendorAdsListener* l : listeners())
          l->on_ads_error("placement not ready: " + placement_id);
      });
      finish(placement_id, ShowResult::Failed, std::move(on_result));
      return;
    }
    ready_[static_cast<int>(kind)] = false;
    // Blocks reloading of this kind until the show's end callback clears it.
    showing_[static_cast<int>(kind)] = true;
    net_.post(0, [this, placement_id] {
      for (VendorAdsListener* l : listeners()) l->on_ads_start(placement_id);
    });
  }
  void banner_show(const std::string& placement_id) override {
    net_.record("Vendor.banner_show " + placement_id);
    // A request made too early is not remembered; the game has to ask again once the banner is
    // ready. Showing does not use the banner up, so its ready flag stays set.
    if (is_ready(placement_id)) net_.set_banner(Network::Vendor, true);
  }
  void banner_hide() override {
    net_.record("Vendor.banner_hide");
    net_.set_banner(Network::Vendor, false);
  }

 private:
  static AdKind kind_of(const std::string& placement_id) {
    if (placement_id == "video") return AdKind::Interstitial;
    if (placement_id == "Banner") return AdKind::Banner;
    return AdKind::Rewarded;
  }
  // The reverse of kind_of: a ready event carries these names, whatever id the game used for a
  // rewarded placement.
  static const char* placement_of(AdKind kind) {
    switch (kind) {
      case AdKind::Interstitial:
        return "video";
      case AdKind::Banner:
        return "Banner";
      default:
        return "rewardedVideo";
    }
  }
  // A copy: a listener may remove itself while it hears.
  std::vector<VendorAdsListener*> listeners() const { return listeners_; }
  void finish(const std::string& placement_id, ShowResult result, ResultCallback on_result) {
    // Listeners hear the result before the caller's own callback, which may be empty.
    net_.post(0, [this, placement_id, result, on_result] {
      for (VendorAdsListener* l : listeners()) l->on_ads_finish(placement_id, result);
      if (on_result) on_result(result);
    });
  }
  void load(AdKind kind) {
    const int k = static_cast<int>(kind);
    // Called for each kind in each frame, so a kind that is ready, loading or showing must be left
    // alone. A failed load clears loading_ and is tried again at the next tick, with one error to
    // the listeners per attempt.
    if (!initialised_ || ready_[k] || loading_[k] || showing_[k]) return;
    if (net_.script(Network::Vendor, kind).fill_s < 0) return;
    loading_[k] = true;
    net_.answer_load(
        Network::Vendor, kind,
        [this, kind, k] {
          loading_[k] = false;
          ready_[k] = true;
          for (VendorAdsListener* l : listeners()) l->on_ads_ready(placement_of(kind));
        },
        [this, k](const std::string& message) {
          loading_[k] = false;
          for (VendorAdsListener* l : listeners()) l->on_ads_error(message);
        });
  }

  SimulatedNetworks& net_;
  std::vector<VendorAdsListener*> listeners_;
  bool initialised_ = false;
  std::array<bool, 3> ready_{};  // by kind
  std::array<bool, 3> loading_{};
  std::array<bool, 3> showing_{};
};

}  // namespace

// ---- The shared part

SimulatedNetworks::SimulatedNetworks(Engine& engine)
    : engine_(engine),
      admob_(std::make_unique<SimAdMob>(*this)),
      iron_source_(std::make_unique<SimIronSource>(*this)),
      vendor_(std::make_unique<SimVendorAds>(*this)) {}

SimulatedNetworks::~SimulatedNetworks() {
  queue_.clear();  // the events point into the networks
}

AdMob& SimulatedNetworks::admob() {
  return *admob_;
}

IronSource& SimulatedNetworks::iron_source() {
  return *iron_source_;
}

VendorAds& SimulatedNetworks::vendor() {
  return *vendor_;
}

// Each network has three slots in a row, one per kind: network code 1 with kind code 2 is slot 5.
// The result is a reference, so changes made through it affect later answers.
UnitScript& SimulatedNetworks::script(Network network, AdKind kind) {
  return scripts_[static_cast<size_t>(code(network) * 3 + static_cast<int>(kind))];
}

void SimulatedNetworks::use_app_script() {
  for (Network n : {Network::IronSource, Network::AdMob, Network::Vendor})
    for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
      UnitScript& s = script(n, k);
      s.fill_s = 1;
      // A rewarded video runs for 3 seconds. The negative length of the others sets no timer, so
      // they stay up until something else ends them, such as player_closes().
      s.length_s = k == AdKind::Rewarded ? 3 : -1;
    }
}

Network SimulatedNetworks::banner() const {
  // If both networks have a banner up, the vendor's is the one reported.
  if (banners_[code(Network::Vendor)]) return Network::Vendor;
  if (banners_[code(Network::AdMob)]) return Network::AdMob;
  return Network::None;
}

int64_t SimulatedNetworks::real_now_us() const {
  return engine_.real_now_us();
}

// Finds the script of the open show. The video flag stands in for the kind, so show_ must be
// filled in before this is called.
const UnitScript& SimulatedNetworks::show_script() const {
  return scripts_[static_cast<size_t>(
      code(show_.network) * 3 +
      static_cast<int>(show_.video ? AdKind::Rewarded : AdKind::Interstitial))];
}

void SimulatedNetworks::player_closes() {
  if (show_.network == Network::None) return;
  const double length = show_script().length_s;
  const double ran_s = static_cast<double>(real_now_us() - show_.opened_us) * 1e-6;
  // With a length of 3, closing a video after 2 seconds counts as skipped and after 3 as watched.
  // A video with a negative length, or an ad that is not a video, never counts as watched when
  // closed this way.
  end_show(show_.video && length >= 0 && ran_s >= length);
}

bool SimulatedNetworks::end_show(bool watched) {
  if (show_.network == Network::None) return false;
  // The show is moved out and cleared before its callback runs, so the callback finds the screen
  // free and a second end_show() returns false.
  Show ended = std::move(show_);
  show_ = {};
  if (ended.video)
    log::event(watched ? "rewarded video: watched" : "rewarded video: skipped");
  else
    log::event("ad closed");
  if (ended.end) ended.end(watched);
  return true;
}

int SimulatedNetworks::count(std::string_view call) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& c) {
    // Compares the beginning only: "AdMob.rewarded" counts both its loads and its shows, while a
    // full call with its id counts just that one.
    return std::string_view(c).substr(0, call.size()) == call;
  }));
}

void SimulatedNetworks::deliver_due() {
  for (const auto& tick : ticks_) tick();
  const int64_t now = real_now_us();
  const uint64_t frame = engine_.frame();
  // The keys are gathered first because events may post more and so change the queue during the
  // walk. Keys sort by due time and then by posting number, so events due at the same time run in
  // the order they were posted.
  std::vector<std::pair<int64_t, uint64_t>> due;
  for (const auto& [key, q] : queue_) {
    if (key.first > now) break;
    // An event posted in this frame waits even with no delay, which also stops events that post
    // each other from looping here forever.
    if (q.frame < frame) due.push_back(key);
  }
  for (const auto& key : due) {
    auto it = queue_.find(key);
    // An earlier event in this round may have emptied the queue.
    if (it == queue_.end()) continue;
    // Taken out of the queue before it runs, so it cannot run twice and is free to post new
    // events.
    std::function<void()> event = std::move(it->second.event);
    queue_.erase(it);
    event();
  }
}

void SimulatedNetworks::record(std::string call) {
  calls_.push_back(std::move(call));
}

void SimulatedNetworks::post(double delay_s, std::function<void()> event) {
  // Negative delays count as zero; 0.5 becomes 500000 microseconds. The running number in the key
  // keeps two events with the same due time from colliding, where the second would be lost.
  const int64_t due = real_now_us() + static_cast<int64_t>(std::max(0.0, delay_s) * 1e6);
  queue_.emplace(std::make_pair(due, posted_++), Queued{engine_.frame(), std::move(event)});
}

void SimulatedNetworks::answer_load(Network network, AdKind kind, std::function<void()> filled,
                                    std::function<void(const std::string&)> failed) {
  UnitScript& s = script(network, kind);
  // Each call uses up one scripted failure: with failing_loads at 2, two loads get "No Fill" and
  // the third can fill. A failure is sent even when fill_s is negative, as post() then treats the
  // delay as zero.
  if (s.failing_loads > 0) {
    --s.failing_loads;
    post(s.fill_s, [failed] { failed("No Fill"); });
    return;
  }
  // With a negative fill_s neither callback is ever called, so a caller that waits on a loading
  // flag must check for this first.
  if (s.fill_s >= 0) post(s.fill_s, std::move(filled));
}

bool SimulatedNetworks::begin_show(Network network, bool video,
                                   std::function<void(bool watched)> end) {
  // A refusal changes nothing and drops the end callback without calling it.
  if (show_.network != Network::None) return false;
  show_ = {network, video, ++shows_, real_now_us(), std::move(end)};
  log::event(std::string("ad shown: ") + (video ? "rewarded video" : "interstitial") +
             " (network " + std::to_string(code(network)) + ")");
  const double length = show_script().length_s;
  // The timer stays queued even if the player closes the ad early. The id ties it to its own show:
  // if a 3-second ad is closed after 1 second and another opens, the old timer must not end the
  // new one. Running out the length counts as watched.
  if (length >= 0)
    post(length, [this, id = show_.id] {
      if (show_.id == id && show_.network != Network::None) end_show(true);
    });
  return true;
}

void SimulatedNetworks::set_banner(Network network, bool shown) {
  // Only a change in whether any banner is up gets logged. A second network's banner joining the
  // first, or one of two going away, logs nothing.
  const bool was = banner() != Network::None;
  banners_[code(network)] = shown;
  const bool is = banner() != Network::None;
  if (is && !was) log::event("banner shown");
  if (was && !is) log::event("banner hidden");
}

}  // namespace pf::sdk
