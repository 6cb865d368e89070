// The ad networks' stand-in until real back ends exist: it records every call, shows what its
// scripted readiness allows with the fixed fallback order, and ends a video when told (tests) or
// on a real-time timer (the app).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/fresh.hpp"
#include "services/ad_controller.hpp"

class StandInAdController : public pf::Copyable<StandInAdController, AdController> {
 public:
  // What each network (by code 1 to 3; entry 0 is unused) has ready.
  std::array<bool, 4> interstitial_ready{};
  std::array<bool, 4> video_ready{};
  std::array<bool, 4> banner_ready{};
  // In the app: a requested interstitial (the vendor network's from the start) is ready this
  // long after the request, and a rewarded video ends watched this long after it starts; real
  // seconds. Below 0 nothing happens by itself.
  float fill_after_s = -1;
  float video_length_s = -1;

  struct Call {
    std::string name;
    double game_time_s;
  };
  // Every operation the policy and the reward routing called, oldest first.
  pf::Fresh<std::vector<Call>> calls;

  // The showing video ends (as its network would report it); false when none is showing.
  bool finish_video(bool watched);
  // The names of the calls made so far, oldest first.
  std::vector<std::string> call_names() const;

  void on_start() override;
  void on_frame() override;

  void RequestAdmobInterstitial() override;
  void LoadIronSourceInterstitial() override;
  void RequestAdmobRewardBasedVideo() override;
  void ShowAdmobInterstitial() override;
  void ShowIronSourceInterstitial() override;
  void ShowVendorAd() override;
  void ShowAdmobRewardBasedVideo() override;
  void ShowIronSourceRewardVideo() override;
  void ShowVendorRewardedVideoAd() override;
  void RequestAdmobBannerAd() override;
  void ShowVendorBannerAd() override;
  void HideAllBannerAds() override;
  bool IsIronSourceInterstitialAvailable() override { return interstitial_ready[k_iron_source]; }
  bool IsIronSourceRewardVideoAvailable() override { return video_ready[k_iron_source]; }

 private:
  void record(const char* name);
  void fill_later(int network);
  // Shows the first network of `order` (0 ends the list early) that has an interstitial ready.
  void show_interstitial(std::array<int, 3> order);
  void show_video(std::array<int, 3> order);
  void show_banner(int network);

  // Real-time timers: when each network's interstitial fills, when the showing video ends.
  pf::Fresh<std::array<std::optional<double>, 4>> fills_at_;
  pf::Fresh<std::optional<double>> video_ends_at_;
};
