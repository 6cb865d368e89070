// The ad networks' controller: initialisation, preloads, shows with their fallbacks, banners, and
// the networks' events turned into the ad manager's reports.
#include "services/ad_controller.hpp"

#include "platform/core/time.hpp"
#include "platform/sdk/ad_networks.hpp"
#include "services/ad_manager.hpp"
#include "services/log_system.hpp"

namespace {

using pf::sdk::ShowResult;

constexpr float k_banner_poll_s = 0.5f;
// These two vendor placements are fixed in code, while the rewarded video's placement comes from
// the setting VendorPlacementId.
constexpr const char* k_vendor_interstitial = "video";
constexpr const char* k_vendor_banner = "Banner";

pf::sdk::AdNetworks& networks() {
  return pf::sdk::ad_networks();
}

// Subscribes a handler that runs only while the controller exists.
template <class... Args, class F>
void on(pf::Event<Args...>& event, AdController* controller, F handler) {
  // The subscription keeps a pf::Ref instead of `this` and asks it at every event, so an event
  // raised after the controller has gone is dropped. The handler gets the controller as its first
  // argument and therefore needs no capture of its own.
  event.subscribe([self = pf::Ref<AdController>(controller), handler](Args... args) {
    if (AdController* c = self.get()) handler(*c, args...);
  });
}

template <class... Args>
void diagnose(pf::Event<Args...>& event, const char* what) {
  // The lambda keeps only the pointer `what`, so the text must outlive the subscription; string
  // literals do.
  event.subscribe([what](Args...) { LogSystem::Log(what); });
}

const char* result_name(ShowResult r) {
  switch (r) {
    case ShowResult::Finished:
      return "Finished";
    case ShowResult::Skipped:
      return "Skipped";
    // Besides Failed this catches a value outside the enum, so the log lines always get a name.
    default:
      return "Failed";
  }
}

}  // namespace

std::vector<std::string> AdController::call_names() const {
  std::vector<std::string> names;
  for (const Call& c : calls) names.push_back(c.name);
  return names;
}

// Operations call this before their early returns, so a request that is then refused is in the
// list as well. Retries and fallbacks run through the private helpers and leave no entry.
void AdController::record(const char* name) {
  calls.push_back({name, pf::time::now()});
}

// ---- Start-up

void AdController::on_start() {
  IsRequestedAdmobRewardBasedVideo = false;
  IsRewardVideoRequested = false;
  IsShowVendorBannerAd = false;
  IsAdmobBannerAdLoaded = false;
  pf::sdk::AdNetworks& n = networks();
  n.admob().initialize(AdmobAdUnitID);
  // Must be set before subscribe_networks(), which dereferences the pointer without testing it.
  AdmobRewardBasedVideo = &n.admob().rewarded_video();
  subscribe_networks();
  if (n.vendor().is_supported()) {
    // Added before initialize(), so the listener is in place for whatever initialisation reports.
    // `listening_` remembers it for on_destroy(), which removes only a listener that was added.
    n.vendor().add_listener(this);
    listening_ = true;
    n.vendor().initialize(VendorGameID, false);
  }
  n.iron_source().init(IronSourceID, pf::sdk::IronSource::AdUnit::RewardedVideo);
  n.iron_source().init(IronSourceID, pf::sdk::IronSource::AdUnit::Interstitial);
  n.iron_source().should_track_network_state(true);
}

// Connects the events of the objects that last as long as their networks, once per start. AdMob
// interstitials and banners are created per request and get their handlers there. For rewarded
// videos the opening clears IsVideoRewarded, the reward sets it and the close reports it.
void AdController::subscribe_networks() {
  pf::sdk::AdMobRewardedVideo& video = *AdmobRewardBasedVideo;
  diagnose(video.loaded, "AdMob rewarded video loaded");
  on(video.failed_to_load, this, [](AdController& c, const std::string& message) {
    LogSystem::Log("AdMob rewarded video failed to load: " + message);
    // Cleared ahead of the retry test. The first failure raises RequestCount from 0 to 1 and loads
    // again; a second one stops here with the flag down, so a later RequestAdmobRewardBasedVideo()
    // can still start a load.
    c.IsRequestedAdmobRewardBasedVideo = false;
    if (c.RequestCount != 0) return;  // one retry until the next close or reward
    c.RequestCount = 1;
    c.load_admob_rewarded();
  });
  // Without this reset the reward of an earlier video would make an unwatched one count as watched
  // at its close.
  on(video.opening, this, [](AdController& c) { c.IsVideoRewarded = false; });
  on(video.started, this, [](AdController& c) { c.IsVideoRewarded = false; });
  on(video.rewarded, this, [](AdController& c, const std::string&, double) {
    c.RequestCount = 0;
    // The reward is only noted here; the ad manager hears of it when the video closes.
    c.IsVideoRewarded = true;
    c.IsRequestedAdmobRewardBasedVideo = false;
    c.IsRewardVideoRequested = false;
  });
  on(video.closed, this, [](AdController& c) {
    c.RequestCount = 0;
    c.IsRequestedAdmobRewardBasedVideo = false;
    c.IsRewardVideoRequested = false;  // before the report, so its callback may ask again
    c.report_video(c.IsVideoRewarded);
    // A rewarded video is used up by its show, so the next one is loaded at once instead of
    // waiting for a page entry.
    c.load_admob_rewarded();
  });
  diagnose(video.left_application, "AdMob rewarded video left the application");

  pf::sdk::IronSource& iron = networks().iron_source();
  diagnose(iron.interstitial_ready, "ironSource interstitial ready");
  diagnose(iron.interstitial_load_failed, "ironSource interstitial load failed");
  diagnose(iron.interstitial_show_succeeded, "ironSource interstitial shown");
  diagnose(iron.interstitial_show_failed, "ironSource interstitial show failed");
  diagnose(iron.interstitial_clicked, "ironSource interstitial clicked");
  diagnose(iron.interstitial_opened, "ironSource interstitial opened");
  on(iron.interstitial_closed, this, [](AdController& c) { c.report_interstitial_over(); });
  on(iron.rewarded_opened, this, [](AdController& c) { c.IsVideoRewarded = false; });
  // A reward that ironSource reports after the close comes too late: the close has answered.
  on(iron.rewarded_closed, this, [](AdController& c) {
    // Lowered before the report, as for AdMob, so the callback may ask for another video. No load
    // follows, because this class never requests an ironSource rewarded load itself.
    c.IsRewardVideoRequested = false;
    c.report_video(c.IsVideoRewarded);
  });
  diagnose(iron.rewarded_availability_changed, "ironSource rewarded availability changed");
  diagnose(iron.rewarded_started, "ironSource rewarded video started");
  diagnose(iron.rewarded_ended, "ironSource rewarded video ended");
  on(iron.rewarded_rewarded, this, [](AdController& c, const std::string&) {
    c.IsRewardVideoRequested = false;
    c.IsVideoRewarded = true;
  });
  on(iron.rewarded_show_failed, this, [](AdController& c, const std::string& error) {
    LogSystem::Log("ironSource rewarded video show failed: " + error);
    c.IsRewardVideoRequested = false;  // the pending callback stays unanswered
  });
}

void AdController::on_destroy() {
  // The vendor network holds the plain `this` it was given, not a pf::Ref, so the entry must go
  // before the object does.
  if (listening_) networks().vendor().remove_listener(this);
  listening_ = false;
}

void AdController::on_app_pause(bool paused) {
  networks().iron_source().on_application_pause(paused);
}

// ---- Interstitials

void AdController::RequestAdmobInterstitial() {
  record("RequestAdmobInterstitial");
  // A held object means its load is out, it is ready, or it is on screen. A failure or a close
  // empties the slot through forget_admob_interstitial(), and only then can a new request create
  // another.
  if (AdmobInterstitial) return;  // one at a time
  AdmobInterstitial = networks().admob().create_interstitial(AdmobAdUnitID);
  pf::sdk::AdMobInterstitial& ad = *AdmobInterstitial;
  diagnose(ad.loaded, "AdMob interstitial loaded");
  on(ad.failed_to_load, this, [](AdController& c, const std::string& message) {
    LogSystem::Log("AdMob interstitial failed to load: " + message);
    // No retry here: the empty slot lets the policy's next preload try again.
    c.forget_admob_interstitial();
  });
  diagnose(ad.opening, "AdMob interstitial opening");
  on(ad.closed, this, [](AdController& c) {
    // Emptied before the report, so whatever the report sets off finds no used ad and may request
    // a new one.
    c.forget_admob_interstitial();
    c.report_interstitial_over();
  });
  diagnose(ad.left_application, "AdMob interstitial left the application");
  // Load comes last, after all handlers are attached, so no outcome can arrive unheard.
  ad.load(pf::sdk::AdRequest{});
}

void AdController::forget_admob_interstitial() {
  if (!AdmobInterstitial) return;
  AdmobInterstitial->destroy();
  AdmobInterstitial = nullptr;
}

// False both when there is no interstitial and when one is still loading; callers then go on to
// the next network.
bool AdController::admob_interstitial_loaded() const {
  return AdmobInterstitial && AdmobInterstitial->is_loaded();
}

void AdController::LoadIronSourceInterstitial() {
  record("LoadIronSourceInterstitial");
  if (!IsIronSourceInterstitialAvailable()) networks().iron_source().load_interstitial();
}

bool AdController::IsIronSourceInterstitialAvailable() {
  return networks().iron_source().is_interstitial_ready();
}

bool AdController::IsIronSourceRewardVideoAvailable() {
  return networks().iron_source().is_rewarded_video_available();
}

void AdController::ShowAdmobInterstitial() {
  record("ShowAdmobInterstitial");
  // The first network that can show wins: with AdMob still loading and ironSource ready,
  // ironSource shows. The vendor is tried only if the rotation list contains it. A show is
  // answered later, by that network's close or result.
  if (admob_interstitial_loaded())
    AdmobInterstitial->show();
  else if (IsIronSourceInterstitialAvailable())
    networks().iron_source().show_interstitial();
  else if (IsEnableVendorInterstital)
    show_vendor_interstitial();
}

void AdController::ShowIronSourceInterstitial() {
  record("ShowIronSourceInterstitial");
  if (IsIronSourceInterstitialAvailable())
    networks().iron_source().show_interstitial();
  else if (admob_interstitial_loaded())
    AdmobInterstitial->show();
  else if (IsEnableVendorInterstital)
    show_vendor_interstitial();
}

void AdController::ShowVendorAd() {
  record("ShowVendorAd");
  show_vendor_interstitial();
}

// Serves as the direct request and as the last resort of the two other shows. In the second case
// AdMob and ironSource have just been found unavailable, so the fallbacks below matter mainly for
// the direct request.
void AdController::show_vendor_interstitial() {
  pf::sdk::VendorAds& vendor = networks().vendor();
  // While one vendor interstitial waits for its result, a second request goes to the other
  // networks.
  if (!IsVendorAdRequested && vendor.is_ready(k_vendor_interstitial)) {
    IsVendorAdRequested = true;
    vendor.show([self = pf::Ref<AdController>(this)](ShowResult r) {
      if (AdController* c = self.get()) c->VendorAdCallbackhandler(r);
    });
  } else if (admob_interstitial_loaded()) {
    AdmobInterstitial->show();
  } else if (IsIronSourceInterstitialAvailable()) {
    networks().iron_source().show_interstitial();
  }
}

void AdController::VendorAdCallbackhandler(ShowResult result) {
  LogSystem::Log(std::string("vendor interstitial result: ") + result_name(result));
  IsVendorAdRequested = false;
  // Finished and Skipped both mean the interstitial is over. Only Failed looks for a replacement,
  // and the report then waits for the replacement's close; with none available it is made at once.
  if (result != ShowResult::Failed) return report_interstitial_over();
  // Its close reports later.
  if (admob_interstitial_loaded())
    AdmobInterstitial->show();
  else if (IsIronSourceInterstitialAvailable())
    networks().iron_source().show_interstitial();
  else
    report_interstitial_over();
}

void AdController::report_interstitial_over() {
  if (AdManager::instance) AdManager::instance->AfterAdClose();
}

// ---- Rewarded videos

void AdController::RequestAdmobRewardBasedVideo() {
  record("RequestAdmobRewardBasedVideo");
  if (IsRequestedAdmobRewardBasedVideo) return;
  load_admob_rewarded();
}

// Shared by the public request, the single retry and the reload after a close. It skips the
// "already requested" test, which the last two must get past, and leaves no entry in `calls`.
void AdController::load_admob_rewarded() {
  if (!AdmobRewardBasedVideo) return;  // before the first frame
  IsRequestedAdmobRewardBasedVideo = true;
  AdmobRewardBasedVideo->load(pf::sdk::AdRequest{}, AdmobRewardID);
}

bool AdController::show_admob_video() {
  if (!AdmobRewardBasedVideo || !AdmobRewardBasedVideo->is_loaded()) return false;
  // Raised before show(), because the close handler lowers it: set afterwards, it could stay up if
  // the events came during the call, and every later video would be refused.
  IsRewardVideoRequested = true;
  AdmobRewardBasedVideo->show();
  return true;
}

bool AdController::show_iron_source_video() {
  if (!IsIronSourceRewardVideoAvailable()) return false;
  IsRewardVideoRequested = true;
  networks().iron_source().show_rewarded_video();
  return true;
}

void AdController::ShowAdmobRewardBasedVideo() {
  record("ShowAdmobRewardBasedVideo");
  if (IsRewardVideoRequested) return LogSystem::Log("rewarded video refused: one is showing");
  // Each helper starts a show and returns true, or does nothing and returns false, so `||` stops
  // at the first network that has a video.
  if (show_admob_video() || show_iron_source_video()) return;
  if (IsEnableVendorReward) return show_vendor_video();
  report_no_video();
}

void AdController::ShowIronSourceRewardVideo() {
  record("ShowIronSourceRewardVideo");
  if (IsRewardVideoRequested) return LogSystem::Log("rewarded video refused: one is showing");
  if (show_iron_source_video() || show_admob_video()) return;
  if (IsEnableVendorReward) return show_vendor_video();
  report_no_video();
}

void AdController::ShowVendorRewardedVideoAd() {
  record("ShowVendorRewardedVideoAd");
  if (IsRewardVideoRequested) return LogSystem::Log("rewarded video refused: one is showing");
  show_vendor_video();
}

// Tries the vendor first, then ironSource, then AdMob. It calls only the helpers, never the public
// shows, so the chain of fallbacks always ends, at worst with the toast.
void AdController::show_vendor_video() {
  pf::sdk::VendorAds& vendor = networks().vendor();
  if (vendor.is_ready(VendorPlacementId)) {
    // The gate holds for the vendor's video as for the others', until its result.
    IsRewardVideoRequested = true;
    vendor.show(VendorPlacementId, [self = pf::Ref<AdController>(this)](ShowResult r) {
      if (AdController* c = self.get()) c->VendorVideoAdCallbackhandler(r);
    });
    return;
  }
  if (show_iron_source_video() || show_admob_video()) return;
  report_no_video();
}

void AdController::VendorVideoAdCallbackhandler(ShowResult result) {
  LogSystem::Log(std::string("vendor rewarded video result: ") + result_name(result));
  // Lowered before anything else, so that both the callback run by the report and a replacement
  // video can raise it again.
  IsRewardVideoRequested = false;
  if (result == ShowResult::Finished) return report_video(true);
  if (result == ShowResult::Skipped) return report_video(false);
  // Reached for a failed show only: the pending callback is not answered yet, and a replacement
  // video's close will answer it.
  if (show_iron_source_video() || show_admob_video()) return;
  report_no_video();
}

void AdController::report_video(bool rewarded) {
  if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(rewarded);
}

void AdController::report_no_video() {
  if (AdManager::instance) AdManager::instance->ShowToast("Video not available at the moment");
}

// ---- Banners

void AdController::RequestAdmobBannerAd() {
  record("RequestAdmobBannerAd");
  request_admob_banner();
}

void AdController::request_admob_banner() {
  // Both tests are needed, since DestroyBannerAd() drops the view but leaves the flag set. A
  // banner hidden on one page comes back here without a new load.
  if (IsAdmobBannerAdLoaded && bannerView) return bannerView->show();
  // A view that has not loaded, or has been closed, is destroyed first, so two views never exist
  // side by side.
  if (bannerView) bannerView->destroy();
  bannerView = networks().admob().create_banner(AdmobBannerID, pf::sdk::BannerSize::Smart,
                                                pf::sdk::BannerPosition::Bottom);
  pf::sdk::AdMobBanner& banner = *bannerView;
  on(banner.loaded, this, [](AdController& c) { c.IsAdmobBannerAdLoaded = true; });
  on(banner.failed_to_load, this, [](AdController& c, const std::string& message) {
    LogSystem::Log("AdMob banner failed to load: " + message);
    c.IsAdmobBannerAdLoaded = false;
    // AdMob has no banner to give, so the routine waits for the vendor's, provided the vendor is
    // in the banner rotation.
    if (c.IsEnableVendorBannerAd) c.start_routine(c.ShowVendorBannerWhenReady());
  });
  diagnose(banner.opening, "AdMob banner opening");
  on(banner.closed, this, [](AdController& c) { c.IsAdmobBannerAdLoaded = false; });
  diagnose(banner.left_application, "AdMob banner left the application");
  // Cleared before load(), so that it cannot wipe out the result of the `loaded` handler.
  IsAdmobBannerAdLoaded = false;
  banner.load(pf::sdk::AdRequest{});
}

void AdController::ShowVendorBannerAd() {
  record("ShowVendorBannerAd");
  pf::sdk::VendorAds& vendor = networks().vendor();
  if (vendor.is_ready(k_vendor_banner))
    vendor.banner_show(k_vendor_banner);
  else
    request_admob_banner();
}

pf::Routine AdController::ShowVendorBannerWhenReady() {
  IsShowVendorBannerAd = true;
  // With the placement ready after 1.2 s, the tests at 0, 0.5 and 1 s fail and the one at 1.5 s
  // ends the wait. Clearing IsShowVendorBannerAd ends it at the next test too.
  while (!networks().vendor().is_ready(k_vendor_banner) && IsShowVendorBannerAd)
    co_await pf::wait_seconds(k_banner_poll_s);
  // The loop also ends when the banner is no longer wanted, hence the second look at the flag.
  if (IsShowVendorBannerAd) networks().vendor().banner_show(k_vendor_banner);
}

void AdController::HideAllBannerAds() {
  record("HideAllBannerAds");
  // Stops a waiting ShowVendorBannerWhenReady(), which would otherwise put a banner up after this
  // hide. The AdMob view is only hidden, so the next request can reuse it.
  IsShowVendorBannerAd = false;
  networks().vendor().banner_hide();
  if (bannerView) bannerView->hide();
}

void AdController::DestroyBannerAd() {
  if (bannerView) bannerView->destroy();
  bannerView = nullptr;
}

void AdController::ValidateIntegration() {
  networks().iron_source().validate_integration();
}

// ---- The vendor network's listener

void AdController::on_ads_ready(const std::string& placement_id) {
  LogSystem::Log("vendor ads ready: " + placement_id);
}

void AdController::on_ads_error(const std::string& message) {
  LogSystem::LogError("vendor ads error: " + message);
}

void AdController::on_ads_start(const std::string& placement_id) {
  LogSystem::Log("vendor ads start: " + placement_id);
}

// Logs only: the result is acted on in the callback given to show(), and handling it here too
// would report one ad twice.
void AdController::on_ads_finish(const std::string& placement_id, ShowResult result) {
  LogSystem::Log("vendor ads finish: " + placement_id + " " + result_name(result));
}
