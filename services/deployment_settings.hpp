// The deployment's settings, kept in "settings.ini" in the data folder: the remote
// configuration's address, the cross-promotion folder, the ad networks' keys and unit ids, the
// game's store id, its default share link, the maker's pages and the web request timeout. The file
// is written with the defaults at the first run.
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
  std::string ApplicationId;
  std::string ShareUrl;
  std::string YoutubeUrl;
  std::string TwitterUrl;
  std::string FacebookUrl;
  std::string InstagramUrl;
  std::string MoreGamesUrl;
  std::string PrivacyUrl;
  double RequestTimeout = 10;  // seconds
};

// The settings of the data folder's file; with no data folder (a store in memory), the defaults.
DeploymentSettings read_deployment_settings(const std::filesystem::path& data_dir);

// Hands them to the services (before their creation) and to the web requests.
void apply_deployment_settings(const DeploymentSettings& settings, AdManager& ads,
                               AdController& networks);
