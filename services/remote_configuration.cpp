// The remote configuration: read in the document's fixed order, then copied into the ad manager.
#include "services/remote_configuration.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/text.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/os/links.hpp"
#include "services/ad_manager.hpp"
#include "services/log_system.hpp"

namespace {

// Turns the XML document into a RemoteConfiguration, then copies that into the ad manager. The
// reading half chains Reader steps with ||, so the first step to return false stops those after it
// and leaves its reason in ended. Values stored before that point stay and are still applied. An
// optional left empty means the read gave no value, and the copying half then leaves the ad
// manager's own value alone.
constexpr int k_gift_amounts = 20;
constexpr int k_more_games_max = 10;
constexpr size_t k_page_entries = 6;

// The reader of one document: each step returns false when the read ends there.
struct Reader {
  // A reference, so each step writes straight into the caller's configuration, which must outlive
  // the reader.
  RemoteConfiguration& out;

  // Returns false in every case, so a step can be written as "value || end(reason)".
  bool end(std::string why) {
    out.ended = std::move(why);
    LogSystem::Log("remote configuration: read ended: " + out.ended);
    return false;
  }
  bool element(const pf::XmlNode& parent, const char* name, pf::XmlNode& found) {
    found = parent.child(name);
    return found || end(std::string("no ") + name);
  }
  // An attribute that is present but empty passes here; the number steps built on this one then
  // refuse the empty text.
  bool text(const pf::XmlNode& e, const char* name, std::string& value) {
    const std::optional<std::string> a = e.attribute(name);
    if (!a) return end(e.name() + " has no " + name);
    value = *a;
    return true;
  }
  bool list(const pf::XmlNode& e, const char* name, std::optional<std::vector<int>>& value) {
    std::string raw;
    if (!text(e, name, raw)) return false;
    // Assigned before it is tested, so a malformed list leaves the value empty and not half
    // filled.
    value = remote_config::number_list(raw);
    return value || end(e.name() + " " + name + " \"" + raw + "\" is not a list of numbers");
  }
  bool whole(const pf::XmlNode& e, const char* name, std::optional<int>& value) {
    std::string raw;
    if (!text(e, name, raw)) return false;
    value = remote_config::whole_number(raw);
    return value || end(e.name() + " " + name + " \"" + raw + "\" is not a whole number");
  }
  // A coin amount or a delay: below 0 counts as 0.
  bool amount(const pf::XmlNode& e, const char* name, std::optional<int>& value) {
    if (!whole(e, name, value)) return false;
    // "-50" becomes 0 and the read goes on; text that is no number has already ended it in
    // whole().
    if (*value < 0) {
      LogSystem::LogWarning(e.name() + " " + name + " " + std::to_string(*value) + " counts as 0");
      value = 0;
    }
    return true;
  }
  bool decimal(const pf::XmlNode& e, const char* name, std::optional<float>& value) {
    std::string raw;
    if (!text(e, name, raw)) return false;
    value = remote_config::decimal(raw);
    return value || end(e.name() + " " + name + " \"" + raw + "\" is not a decimal number");
  }
  bool page_table(const pf::XmlNode& e, const char* name, std::optional<std::vector<int>>& value) {
    if (!list(e, name, value)) return false;
    if (value->size() <= k_page_entries) return true;
    // Emptied again, so that write_entries copies nothing from a table that is too long. The 6 in
    // the message is written out and has to follow k_page_entries.
    value.reset();
    return end(e.name() + " " + name + " has more than 6 entries");
  }
};

bool read_pop_up_levels(Reader& r, const pf::XmlNode& root, pf::Random& random) {
  pf::XmlNode pop;
  if (!r.element(root, "PopUpLvls", pop)) return false;
  if (!r.list(pop, "RateInLvls", r.out.RatingPopInLevels)) return false;
  if (!r.list(pop, "ShareInLvls", r.out.SharingPopInLevels)) return false;
  // Gifts are optional: without GiftInLvls, GiftCoins is not looked at and the read goes on.
  if (!pop.attribute("GiftInLvls")) return true;
  // The amounts first: gift levels without amounts would open a gift box with nothing to give.
  std::optional<int> g;
  if (!r.amount(pop, "GiftCoins", g)) return false;
  LogSystem::Log("GiftCoins=" + std::to_string(*g));
  std::optional<std::vector<int>> levels;
  if (!r.list(pop, "GiftInLvls", levels)) return false;
  std::vector<int> amounts;
  for (int i = 0; i < k_gift_amounts; ++i) {
    // With GiftCoins 500 and a draw of 3 the amount is 800. The draws come after both attributes
    // have parsed, so a malformed one uses up no random numbers.
    const int hundreds = random.range(1, 10);
    // Clamped: a huge base must not wrap round to a negative amount.
    amounts.push_back(static_cast<int>(std::min<long long>(
        static_cast<long long>(*g) + 100LL * hundreds, std::numeric_limits<int>::max())));
  }
  // Set together as the last step, so a document gives both gift lists or neither.
  r.out.GiftPopInLevels = std::move(levels);
  r.out.GiftBoxCoins = std::move(amounts);
  return true;
}

bool read_more_games(Reader& r, const pf::XmlNode& root) {
  const pf::XmlNode mg = root.child("moregames");
  if (!mg) return true;
  // An element without IsMgOn counts as switched off.
  std::optional<int> on = 0;
  if (mg.attribute("IsMgOn") && !r.whole(mg, "IsMgOn", on)) return false;
  // Set before the switch is tested: a document that turns more games off must still empty the ad
  // manager's lists.
  r.out.more_games_read = true;
  if (*on != 1) return true;
  // Each image is paired with the link of its own number, so a number left out shifts nothing.
  for (int n = 1; n <= k_more_games_max; ++n) {
    const std::optional<std::string> image = mg.attribute("mgImgLink" + std::to_string(n));
    if (!image) continue;
    if (!pf::web_address_allowed(*image)) {
      LogSystem::LogWarning("more-games image " + std::to_string(n) + " ignored: not https");
      continue;
    }
    std::string link = mg.attribute("mgLinkto" + std::to_string(n)).value_or("");
    // Judged as the tap will judge it, so a tile looks tappable only when its link opens.
    if (!link.empty() && !pf::Links::openable(link)) {
      LogSystem::LogWarning("more-games link " + std::to_string(n) +
                            " ignored: not an https or store link");
      link.clear();
    }
    // Pushed as a pair, even with an empty link, so the same index means the same tile in both
    // lists. With images 1 and 3 given, index 1 holds image 3 and its link.
    r.out.MgImgLinkList.push_back(*image);
    r.out.MgLinkToList.push_back(link);
  }
  return true;
}

bool read_document(Reader& r, const pf::XmlNode& root, pf::Random& random) {
  if (!root) return r.end("no GameData");
  if (!read_pop_up_levels(r, root, random)) return false;

  pf::XmlNode e;
  if (!r.element(root, "Coins", e) || !r.amount(e, "RateCoins", r.out.RateCoins) ||
      !r.amount(e, "ShareCoins", r.out.ShareCoins))
    return false;

  // The element may be left out, but once it is there both lists are required.
  if (const pf::XmlNode w = root.child("WatchToUnlockPop")) {
    if (!r.list(w, "LCCount", r.out.WatchToUnlockPopList_LC) ||
        !r.list(w, "LFCount", r.out.WatchToUnlockPopList_LF))
      return false;
  }

  if (!r.element(root, "AdType", e) || !r.list(e, "RotationType", r.out.RotationAdsList) ||
      !r.list(e, "RotationRewardType", r.out.RotationVideoAdsList) ||
      !r.list(e, "RotationBannerType", r.out.RotationBannerAdsList))
    return false;
  // Reached only when all three lists have parsed.
  r.out.rotations_read = true;

  std::string rate, share;
  if (!r.element(root, "Desc", e) || !r.text(e, "RateDesc", rate)) return false;
  // Stored before ShareDesc is read, so a missing ShareDesc does not lose it.
  r.out.RateDesc = rate;
  if (!r.text(e, "ShareDesc", share)) return false;
  r.out.ShareDesc = share;

  if (!r.element(root, "Addelay", e) || !r.decimal(e, "lcaddelay", r.out.LcAdDelay) ||
      !r.decimal(e, "lfaddelay", r.out.LfAdDelay) ||
      !r.decimal(e, "Ingameaddely", r.out.InGameAdDelay) ||
      !r.decimal(e, "upldelay", r.out.UpgradeAdDelay) || !r.amount(e, "Addelay", r.out.AdDelay))
    return false;

  std::string link;
  if (!r.element(root, "shareLink", e) || !r.text(e, "urlFB", link)) return false;
  r.out.share_link_read = true;
  // A refused link does not end the read; ShareUrl stays empty and the ad manager keeps its own.
  // The test is case-sensitive.
  if (link.starts_with("https://"))
    r.out.ShareUrl = link;
  else
    LogSystem::LogWarning("share link ignored: not https: " + link);

  if (!r.element(root, "AdIn", e)) return false;
  LogSystem::Log("befireset adsinpages=" + e.attribute("pages").value_or(""));
  LogSystem::Log("befireset BannerAdsInpages=" + e.attribute("BannerAdPages").value_or(""));
  // AdsOn is read after both tables, so a bad table also leaves IsAdsOn empty.
  if (!r.page_table(e, "pages", r.out.AdInPages) ||
      !r.page_table(e, "BannerAdPages", r.out.BannerAdInPages) ||
      !r.whole(e, "AdsOn", r.out.IsAdsOn))
    return false;

  // Comes last, so a failure anywhere earlier leaves the ad manager's more-games lists as they
  // were.
  return read_more_games(r, root);
}

// Adds behind the items already there and removes no duplicates: applying the same document twice
// doubles them.
void append(std::vector<int>& to, const std::optional<std::vector<int>>& items) {
  if (items) to.insert(to.end(), items->begin(), items->end());
}

template <class T>
void set(T& to, const std::optional<T>& value) {
  if (value) to = *value;
}

// Entries beyond the list keep their values: "1_0" sets entries 0 and 1 and leaves the rest. The
// bound N holds whatever the list's length.
template <size_t N>
void write_entries(std::array<int, N>& to, const std::optional<std::vector<int>>& items) {
  if (!items) return;
  for (size_t k = 0; k < items->size() && k < N; ++k) to[k] = (*items)[k];
}

}  // namespace

namespace remote_config {

std::optional<int> whole_number(std::string_view text) {
  text = pf::trim(text);
  // from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses empty text, a value outside the int range such as 3000000000, and leftover characters:
  // "12a" stops at the a.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> decimal(std::string_view text) {
  text = pf::trim(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::fixed | std::chars_format::scientific);
  // The isfinite test is needed because from_chars also accepts "inf" and "nan".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// "3_5_8" gives 3, 5, 8. A result holds at least one item, since empty text, "3__5" and "5_" each
// contain an empty item and give none.
std::optional<std::vector<int>> number_list(std::string_view text) {
  std::vector<int> items;
  size_t from = 0;
  while (true) {
    const size_t bar = text.find('_', from);
    // For the last item bar is npos; the length is then still huge, and substr cuts it at the end
    // of the text.
    const std::optional<int> item = whole_number(text.substr(from, bar - from));
    if (!item) return std::nullopt;
    items.push_back(*item);
    if (bar == std::string_view::npos) return items;
    from = bar + 1;
  }
}

}  // namespace remote_config

RemoteConfiguration read_remote_configuration(const pf::XmlNode& game_data, pf::Random& random) {
  RemoteConfiguration config;
  Reader reader{config};
  // The result is dropped on purpose: a read that ended early still returns what it got, with the
  // reason in config.ended.
  read_document(reader, game_data, random);
  return config;
}

// The order matters: the rotation lists go in before SetInitialAdIndex, and the page table and
// IsAdsOn before the menu test that looks at them.
void apply_remote_configuration(const RemoteConfiguration& c, AdManager& ads) {
  set(ads.RatingPopInLevels, c.RatingPopInLevels);
  set(ads.SharingPopInLevels, c.SharingPopInLevels);
  append(ads.GiftPopInLevels, c.GiftPopInLevels);
  append(ads.GiftBoxCoinsList, c.GiftBoxCoins);
  set(ads.RateCoins, c.RateCoins);
  set(ads.ShareCoins, c.ShareCoins);
  append(ads.WatchToUnlockPopList_LC, c.WatchToUnlockPopList_LC);
  append(ads.WatchToUnlockPopList_LF, c.WatchToUnlockPopList_LF);
  set(ads.RotationAdsList, c.RotationAdsList);
  set(ads.RotationVideoAdsList, c.RotationVideoAdsList);
  set(ads.RotationBannerAdsList, c.RotationBannerAdsList);
  if (c.rotations_read) ads.SetInitialAdIndex();
  set(ads.RateDesc, c.RateDesc);
  set(ads.ShareDesc, c.ShareDesc);
  set(ads.LcAdDelay, c.LcAdDelay);
  set(ads.LfAdDelay, c.LfAdDelay);
  set(ads.InGameAdDelay, c.InGameAdDelay);
  set(ads.LsAdDelay, c.UpgradeAdDelay);
  set(ads.UpgradeAdDelay, c.UpgradeAdDelay);
  if (c.AdDelay) {
    ads.AdDelay = *c.AdDelay;
    // With an AdDelay of 30 this is -30, so at clock 0 a full delay already lies behind it.
    ads.LastAdShownTime = static_cast<float>(-ads.AdDelay);
  }
  set(ads.ShareUrl, c.ShareUrl);
  write_entries(ads.AdInPages, c.AdInPages);
  write_entries(ads.BannerAdInPages, c.BannerAdInPages);
  set(ads.IsAdsOn, c.IsAdsOn);
  // IsAdsOn is read after the page tables and a parsed list has at least one entry, so
  // AdInPages[0] comes from this document here.
  if (c.IsAdsOn && (ads.AdInPages[0] == 0 || ads.IsAdsOn == 0)) {
    // No menu house ad will be shown: the menu need not wait for one.
    LogSystem::Log("xml load handler call menuscene medu ad disabled case");
    ads.start_routine(ads.OpenMenuScene(0, true));
  }
  if (c.more_games_read) {
    ads.MgImgLinkList = c.MgImgLinkList;
    ads.MgLinkToList = c.MgLinkToList;
    // One empty image slot per link, so indexes match MgImgLinkList; images held before are
    // dropped.
    ads.MgImgList.assign(c.MgImgLinkList.size(), {});
    if (!c.MgImgLinkList.empty()) LogSystem::Log("--- xmlreader MGImglist setting null");
  }
}
