// The stand-in ad networks.
#include "services/stand_in_ad_controller.hpp"

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

// Stands in for the ad networks by recording the operations called on it and answering from the
// scripted ready flags. A show operation hands a list of network codes to a shared search, which
// reports the first ready network to the base class. Requests can start a fill timer and a shown
// video can start an end timer, and on_frame turns both into results when real time reaches them.
// A video therefore ends either through finish_video or through its timer, and both paths clear
// the timer before they report.
bool StandInAdController::finish_video(bool watched) {
  if (!showing_video()) return false;
  // Clearing the timer before the report means a video started from within the report keeps its
  // own new timer.
  video_ends_at_ = std::nullopt;
  report_video_ended(watched);
  return true;
}

std::vector<std::string> StandInAdController::call_names() const {
  std::vector<std::string> names;
  for (const Call& c : calls) names.push_back(c.name);
  return names;
}

void StandInAdController::on_start() {
  fill_later(k_vendor_network);  // the vendor network loads by itself
}

// Each timer is emptied when it fires, so it acts once. With fill_after_s at 0 a request becomes
// ready at the next on_frame, since the test is now >= the due time.
void StandInAdController::on_frame() {
  const double now = pf::time::real_now();
  for (int n = 1; n <= 3; ++n)
    if (fills_at_[n] && now >= *fills_at_[n]) {
      fills_at_[n] = std::nullopt;
      interstitial_ready[n] = true;
    }
  if (video_ends_at_ && now >= *video_ends_at_) {
    video_ends_at_ = std::nullopt;
    // The video may have ended some other way while the timer ran, and then there is nothing left
    // to report.
    if (showing_video()) report_video_ended(true);
  }
}

void StandInAdController::record(const char* name) {
  calls.push_back({name, pf::time::now()});
}

// Does nothing when filling is switched off, an ad is already waiting or a timer is running. A
// repeated request therefore doesn't push the due time back: requests at 10 s and 12 s with a
// delay of 5 still fill at 15 s.
void StandInAdController::fill_later(int network) {
  if (fill_after_s < 0 || interstitial_ready[network] || fills_at_[network]) return;
  fills_at_[network] = pf::time::real_now() + fill_after_s;
}

// Shows nothing while a full-screen ad is up, and ends without a report when no listed network is
// ready.
void StandInAdController::show_interstitial(std::array<int, 3> order) {
  if (full_screen_network() != 0) return;
  for (int n : order) {
    if (n == 0) break;
    if (!interstitial_ready[n]) continue;
    interstitial_ready[n] = false;  // one fill shows once
    // The ready flag has to be down by now, because fill_later returns early for a network that is
    // still ready.
    if (n == k_vendor_network) fill_later(n);
    report_interstitial_shown(n);
    return;
  }
}

// Unlike an interstitial, a video leaves its ready flag set, so the same network can show again.
// When no listed network is ready, that is reported, so the caller waiting for a reward gets an
// answer.
void StandInAdController::show_video(std::array<int, 3> order) {
  if (IsRewardVideoRequested) {
    pf::log::info("rewarded video refused: another video is showing");
    return;
  }
  for (int n : order) {
    if (n == 0) break;
    if (!video_ready[n]) continue;
    report_video_shown(n);
    if (video_length_s >= 0) video_ends_at_ = pf::time::real_now() + video_length_s;
    return;
  }
  report_no_video();
}

void StandInAdController::show_banner(int network) {
  if (banner_ready[network]) report_banner(network);
}

void StandInAdController::RequestAdmobInterstitial() {
  record("RequestAdmobInterstitial");
  fill_later(k_admob);
}

void StandInAdController::LoadIronSourceInterstitial() {
  record("LoadIronSourceInterstitial");
  fill_later(k_iron_source);
}

// Sets the request flag alone; video_ready stays as scripted and no fill timer starts.
void StandInAdController::RequestAdmobRewardBasedVideo() {
  record("RequestAdmobRewardBasedVideo");
  IsRequestedAdmobRewardBasedVideo = true;
}

void StandInAdController::ShowAdmobInterstitial() {
  record("ShowAdmobInterstitial");
  show_interstitial({k_admob, k_iron_source, IsEnableVendorInterstital ? k_vendor_network : 0});
}

void StandInAdController::ShowIronSourceInterstitial() {
  record("ShowIronSourceInterstitial");
  show_interstitial({k_iron_source, k_admob, IsEnableVendorInterstital ? k_vendor_network : 0});
}

void StandInAdController::ShowVendorAd() {
  record("ShowVendorAd");
  // A 0 in first place ends the search at once, so while IsVendorAdRequested is set the two
  // networks behind it are not tried either.
  show_interstitial({IsVendorAdRequested ? 0 : k_vendor_network, k_admob, k_iron_source});
}

void StandInAdController::ShowAdmobRewardBasedVideo() {
  record("ShowAdmobRewardBasedVideo");
  show_video({k_admob, k_iron_source, IsEnableVendorReward ? k_vendor_network : 0});
}

void StandInAdController::ShowIronSourceRewardVideo() {
  record("ShowIronSourceRewardVideo");
  show_video({k_iron_source, k_admob, IsEnableVendorReward ? k_vendor_network : 0});
}

void StandInAdController::ShowVendorRewardedVideoAd() {
  record("ShowVendorRewardedVideoAd");
  show_video({k_vendor_network, k_iron_source, k_admob});
}

void StandInAdController::RequestAdmobBannerAd() {
  record("RequestAdmobBannerAd");
  show_banner(k_admob);
}

// The fallback goes through the public operation, so calls then holds two entries: this name,
// followed by RequestAdmobBannerAd.
void StandInAdController::ShowVendorBannerAd() {
  record("ShowVendorBannerAd");
  if (banner_ready[k_vendor_network])
    show_banner(k_vendor_network);
  else
    RequestAdmobBannerAd();
}

void StandInAdController::HideAllBannerAds() {
  record("HideAllBannerAds");
  IsShowVendorBannerAd = false;
  report_banner(0);
}
