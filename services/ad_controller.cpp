// The reports of the ad networks to the ad manager and the screen.
#include "services/ad_controller.hpp"

#include "platform/core/log.hpp"
#include "services/ad_manager.hpp"

void AdController::close_full_screen_ad() {
  if (full_screen_network_ == 0) return;
  if (showing_video_)
    report_video_ended(IsVideoRewarded);
  else
    report_interstitial_closed();
}

void AdController::report_interstitial_shown(int network) {
  full_screen_network_ = network;
  showing_video_ = false;
  pf::log::event("ad shown: interstitial (network " + std::to_string(network) + ")");
}

void AdController::report_interstitial_closed() {
  full_screen_network_ = 0;
  pf::log::event("ad closed");
  if (AdManager::instance) AdManager::instance->AfterAdClose();
}

void AdController::report_video_shown(int network) {
  IsRewardVideoRequested = true;
  IsVideoRewarded = false;
  full_screen_network_ = network;
  showing_video_ = true;
  pf::log::event("ad shown: rewarded video (network " + std::to_string(network) + ")");
}

void AdController::report_video_ended(bool watched) {
  IsRewardVideoRequested = false;
  IsVideoRewarded = false;
  full_screen_network_ = 0;
  showing_video_ = false;
  pf::log::event(watched ? "rewarded video: watched" : "rewarded video: skipped");
  if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(watched);
}

void AdController::report_banner(int network) {
  if (network == banner_network_) return;
  const bool was_shown = banner_network_ != 0;
  banner_network_ = network;
  if (network != 0 && !was_shown) pf::log::event("banner shown");
  if (network == 0) pf::log::event("banner hidden");
}

void AdController::report_no_video() {
  if (AdManager::instance) AdManager::instance->ShowToast("Video not available at the moment");
}
