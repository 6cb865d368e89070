// The one door from the ad policy and the reward routing to the ad networks: the operations and
// flags they use, and the reports every network back end makes when something shows or ends
// (the ad manager's after-ad checks and rewards, the ad screens, the run's output lines).
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

// Network codes of the rotation lists.
inline constexpr int k_iron_source = 1;
inline constexpr int k_admob = 2;
inline constexpr int k_vendor_network = 3;

class AdController : public pf::Component {
 public:
  // None when a scene was started without the start-up scene's service object.
  inline static pf::Ref<AdController> instance;

  // Settings of the deployment.
  std::string AdmobAdUnitID;
  std::string AdmobRewardID;
  std::string AdmobBannerID;
  std::string VendorGameID;
  std::string IronSourceID = "5b1e4c2a";
  std::string VendorPlacementId = "rewardedVideo";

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

  void on_create() override { instance = this; }

  // ---- Called by the policy and the reward routing.
  virtual void RequestAdmobInterstitial() = 0;
  virtual void LoadIronSourceInterstitial() = 0;
  virtual void RequestAdmobRewardBasedVideo() = 0;
  // Interstitial shows start with the named network and fall back to the others; when none can
  // show, nothing happens (no after-ad report).
  virtual void ShowAdmobInterstitial() = 0;
  virtual void ShowIronSourceInterstitial() = 0;
  virtual void ShowVendorAd() = 0;
  // Rewarded shows likewise; when none has a video, the toast says so and the callback waits.
  virtual void ShowAdmobRewardBasedVideo() = 0;
  virtual void ShowIronSourceRewardVideo() = 0;
  virtual void ShowVendorRewardedVideoAd() = 0;
  virtual void RequestAdmobBannerAd() = 0;
  virtual void ShowVendorBannerAd() = 0;
  virtual void HideAllBannerAds() = 0;
  virtual bool IsIronSourceInterstitialAvailable() = 0;
  virtual bool IsIronSourceRewardVideoAvailable() = 0;

  // ---- What is on the screen, for the ad screens.
  // The network whose interstitial or rewarded video fills the screen; 0 for none.
  int full_screen_network() const { return full_screen_network_; }
  bool showing_video() const { return showing_video_; }
  int banner_network() const { return banner_network_; }  // 0 for none
  // The player closed the full-screen ad: an interstitial ends, a rewarded video is skipped
  // (or, once it has earned its reward, ends watched).
  void close_full_screen_ad();

 protected:
  // Each writes its line to the run's output.
  void report_interstitial_shown(int network);  // "ad shown: interstitial (network N)"
  void report_interstitial_closed();            // "ad closed", then the after-ad checks
  void report_video_shown(int network);         // "ad shown: rewarded video (network N)"
  void report_video_ended(bool watched);        // "rewarded video: watched|skipped", the reward
  void report_banner(int network);              // "banner shown" / "banner hidden" on a change
  void report_no_video();                       // the toast

 private:
  int full_screen_network_ = 0;
  bool showing_video_ = false;
  int banner_network_ = 0;
};
