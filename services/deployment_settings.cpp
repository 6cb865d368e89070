// The settings file's keys, their defaults and where they go.
#include "services/deployment_settings.hpp"

#include <map>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/storage/settings_file.hpp"
#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/remote_configuration.hpp"

namespace {

constexpr double k_max_timeout_s = 600;

const std::vector<pf::SettingDefault>& defaults() {
  static const std::vector<pf::SettingDefault> table = {
      {"AllCommonUrl", "https://config.bikegame.invalid/allcomman.xml",
       "The remote configuration document (https; plain http only on this machine)."},
      {"CrossPromotionFolder", "https://promo.bikegame.invalid/",
       "The folder of the cross-promotion documents, ending in /."},
      {"AdmobAdUnitID", "bikegame-admob-interstitial", "AdMob's interstitial unit."},
      {"AdmobRewardID", "bikegame-admob-rewarded", "AdMob's rewarded-video unit."},
      {"AdmobBannerID", "bikegame-admob-banner", "AdMob's banner unit."},
      {"VendorGameID", "1000001", "The vendor ad network's game id."},
      {"IronSourceID", "5b1e4c2a", "ironSource's application key."},
      {"VendorPlacementId", "rewardedVideo", "The vendor ad network's rewarded placement."},
      {"RequestTimeout", "10", "Seconds a web request may take (above 0, at most 600)."},
  };
  return table;
}

}  // namespace

DeploymentSettings read_deployment_settings(const std::filesystem::path& data_dir) {
  std::map<std::string, std::string> v;
  if (data_dir.empty()) {
    for (const pf::SettingDefault& d : defaults()) v[d.key] = d.value;
  } else {
    v = pf::read_settings_file(data_dir / k_settings_file_name, defaults());
  }
  DeploymentSettings s;
  s.AllCommonUrl = v["AllCommonUrl"];
  s.CrossPromotionFolder = v["CrossPromotionFolder"];
  s.AdmobAdUnitID = v["AdmobAdUnitID"];
  s.AdmobRewardID = v["AdmobRewardID"];
  s.AdmobBannerID = v["AdmobBannerID"];
  s.VendorGameID = v["VendorGameID"];
  s.IronSourceID = v["IronSourceID"];
  s.VendorPlacementId = v["VendorPlacementId"];
  const std::optional<float> timeout = remote_config::decimal(v["RequestTimeout"]);
  if (timeout && *timeout > 0 && *timeout <= k_max_timeout_s)
    s.RequestTimeout = *timeout;
  else
    pf::log::warn(std::string(k_settings_file_name) + ": RequestTimeout \"" + v["RequestTimeout"] +
                  "\" is not a number of seconds above 0 and at most 600; 10 applies");
  return s;
}

void apply_deployment_settings(const DeploymentSettings& s, AdManager& ads, AdController& networks) {
  ads.AllCommonUrl = s.AllCommonUrl;
  ads.cross_promotion_folder = s.CrossPromotionFolder;
  networks.AdmobAdUnitID = s.AdmobAdUnitID;
  networks.AdmobRewardID = s.AdmobRewardID;
  networks.AdmobBannerID = s.AdmobBannerID;
  networks.VendorGameID = s.VendorGameID;
  networks.IronSourceID = s.IronSourceID;
  networks.VendorPlacementId = s.VendorPlacementId;
  pf::Engine::current().system<pf::WebRequests>().set_timeout(s.RequestTimeout);
}
