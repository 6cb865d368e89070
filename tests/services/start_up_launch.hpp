// A launch from the start-up scene against a loopback server: the data folder's settings point
// the remote configuration and the cross-promotion folder there, and a menu scene counts its
// builds. Each test file serves its documents on `server` before it starts the launch.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "content/start/service_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/net/reachability.hpp"
#include "platform/net/web_requests.hpp"
#include "services/ad_manager.hpp"
#include "services/deployment_settings.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace services_test {

struct StartUpLaunch {
  pf::test::TempDir data;
  pf::test::LoopbackServer server;
  std::optional<pf::Engine> engine;
  int menu_builds = 0;
  std::optional<double> menu_at;  // game time of the first menu build

  // Writes the settings (the configuration at `configuration_url`, the cross-promotion folder at
  // `folder`) and makes the engine, online or not; nothing is loaded yet.
  void open(const std::string& configuration_url, const std::string& folder, bool online,
            uint64_t seed = 1) {
    std::ofstream(data.path() / k_settings_file_name)
        << "AllCommonUrl = " << configuration_url << "\nCrossPromotionFolder = " << folder << "\n";
    engine.emplace(pf::EngineConfig{data.path(), seed, 60});
    engine->system<pf::Reachability>().set_fixed(online);
  }
  // Loads the start-up scene and runs its first frame, where the fetches start.
  void start() {
    pf::scene::add("Start", [] { content::build_service_object(); });
    pf::scene::add("Menu", [this] {
      ++menu_builds;
      if (!menu_at) menu_at = pf::time::now();
    });
    pf::scene::load("Start");
    engine->step_frame();  // the load
    engine->step_frame();  // the first frame: the fetches start
  }
  AdManager& ads() { return *AdManager::instance; }
  // Runs frames until every fetch and download has ended and what came has been read.
  void settle() {
    auto& web = engine->system<pf::WebRequests>();
    EXPECT_TRUE(pf::test::run_until(*engine, [&] { return web.running() == 0; }));
    engine->step_frame();
  }
};

}  // namespace services_test
