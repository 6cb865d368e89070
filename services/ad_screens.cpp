// The ad screens follow the ad controller.
#include "services/ad_screens.hpp"

#include <string>

#include "services/ad_controller.hpp"

namespace {

const char* network_name(int code) {
  switch (code) {
    case k_iron_source:
      return "ironSource";
    case k_admob:
      return "AdMob";
    case k_vendor_network:
      return "the vendor network";
    default:
      return "an unknown network";
  }
}

}  // namespace

void AdScreens::Close() {
  if (AdController::instance) AdController::instance->close_full_screen_ad();
}

void AdScreens::follow() {
  const AdController* networks = AdController::instance.get();
  const int full = networks ? networks->full_screen_network() : 0;
  const int strip = networks ? networks->banner_network() : 0;
  if (full_screen_panel && full_screen_panel->active_self() != (full != 0))
    full_screen_panel->set_active(full != 0);
  if (full != 0 && full_screen_title)
    full_screen_title->text =
        std::string(networks->showing_video() ? "Rewarded video" : "Interstitial") + " from " +
        network_name(full);
  if (banner && banner->active_self() != (strip != 0)) banner->set_active(strip != 0);
  if (strip != 0 && banner_title)
    banner_title->text = std::string("Banner from ") + network_name(strip);
}
