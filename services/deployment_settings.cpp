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

// Turns the settings file into a DeploymentSettings value, then spreads that value over the ad
// services and the web requests. One table ties each text setting to its key, its default and the
// field it fills; the file's default lines and the reading loop both come from it, so they stay in
// step. RequestTimeout stands outside the table because it is a number with a range to check.
// Reading comes before applying, and applying copies what it is given without further checks.
constexpr double k_max_timeout_s = 600;

// A text setting: its line in the file and the field it fills.
struct TextSetting {
  pf::SettingDefault line;
  // A pointer to a member, not to a string: the table exists once and can fill whichever
  // DeploymentSettings object the reader is building.
  std::string DeploymentSettings::*field;
};

// A new text setting needs a field in the struct and a row here; its file line and its reading
// follow from the row, but apply_deployment_settings needs its own copy line. The table is built
// at the first call and lives until the program ends, so returning a reference is sound.
const std::vector<TextSetting>& text_settings() {
  using S = DeploymentSettings;
  static const std::vector<TextSetting> table = {
      {{"AllCommonUrl", "https://config.bikegame.invalid/allcomman.xml",
        "The remote configuration document (https; plain http only on this machine)."},
       &S::AllCommonUrl},
      {{"CrossPromotionFolder", "https://promo.bikegame.invalid/",
        "The folder of the cross-promotion documents, ending in /."},
       &S::CrossPromotionFolder},
      {{"AdmobAdUnitID", "bikegame-admob-interstitial", "AdMob's interstitial unit."},
       &S::AdmobAdUnitID},
      {{"AdmobRewardID", "bikegame-admob-rewarded", "AdMob's rewarded-video unit."},
       &S::AdmobRewardID},
      {{"AdmobBannerID", "bikegame-admob-banner", "AdMob's banner unit."}, &S::AdmobBannerID},
      {{"VendorGameID", "1000001", "The vendor ad network's game id."}, &S::VendorGameID},
      {{"IronSourceID", "5b1e4c2a", "ironSource's application key."}, &S::IronSourceID},
      {{"VendorPlacementId", "rewardedVideo", "The vendor ad network's rewarded placement."},
       &S::VendorPlacementId},
      {{"ApplicationId", "com.bikegame.stunt",
        "The game's id in the app store (its store page: market://details?id=...)."},
       &S::ApplicationId},
      {{"ShareUrl", "https://bikegame.invalid/share",
        "The link shared until the remote configuration names another."},
       &S::ShareUrl},
      {{"YoutubeUrl", "https://video.bikegame.invalid/channel", "The maker's video channel."},
       &S::YoutubeUrl},
      {{"TwitterUrl", "https://messages.bikegame.invalid/bikegame",
        "The maker's short-message account."},
       &S::TwitterUrl},
      {{"FacebookUrl", "https://social.bikegame.invalid/bikegame", "The maker's social page."},
       &S::FacebookUrl},
      {{"InstagramUrl", "https://photos.bikegame.invalid/bikegame", "The maker's photo account."},
       &S::InstagramUrl},
      {{"MoreGamesUrl", "https://store.bikegame.invalid/developer",
        "The maker's developer page in the app store."},
       &S::MoreGamesUrl},
      {{"PrivacyUrl", "https://bikegame.invalid/Privacy-Policy.html", "The maker's privacy page."},
       &S::PrivacyUrl},
  };
  return table;
}

// Takes the file lines out of the table and adds the timeout's, once, at the first call. The "10"
// is the text offered to the file; the number used when a value is rejected is the struct's own
// initial 10, so the two have to be changed together, along with the warning's text.
const std::vector<pf::SettingDefault>& defaults() {
  static const std::vector<pf::SettingDefault> table = [] {
    std::vector<pf::SettingDefault> lines;
    for (const TextSetting& t : text_settings()) lines.push_back(t.line);
    lines.push_back(
        {"RequestTimeout", "10", "Seconds a web request may take (above 0, at most 600)."});
    return lines;
  }();
  return table;
}

}  // namespace

// Both branches leave a map from key to text, so the code after them is the same with or without a
// data folder.
DeploymentSettings read_deployment_settings(const std::filesystem::path& data_dir) {
  std::map<std::string, std::string> v;
  if (data_dir.empty()) {
    for (const pf::SettingDefault& d : defaults()) v[d.key] = d.value;
  } else {
    v = pf::read_settings_file(data_dir / k_settings_file_name, defaults());
  }
  DeploymentSettings s;
  // The texts are taken as they stand. A key absent from the map would give an empty field, not an
  // error.
  for (const TextSetting& t : text_settings()) s.*t.field = v[t.line.key];
  // The value has to read as a number above 0 and at most 600: "30" is taken and "600" still
  // passes, while "0", "601" or a word is logged and leaves the struct's initial value in place.
  const std::optional<float> timeout = remote_config::decimal(v["RequestTimeout"]);
  if (timeout && *timeout > 0 && *timeout <= k_max_timeout_s)
    s.RequestTimeout = *timeout;
  else
    pf::log::warn(std::string(k_settings_file_name) + ": RequestTimeout \"" + v["RequestTimeout"] +
                  "\" is not a number of seconds above 0 and at most 600; 10 applies");
  return s;
}

void apply_deployment_settings(const DeploymentSettings& s, AdManager& ads,
                               AdController& networks) {
  ads.AllCommonUrl = s.AllCommonUrl;
  ads.cross_promotion_folder = s.CrossPromotionFolder;
  ads.ApplicationId = s.ApplicationId;
  ads.ShareUrl = s.ShareUrl;
  ads.YoutubeUrl = s.YoutubeUrl;
  ads.TwitterUrl = s.TwitterUrl;
  ads.FacebookUrl = s.FacebookUrl;
  ads.InstagramUrl = s.InstagramUrl;
  ads.MoreGamesUrl = s.MoreGamesUrl;
  ads.PrivacyUrl = s.PrivacyUrl;
  networks.AdmobAdUnitID = s.AdmobAdUnitID;
  networks.AdmobRewardID = s.AdmobRewardID;
  networks.AdmobBannerID = s.AdmobBannerID;
  networks.VendorGameID = s.VendorGameID;
  networks.IronSourceID = s.IronSourceID;
  networks.VendorPlacementId = s.VendorPlacementId;
  // The timeout goes to the engine's web request system, not to either service passed in, so an
  // engine must be current when this runs.
  pf::Engine::current().system<pf::WebRequests>().set_timeout(s.RequestTimeout);
}
