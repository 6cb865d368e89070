// The engine vendor's ad network as the game calls it: a supported test, listeners, placements
// that load by themselves and are tested for readiness, shows that answer with a result, and a
// banner. Notifications and results arrive on the main loop, in a later frame than the call.
#pragma once

#include <functional>
#include <string>

namespace pf::sdk {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class VendorAdsListener {
 public:
  virtual ~VendorAdsListener() = default;
  virtual void on_ads_ready(const std::string& placement_id) = 0;
  virtual void on_ads_error(const std::string& message) = 0;
  virtual void on_ads_start(const std::string& placement_id) = 0;
  virtual void on_ads_finish(const std::string& placement_id, ShowResult result) = 0;
};

class VendorAds {
 public:
  using ResultCallback = std::function<void(ShowResult)>;

  virtual ~VendorAds() = default;
  virtual bool is_supported() = 0;
  // The listener must be removed before it goes.
  virtual void add_listener(VendorAdsListener* listener) = 0;
  virtual void remove_listener(VendorAdsListener* listener) = 0;
  virtual void initialize(const std::string& game_id, bool test_mode) = 0;
  virtual bool is_ready(const std::string& placement_id) = 0;
  // Shows the default placement.
  virtual void show(ResultCallback on_result) = 0;
  virtual void show(const std::string& placement_id, ResultCallback on_result) = 0;
  virtual void banner_show(const std::string& placement_id) = 0;
  virtual void banner_hide() = 0;
};

}  // namespace pf::sdk
