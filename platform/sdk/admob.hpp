// The AdMob network as the game calls it: one rewarded-video instance, an interstitial object per
// unit id and banner views. Events arrive on the main loop, in a later frame than the call that
// caused them. The simulated network (simulated_networks.hpp) implements it; an adapter over the
// real SDK would too.
#pragma once

#include <memory>
#include <string>

#include "platform/core/event.hpp"

namespace pf::sdk {

// An ad request with nothing added (no keywords, no test devices).
struct AdRequest {};

enum class BannerSize { Smart };
enum class BannerPosition { Bottom };

// The events every AdMob ad sends.
class AdMobAdEvents {
 public:
  virtual ~AdMobAdEvents() = default;
  Event<> loaded;
  Event<const std::string&> failed_to_load;  // the network's message
  Event<> opening;
  Event<> closed;
  Event<> left_application;
};

class AdMobRewardedVideo : public AdMobAdEvents {
 public:
  Event<> started;
  Event<const std::string&, double> rewarded;  // reward type, amount

  virtual void load(const AdRequest& request, const std::string& unit_id) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
};

class AdMobInterstitial : public AdMobAdEvents {
 public:
  virtual void load(const AdRequest& request) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  // Frees the ad; it sends no more events.
  virtual void destroy() = 0;
};

// A loaded banner shows by itself.
class AdMobBanner : public AdMobAdEvents {
 public:
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
};

class AdMob {
 public:
  virtual ~AdMob() = default;
  virtual void initialize(const std::string& app_id) = 0;
  // The network's single rewarded-video instance.
  virtual AdMobRewardedVideo& rewarded_video() = 0;
  virtual std::shared_ptr<AdMobInterstitial> create_interstitial(const std::string& unit_id) = 0;
  virtual std::shared_ptr<AdMobBanner> create_banner(const std::string& unit_id, BannerSize size,
                                                     BannerPosition position) = 0;
};

}  // namespace pf::sdk
