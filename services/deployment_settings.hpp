// The deployment's settings, kept in "settings.ini" in the data folder: the remote
// configuration's address, the cross-promotion folder, the ad networks' keys and unit ids and
// the web request timeout. The file is written with the defaults at the first run.
#pragma once

#include <filesystem>
#include <string>

class AdController;
class AdManager;

inline constexpr const char* k_settings_file_name = "settings.ini";

struct DeploymentSettings {
  std::string AllCommonUrl;
  std::string CrossPromotionFolder;
  std::string AdmobAdUnitID;
  std::string AdmobRewardID;
  std::string AdmobBannerID;
  std::string VendorGameID;
  std::string IronSourceID;
  std::string VendorPlacementId;
  double RequestTimeout = 10;  // seconds
};

// The settings of the data folder's file; with no data folder (a store in memory), the defaults.
DeploymentSettings read_deployment_settings(const std::filesystem::path& data_dir);

// Hands them to the services (before their creation) and to the web requests.
void apply_deployment_settings(const DeploymentSettings& settings, AdManager& ads,
                               AdController& networks);
