// Scripts for the simulated ad networks in tests: videos that fill at once, and a showing ad
// ended as its network would end it.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/sdk/ad_networks.hpp"

namespace pf::test {

inline pf::sdk::SimulatedNetworks& ad_sim() {
  return pf::sdk::ad_networks().simulation();
}

// Every network's rewarded videos fill at once from now on (ironSource's and the vendor's by
// themselves, within two frames; AdMob's at its next load).
inline void videos_fill_at_once() {
  for (auto n : {pf::sdk::Network::IronSource, pf::sdk::Network::AdMob, pf::sdk::Network::Vendor})
    ad_sim().script(n, pf::sdk::AdKind::Rewarded).fill_s = 0;
}

// Ends the showing ad, watched or not, and runs the frames that deliver its events and let a
// network that loads by itself fill again; false when none was showing.
inline bool finish_video(pf::Engine& engine, bool watched) {
  if (!ad_sim().end_show(watched)) return false;
  for (int i = 0; i < 3; ++i) engine.step_frame();
  return true;
}

}  // namespace pf::test
