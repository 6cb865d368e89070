// The three ad networks the game talks to, reached through their facades. Behind them stand the
// simulated networks; their queued events are delivered at the start of each frame.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/sdk/admob.hpp"
#include "platform/sdk/iron_source.hpp"
#include "platform/sdk/simulated_networks.hpp"
#include "platform/sdk/vendor_ads.hpp"

namespace pf::sdk {

class AdNetworks : public EngineSystem {
 public:
  explicit AdNetworks(Engine& engine) : simulation_(engine) {}

  AdMob& admob() { return simulation_.admob(); }
  IronSource& iron_source() { return simulation_.iron_source(); }
  VendorAds& vendor() { return simulation_.vendor(); }
  // The stand-ins behind the facades: their script, their screen and their call record.
  SimulatedNetworks& simulation() { return simulation_; }

  void begin_frame() override { simulation_.deliver_due(); }

 private:
  SimulatedNetworks simulation_;
};

// The current engine's networks.
AdNetworks& ad_networks();

}  // namespace pf::sdk
