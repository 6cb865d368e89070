// The cross-promotion feed: the document of the game's category, its entry for this app (else the
// common one), and the house-ad and more-games images, downloaded into the ad manager for the run.
#include <memory>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/os/links.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/exit_pop_up.hpp"
#include "services/log_system.hpp"
#include "services/menu_ad_page.hpp"
#include "services/welcome_gift_page.hpp"
#include "services/xml_reader.hpp"

namespace {

// Starts an image download; its answer arrives at a later frame.
std::shared_ptr<const pf::WebRequest> request_image(const std::string& url) {
  return pf::Engine::current().system<pf::WebRequests>().get_image(url);
}

// The downloaded picture as a sprite of the whole texture, its pivot at the bottom left; none
// when the download failed, so a failed image is never shown as a picture.
pf::Ref<pf::Sprite> picture_of(const pf::WebRequest& answer) {
  const pf::Ref<pf::Texture> t = answer.texture();
  if (answer.error() || !t) return {};
  const std::string name = t->name() + " (Sprite)";
  if (!pf::res::exists(name)) {
    const pf::Rect whole{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    pf::res::add_asset(name, std::make_unique<pf::Sprite>(name, t, whole, pf::Vec2{0, 0}));
  }
  return pf::res::load<pf::Sprite>(name);
}

// A link the player may be sent to from the document: https, or the store's market: page;
// anything else is dropped with a diagnostic.
std::string safe_link(const std::string& link, const char* what) {
  if (pf::Links::openable(link)) return link;
  pf::log::warn(std::string(what) + " ignored: not an https or store link: " + link);
  return {};
}

}  // namespace

pf::Routine XMLReader::LoadMenuAdXML() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) co_return;
  if (!ads->isWifi_OR_Data_Availble()) {
    LogSystem::Log("Network Issue while Loading ALL XML 2");
    co_return;
  }
  if (ads->MenuAdUrl.empty()) co_return;
  const std::shared_ptr<const pf::WebRequest> request =
      pf::Engine::current().system<pf::WebRequests>().get_text(ads->MenuAdUrl);
  while (!request->done()) co_await pf::next_frame();
  if (request->error()) co_return;
  const pf::XmlDocument document = pf::XmlDocument::parse(request->text());
  MainMenuAdNode = document.root("games");
  ReadMenuAdXmlData();
}

void XMLReader::ReadMenuAdXmlData() {
  AdManager* ads = AdManager::instance.get();
  if (!ads || !MainMenuAdNode) return;
  pf::XmlNode entry = MainMenuAdNode.child(ads->ApplicationId);
  if (!entry) entry = MainMenuAdNode.child("common");
  if (!entry) return;
  const std::optional<std::string> image = entry.attribute("mimg");
  if (!image) return;
  ads->MenuAdImgLink = *image;
  const std::optional<std::string> link = entry.attribute("linkto");
  if (!link) return;
  ads->MenuAdLinkTo = safe_link(*link, "menu ad link");
  const std::optional<std::string> exit_image = entry.attribute("Eimg");
  if (exit_image) {
    const std::optional<std::string> exit_link = entry.attribute("Elinkto");
    if (!exit_link) return;
    ads->ExitAdImgLink = *exit_image;
    ads->ExitAdLinkTo = safe_link(*exit_link, "exit ad link");
  }
  if (!ads->MenuAdImgLink.empty()) start_routine(LoadMenuAd());
  if (exit_image && !exit_image->empty()) start_routine(LoadExitAd());
}

pf::Routine XMLReader::LoadHouseAd(std::string AdManager::*link,
                                   pf::Ref<pf::Sprite> AdManager::*picture, bool* stored) {
  if (!AdManager::instance) co_return;
  const std::shared_ptr<const pf::WebRequest> request =
      request_image(AdManager::instance.get()->*link);
  while (!request->done()) co_await pf::next_frame();
  AdManager* ads = AdManager::instance.get();
  const pf::Ref<pf::Sprite> image = picture_of(*request);
  if (!ads || !image) co_return;
  ads->*picture = image;
  *stored = true;
}

pf::Routine XMLReader::LoadMenuAd() {
  bool stored = false;
  co_await LoadHouseAd(&AdManager::MenuAdImgLink, &AdManager::menuAdImg, &stored);
  AdManager* ads = AdManager::instance.get();
  if (!stored || !ads) co_return;
  if (MenuAdPage::instance) MenuAdPage::instance->SetMenuAdTexture();
  const bool welcome_shown =
      WelcomeGiftPage::instance && WelcomeGiftPage::instance->object().active_in_hierarchy();
  // The welcome gift is behind the player: the menu need not wait any longer.
  if (!welcome_shown && welcome_gift_claimed()) ads->start_routine(ads->OpenMenuScene(0, true));
}

pf::Routine XMLReader::LoadExitAd() {
  bool stored = false;
  co_await LoadHouseAd(&AdManager::ExitAdImgLink, &AdManager::ExitAdImg, &stored);
  if (stored && ExitPopUp::instance) ExitPopUp::instance->SetMenuAdTexture();
}

pf::Routine XMLReader::DownloadImg(std::string url, int Index) {
  NextMGIndex = Index + 1;
  AdManager* ads = AdManager::instance.get();
  if (!ads || Index < 0 || Index >= static_cast<int>(ads->MgImgList.size())) co_return;
  const int same = IsFoundMGLink(Index);
  if (same >= 0) {
    ads->MgImgList[static_cast<size_t>(Index)] = ads->MgImgList[static_cast<size_t>(same)];
  } else {
    const std::shared_ptr<const pf::WebRequest> request = request_image(url);
    while (!request->done()) co_await pf::next_frame();
    ads = AdManager::instance.get();
    if (!ads || Index >= static_cast<int>(ads->MgImgList.size())) co_return;
    // A failed download leaves the slot empty: that game is not shown.
    ads->MgImgList[static_cast<size_t>(Index)] = picture_of(*request);
  }
  const int next = NextMGIndex;
  if (next < static_cast<int>(ads->MgLinkToList.size()) &&
      next < static_cast<int>(ads->MgImgLinkList.size()))
    start_routine(DownloadImg(ads->MgImgLinkList[static_cast<size_t>(next)], next));
}

int XMLReader::IsFoundMGLink(int Index) const {
  const AdManager* ads = AdManager::instance.get();
  if (!ads || Index < 0 || Index >= static_cast<int>(ads->MgImgLinkList.size())) return -1;
  const std::string& url = ads->MgImgLinkList[static_cast<size_t>(Index)];
  for (size_t i = 0; i < ads->MgImgLinkList.size() && i < ads->MgImgList.size(); ++i)
    if (static_cast<int>(i) != Index && ads->MgImgLinkList[i] == url && ads->MgImgList[i])
      return static_cast<int>(i);
  return -1;
}
