// A fresh engine with the service object built as a level run builds it (no menu load), online,
// after its first frame; the controller records what the policy asks of it, and the simulated
// networks fill nothing until a test scripts them. Its remote documents are at a refused loopback
// address, so the fetches fail at once without asking a name server.
#pragma once

#include <string>
#include <vector>

#include "content/start/service_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"
#include "platform/net/reachability.hpp"
#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "tests/support/ad_networks_script.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace services_test {

struct ServicesWorld {
  pf::test::TempDir data;
  pf::Engine engine{pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60}};
  AdManager* ads = nullptr;
  AdController* networks = nullptr;

  ServicesWorld() {
    engine.system<pf::Reachability>().set_fixed(true);
    const content::Services s = content::build_service_object({.menu_load = false});
    ads = s.ads;
    networks = s.networks;
    engine.step_frame();
  }
  void run_for(double seconds) { engine.run_for(seconds); }
  pf::sdk::SimulatedNetworks& sim() { return pf::test::ad_sim(); }
  // Rewarded videos fill at once from now on; a few frames let them arrive.
  void videos_fill_at_once() {
    pf::test::videos_fill_at_once();
    for (int i = 0; i < 3; ++i) engine.step_frame();
  }
  bool finish_video(bool watched) { return pf::test::finish_video(engine, watched); }
  // The calls made since game time `since_s`, by name, with their times relative to it.
  std::vector<std::pair<std::string, double>> calls_since(double since_s) const {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& c : networks->calls)
      if (c.game_time_s >= since_s) out.emplace_back(c.name, c.game_time_s - since_s);
    return out;
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& c : networks->calls) n += c.name == name;
    return n;
  }
};

}  // namespace services_test
