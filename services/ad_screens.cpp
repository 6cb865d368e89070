// The ad screens follow the ad controller.
#include "services/ad_screens.hpp"

#include <string>

#include "platform/sdk/ad_networks.hpp"

namespace {

using pf::sdk::Network;

const char* network_name(Network network) {
  switch (network) {
    case Network::IronSource:
      return "ironSource";
    case Network::AdMob:
      return "AdMob";
    case Network::Vendor:
      return "the vendor network";
    default:
      return "an unknown network";
  }
}

}  // namespace

void AdScreens::Close() {
  // The panel is not hidden here. Closing only changes the networks' state, and the next follow()
  // switches the panel off once full_screen() reports None.
  pf::sdk::ad_networks().simulation().player_closes();
}

// Runs at creation and on every late frame, copying the networks' state to the screen, so no show
// or hide event has to reach this class.
void AdScreens::follow() {
  const pf::sdk::SimulatedNetworks& networks = pf::sdk::ad_networks().simulation();
  const Network full = networks.full_screen();
  const Network strip = networks.banner();
  const bool full_on = full != Network::None;
  const bool strip_on = strip != Network::None;
  // Touches the object only when its state differs, so set_active is not repeated on unchanged
  // frames.
  if (full_screen_panel && full_screen_panel->active_self() != full_on)
    full_screen_panel->set_active(full_on);
  if (full_on && full_screen_title)
    full_screen_title->text =
        std::string(networks.showing_video() ? "Rewarded video" : "Interstitial") + " from " +
        network_name(full);
  if (banner && banner->active_self() != strip_on) banner->set_active(strip_on);
  if (strip_on && banner_title)
    banner_title->text = std::string("Banner from ") + network_name(strip);
}
