// The remote configuration document ("allcomman.xml", root GameData): its values read in their
// fixed order until the first missing or malformed one, then copied into the ad manager.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.hpp"
#include "platform/xml/xml.hpp"

class AdManager;

// What one document sets, in reading order; a value the read did not reach stays empty.
struct RemoteConfiguration {
  std::optional<std::vector<int>> RatingPopInLevels;  // replaces
  std::optional<std::vector<int>> SharingPopInLevels;
  std::optional<std::vector<int>> GiftPopInLevels;  // appends, with GiftBoxCoins
  std::optional<std::vector<int>> GiftBoxCoins;     // 20 amounts to append
  std::optional<int> RateCoins;
  std::optional<int> ShareCoins;
  std::optional<std::vector<int>> WatchToUnlockPopList_LC;  // appends
  std::optional<std::vector<int>> WatchToUnlockPopList_LF;
  std::optional<std::vector<int>> RotationAdsList;  // replace
  std::optional<std::vector<int>> RotationVideoAdsList;
  std::optional<std::vector<int>> RotationBannerAdsList;
  bool rotations_read = false;  // all three: the rotation indexes start again
  std::optional<std::string> RateDesc;
  std::optional<std::string> ShareDesc;
  std::optional<float> LcAdDelay;
  std::optional<float> LfAdDelay;
  std::optional<float> InGameAdDelay;
  std::optional<float> UpgradeAdDelay;  // also the level selection's
  std::optional<int> AdDelay;
  bool share_link_read = false;
  std::optional<std::string> ShareUrl;        // only an https address
  std::optional<std::vector<int>> AdInPages;  // entries from 0, at most 6
  std::optional<std::vector<int>> BannerAdInPages;
  std::optional<int> IsAdsOn;
  bool more_games_read = false;  // the more-games lists are emptied, then filled from these
  std::vector<std::string> MgImgLinkList;
  std::vector<std::string> MgLinkToList;  // one per image, "" where it has none
  // Why the read ended early; empty when it read everything.
  std::string ended;
};

// Reads the document's GameData element (none: nothing is read). The 20 gift amounts are drawn
// from `random`.
RemoteConfiguration read_remote_configuration(const pf::XmlNode& game_data, pf::Random& random);

// Copies what was read into the ad manager, with the steps that follow (the rotations start
// again, the gap starts afresh, and the menu load starts at once when the document turns the
// menu's interstitial or all ads off).
void apply_remote_configuration(const RemoteConfiguration& config, AdManager& ads);

// The document's number formats, independent of the locale.
namespace remote_config {
// A whole number, blanks around it allowed, in the int range.
std::optional<int> whole_number(std::string_view text);
// A finite decimal with a point ("1.5").
std::optional<float> decimal(std::string_view text);
// Whole numbers joined by "_"; none when any item is empty or not a number.
std::optional<std::vector<int>> number_list(std::string_view text);
}  // namespace remote_config
