// The ad manager's door to the outside: the share bridge, the follow links, the store and
// privacy pages, and the follow strip's forwarders.
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/os/links.hpp"
#include "platform/sdk/share_bridge.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/social_btns_controller.hpp"

namespace {

constexpr const char* k_bridge_class = "com.kovra.webviewhandler.WebViewActivity";
constexpr float k_reward_delay_s = 2;

pf::sdk::BridgeStatus call_bridge(const char* method, pf::sdk::BridgeValue arg) {
  // The handle is released when it goes out of scope, whatever the call did.
  pf::sdk::BridgeClass bridge(pf::Engine::current().system<pf::sdk::ShareBridge>(), k_bridge_class);
  return bridge.call_static(method, {std::move(arg)});
}

void open_link(const std::string& url) {
  pf::Engine::current().system<pf::Links>().open_url(url);
}

}  // namespace

std::string AdManager::StorePageUrl() const {
  return "market://details?id=" + ApplicationId;
}

bool AdManager::FacebookShare(int rewardCoins) {
  if (call_bridge("FBShare", ShareUrl) != pf::sdk::BridgeStatus::Ok) {
    pf::log::warn("share failed: nothing is paid");
    return false;
  }
  if (rewardCoins >= 1)
    start_routine(AddCoinsWithDelay(k_reward_delay_s, rewardCoins, RewardDescType::Sharing));
  return true;
}

bool AdManager::ShareIT() {
  return call_bridge("shareIt", static_cast<int>(RewardDescType::Sharing)) ==
         pf::sdk::BridgeStatus::Ok;
}

namespace {

// One follow link: the page, its flag, and a reward of 1 or more 2 s later.
void follow(AdManager& ads, const std::string& url, const char* used_key, int rewardCoins) {
  open_link(url);
  pf::store::set_string(used_key, "true");
  if (rewardCoins >= 1)
    ads.start_routine(
        ads.AddCoinsWithDelay(k_reward_delay_s, rewardCoins, RewardDescType::Sharing));
}

}  // namespace

void AdManager::YoutubeSubscribe(int rewardCoins) {
  follow(*this, YoutubeUrl, "YoutubeUsed", rewardCoins);
}

void AdManager::TwitterFollow(int rewardCoins) {
  follow(*this, TwitterUrl, "TwitterUsed", rewardCoins);
}

void AdManager::FBLike(int rewardCoins) {
  follow(*this, FacebookUrl, "FacebookUsed", rewardCoins);
}

void AdManager::InstagramFollow(int rewardCoins) {
  follow(*this, InstagramUrl, "InstagramUsed", rewardCoins);
}

void AdManager::ShowMoreGames() {
  open_link(MoreGamesUrl);
}

void AdManager::PrivayPolicyClick() {
  open_link(PrivacyUrl);
}

void AdManager::ShowSocialBtns() {
  if (SocialBtnsController::instance) SocialBtnsController::instance->Open();
}

void AdManager::HideSocialBtns() {
  if (SocialBtnsController::instance) SocialBtnsController::instance->Close();
}
