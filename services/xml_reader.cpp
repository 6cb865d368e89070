// The remote configuration's fetch.
#include "services/xml_reader.hpp"

#include <memory>

#include "platform/core/engine.hpp"
#include "platform/net/web_requests.hpp"
#include "services/ad_manager.hpp"
#include "services/log_system.hpp"
#include "services/remote_configuration.hpp"

// Fetches the remote configuration without blocking the game: a routine polls the request once per
// frame, parses the answer and passes it to the ad manager. The routines are registered by name
// here because on_start starts them by those names.
XMLReader::XMLReader() {
  expose_routine("LoadAllCommonXML", &XMLReader::LoadAllCommonXML);
  expose_routine("LoadMenuAdXML", &XMLReader::LoadMenuAdXML);
}

void XMLReader::on_start() {
  start_routine("LoadAllCommonXML");
  start_routine("LoadMenuAdXML");
}

pf::Routine XMLReader::LoadAllCommonXML() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) co_return;
  if (!ads->isWifi_OR_Data_Availble()) {
    LogSystem::Log("Network Issue while Loading ALL XML");
    co_return;
  }
  const std::shared_ptr<const pf::WebRequest> request =
      pf::Engine::current().system<pf::WebRequests>().get_text(ads->AllCommonUrl);
  while (!request->done()) co_await pf::next_frame();
  if (request->error()) co_return;
  const pf::XmlDocument document = pf::XmlDocument::parse(request->text());
  // A parse error is logged but doesn't stop the routine; reading goes on with whatever root the
  // document yields.
  if (!document.ok()) LogSystem::Log("exception ex=" + document.error());
  MainNode = document.root("GameData");
  ReadAllCommonXmlData();
}

void XMLReader::ReadAllCommonXmlData() {
  // Looked up again, since frames have passed since the fetch began and the ad manager may be
  // gone.
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  const RemoteConfiguration config =
      read_remote_configuration(MainNode, pf::Engine::current().random());
  if (config.more_games_read) MoreGamesNode = MainNode.child("moregames");
  apply_remote_configuration(config, *ads);
  // Starts slot 0 alone, as each download starts the next. A second chain would overwrite the
  // NextMGIndex they share.
  if (config.more_games_read && !ads->MgImgLinkList.empty())
    start_routine(DownloadImg(ads->MgImgLinkList[0], 0));
}
