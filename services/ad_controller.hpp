// The one place that talks to the three ad networks: it initialises them, preloads and shows
// interstitials and rewarded videos with a fixed fallback order behind the network the rotation
// chose, shows and hides banners, and turns the networks' events into the ad manager's two
// reports (an interstitial is over; a rewarded video is over, watched or not).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/sdk/admob.hpp"
#include "platform/sdk/vendor_ads.hpp"

// Network codes of the rotation lists.
inline constexpr int k_iron_source = 1;
inline constexpr int k_admob = 2;
inline constexpr int k_vendor_network = 3;

class AdController : public pf::Copyable<AdController>, public pf::sdk::VendorAdsListener {
 public:
  // None when a scene was started without the start-up scene's service object.
  inline static pf::Ref<AdController> instance;

  // Settings of the deployment (settings.ini gives them).
  std::string AdmobAdUnitID;  // also the id AdMob is initialised with
  std::string AdmobRewardID;
  std::string AdmobBannerID;
  std::string VendorGameID;
  std::string IronSourceID;  // the application key
  std::string VendorPlacementId = "rewardedVideo";

  // The current AdMob interstitial (at most one; none after a failure or a close), the
  // network's rewarded-video instance and the current banner view.
  pf::Fresh<std::shared_ptr<pf::sdk::AdMobInterstitial>> AdmobInterstitial;
  pf::Fresh<pf::sdk::AdMobRewardedVideo*> AdmobRewardBasedVideo = nullptr;
  pf::Fresh<std::shared_ptr<pf::sdk::AdMobBanner>> bannerView;

  bool IsRequestedAdmobRewardBasedVideo = false;  // an AdMob rewarded load is out or loaded
  bool IsRewardVideoRequested = false;  // a rewarded video is showing: further shows are refused
  bool IsVideoRewarded = false;         // the showing video has earned its reward
  bool IsVendorAdRequested = false;     // a vendor interstitial waits for its result
  // The vendor network is in a rotation (set by the policy, never cleared).
  bool IsEnableVendorInterstital = false;
  bool IsEnableVendorReward = false;
  bool IsEnableVendorBannerAd = false;
  bool IsShowVendorBannerAd = false;  // a vendor banner is wanted
  bool IsAdmobBannerAdLoaded = false;
  int RequestCount = 0;  // 1 after the one retry of a failed AdMob rewarded load

  // The operations the policy and the reward routing called, oldest first, with the game time.
  struct Call {
    std::string name;
    double game_time_s;
  };
  pf::Fresh<std::vector<Call>> calls;
  std::vector<std::string> call_names() const;

  void on_create() override { instance = this; }
  void on_start() override;
  void on_destroy() override;
  void on_app_pause(bool paused) override;

  // ---- Called by the policy and the reward routing.
  void RequestAdmobInterstitial();
  void LoadIronSourceInterstitial();
  void RequestAdmobRewardBasedVideo();
  // Interstitial shows start with the named network and fall back to the others; when none can
  // show, nothing happens (no after-ad report).
  void ShowAdmobInterstitial();
  void ShowIronSourceInterstitial();
  void ShowVendorAd();
  // Rewarded shows likewise; when none has a video, the toast says so and the callback waits.
  void ShowAdmobRewardBasedVideo();
  void ShowIronSourceRewardVideo();
  void ShowVendorRewardedVideoAd();
  void RequestAdmobBannerAd();
  void ShowVendorBannerAd();
  void HideAllBannerAds();
  bool IsIronSourceInterstitialAvailable();
  bool IsIronSourceRewardVideoAvailable();
  void DestroyBannerAd();
  void ValidateIntegration();

  // ---- The vendor network's listener: diagnostics only.
  void on_ads_ready(const std::string& placement_id) override;
  void on_ads_error(const std::string& message) override;
  void on_ads_start(const std::string& placement_id) override;
  void on_ads_finish(const std::string& placement_id, pf::sdk::ShowResult result) override;

  // Shows the vendor banner once its placement is ready, testing every 0.5 s of game time, for
  // as long as a vendor banner is wanted.
  pf::Routine ShowVendorBannerWhenReady();

 private:
  void record(const char* name);
  void subscribe_networks();
  void load_admob_rewarded();
  void request_admob_banner();
  bool admob_interstitial_loaded() const;
  void forget_admob_interstitial();
  // Each falls back as its public operation does, without being recorded as a policy call.
  void show_vendor_interstitial();
  void show_vendor_video();
  bool show_iron_source_video();
  bool show_admob_video();
  void VendorAdCallbackhandler(pf::sdk::ShowResult result);
  void VendorVideoAdCallbackhandler(pf::sdk::ShowResult result);
  void report_interstitial_over();
  void report_video(bool rewarded);
  void report_no_video();

  pf::Fresh<bool> listening_ = false;  // added as the vendor network's listener
};
