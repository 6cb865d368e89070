// The reader of the remote documents: at its first frame it fetches the remote configuration (at
// the ad manager's AllCommonUrl) and the cross-promotion document (at its MenuAdUrl) when the
// device is online, copies their values into the ad manager and downloads the house-ad and
// more-games images into it.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/xml/xml.hpp"

namespace pf {
class Sprite;
}
class AdManager;

class XMLReader : public pf::Copyable<XMLReader> {
 public:
  // The fetched document's GameData element and its moregames element; none when absent.
  pf::Fresh<pf::XmlNode> MainNode;
  pf::Fresh<pf::XmlNode> MoreGamesNode;
  // The cross-promotion document's games element; none when absent.
  pf::Fresh<pf::XmlNode> MainMenuAdNode;
  // The more-games slot whose image comes next.
  pf::Fresh<int> NextMGIndex = 0;

  XMLReader();
  void on_start() override;

  // ---- Remote configuration (services/xml_reader.cpp).
  // The fetch: offline or on an error answer nothing is read and every value keeps its default.
  pf::Routine LoadAllCommonXML();
  // Copies MainNode's values into the ad manager in the document's fixed order, then starts the
  // more-games downloads.
  void ReadAllCommonXmlData();

  // ---- Cross-promotion (services/xml_reader_promotion.cpp).
  // The fetch of the cross-promotion document; offline or on an error answer no house ad shows.
  pf::Routine LoadMenuAdXML();
  // Takes the running app's own entry (else "common"), keeps its safe links and starts the
  // house-ad downloads.
  void ReadMenuAdXmlData();
  pf::Routine LoadMenuAd();
  pf::Routine LoadExitAd();
  // Fills more-games slot Index (a failed download leaves it empty), then starts the next slot's.
  pf::Routine DownloadImg(std::string url, int Index);
  // Another slot with the same image address whose image is already there, or -1.
  int IsFoundMGLink(int Index) const;

 private:
  // Downloads the house-ad image at the ad manager's `link` into its `picture`; `stored` is set
  // when it came (a failed download keeps the old picture).
  pf::Routine LoadHouseAd(std::string AdManager::*link, pf::Ref<pf::Sprite> AdManager::*picture,
                          bool* stored);
};
