// The reader of the remote configuration: at its first frame it fetches the document at the ad
// manager's AllCommonUrl (when the device is online) and copies its values into the ad manager.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/routine.hpp"
#include "platform/xml/xml.hpp"

class XMLReader : public pf::Copyable<XMLReader> {
 public:
  // The fetched document's GameData element and its moregames element; none when absent.
  pf::Fresh<pf::XmlNode> MainNode;
  pf::Fresh<pf::XmlNode> MoreGamesNode;

  XMLReader();
  void on_start() override;

  // The fetch: offline or on an error answer nothing is read and every value keeps its default.
  pf::Routine LoadAllCommonXML();
  // Copies MainNode's values into the ad manager in the document's fixed order.
  void ReadAllCommonXmlData();
};
