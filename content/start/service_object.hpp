// The service object of the start-up scene, kept for the whole run: the ad manager with its
// loading panel and toast, the ad networks, the reward sink, analytics, the full-screen switch,
// and the screens that show ads.
#pragma once

class AdManager;
class AdController;

namespace content {

struct ServiceOptions {
  // False for a run (or a test) started on a level: there is no menu to load at start-up.
  bool menu_load = true;
  // --no-ads: no interstitials and no banners.
  bool no_ads = false;
  // The app's simulated networks: every ad fills 1 s after it is asked for and a rewarded video
  // ends watched after 3 s of real time. Otherwise nothing fills until a test scripts it.
  bool app_networks = false;
};

// How the next service object is built (set by the app before the first scene loads).
ServiceOptions& service_options();

struct Services {
  AdManager* ads = nullptr;
  AdController* networks = nullptr;
};

// Builds the kept service object (unless one exists already) and returns its parts.
Services build_service_object(const ServiceOptions& options = service_options());

}  // namespace content
