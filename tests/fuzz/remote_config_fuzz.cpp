// Fuzzes the remote configuration reader: any document reads without fault, and what it sets
// keeps to its bounds (no negative coins, at most six page entries, twenty gift amounts with
// their levels, paired more-games lists of safe addresses, an https share link).
#include <string>
#include <vector>

#include "platform/core/random.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/xml/xml.hpp"
#include "services/remote_configuration.hpp"
#include "tests/fuzz/fuzz_harness.hpp"

namespace {

bool starts_with(const std::string& s, const char* prefix) {
  // Searching backwards from position 0 can match only at index 0, so the rest of a long string is
  // never scanned; a string shorter than the prefix gives npos and so false.
  return s.rfind(prefix, 0) == 0;
}

// The result says only whether c.ended stayed empty; a value out of bounds is reported through
// fuzz::check instead.
bool run(std::string_view text) {
  const pf::XmlDocument doc = pf::XmlDocument::parse(text);
  // The fixed seed gives every run the same random sequence, so a document that fails a check can
  // be replayed.
  pf::Random random(7);
  const RemoteConfiguration c = read_remote_configuration(doc.root("GameData"), random);
  // An absent amount counts as 0 and passes; only a stored negative fails.
  fuzz::check(c.RateCoins.value_or(0) >= 0 && c.ShareCoins.value_or(0) >= 0,
              "coins are not negative");
  fuzz::check(c.GiftPopInLevels.has_value() == c.GiftBoxCoins.has_value(),
              "gift levels come with their amounts");
  // Absent amounts skip both checks; once present, 19 entries or an amount of 99 fails.
  if (c.GiftBoxCoins) {
    fuzz::check(c.GiftBoxCoins->size() == 20, "twenty gift amounts");
    for (int amount : *c.GiftBoxCoins) fuzz::check(amount >= 100, "gift amounts are positive");
  }
  fuzz::check(c.AdInPages.value_or(std::vector<int>{}).size() <= 6 &&
                  c.BannerAdInPages.value_or(std::vector<int>{}).size() <= 6,
              "at most six page entries");
  fuzz::check(!c.ShareUrl || starts_with(*c.ShareUrl, "https://"), "the share link is https");
  // Equal sizes let one index name both an image and its link.
  fuzz::check(c.MgImgLinkList.size() == c.MgLinkToList.size() && c.MgImgLinkList.size() <= 10,
              "more-games images and links are paired, ten at most");
  for (const std::string& image : c.MgImgLinkList)
    fuzz::check(pf::web_address_allowed(image), "more-games images are fetchable (https)");
  // An empty link passes, so an image that leads nowhere can still hold its place in the pairing.
  for (const std::string& link : c.MgLinkToList)
    fuzz::check(link.empty() || starts_with(link, "https://") || starts_with(link, "market:"),
                "more-games links are https or the store's");
  return c.ended.empty();
}

}  // namespace

int main(int argc, char** argv) {
  // The first sample document uses plain attributes, the second reaches RateInLvls through an
  // entity declared in its DOCTYPE. The short strings after them include both ends of the 32-bit
  // int range and 1e39, which is too large for a float.
  return fuzz::main(
      argc, argv,
      {"remote_config",
       run,
       {R"(<GameData><PopUpLvls RateInLvls="1" ShareInLvls="2" GiftInLvls="3" GiftCoins="9"/>)"
        R"(<Coins RateCoins="1" ShareCoins="2"/></GameData>)",
        "<!DOCTYPE GameData [<!ENTITY x \"1_2\">]><GameData><PopUpLvls RateInLvls=\"&x;\"/>"
        "</GameData>"},
       {"_",           "-",          "+",
        "0",           "2147483647", "-2147483648",
        "1.5",         "1e39",       "nan",
        "\"",          "/>",         "<",
        ">",           "&amp;",      "&#49;",
        "https://",    "http://",    "market:",
        "javascript:", "GameData",   "PopUpLvls",
        "GiftInLvls",  "GiftCoins",  "RateCoins",
        "AdIn",        "pages",      "BannerAdPages",
        "AdsOn",       "moregames",  "IsMgOn",
        "mgImgLink1",  "mgLinkto1",  "mgImgLink10",
        "urlFB"}});
}
