// The ad manager: start-up and menu load, the page-entry policy, rewards and the toast.
#include "services/ad_manager.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/net/reachability.hpp"
#include "platform/net/web_requests.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_controller.hpp"
#include "services/callbacks_controller.hpp"
#include "services/game_analytics_controller.hpp"
#include "services/gift_box_pop_up.hpp"
#include "services/menu_ad_page.hpp"
#include "services/rate_page.hpp"
#include "services/share_page.hpp"
#include "services/watch_to_unlock_pop_up.hpp"

namespace {

// Used both to start the menu load and to recognise its arrival in OnSceneLoaded(), so the two
// must agree.
constexpr int k_menu_scene_index = 1;
constexpr float k_banner_delay_s = 2;
constexpr float k_preload_after_show_s = 0.2f;  // a page's preload follows its own show

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Guards the subscripts below; an empty list fails for every index.
bool in_list(int index, const std::vector<int>& list) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// Steps round the list: with two entries the index goes 0, 1, 0. On an empty list it stays 0,
// which in_list() then rejects.
void advance(int& index, const std::vector<int>& list) {
  ++index;
  if (index >= static_cast<int>(list.size())) index = 0;
}

const char* category_name(AdManager::GameCategory c) {
  // Indexed by the enum's value, so the order must follow GameCategory, and the 8 below must
  // follow the number of names. A value outside gives null, and MenuAdUrl is then left as it was.
  static constexpr const char* k_names[] = {"Driving", "Simulation", "Action", "Racing",
                                            "Casual",  "Tapping",    "Match3", "Other"};
  const int i = static_cast<int>(c);
  return i >= 0 && i < 8 ? k_names[i] : nullptr;
}

// Counts one more entry of a page under `key` (read with default 1).
void count_entry(const char* key) {
  // With the default of 1, the first entry ever counted stores 2.
  pf::store::set_int(key, pf::store::get_int(key, 1) + 1);
}

}  // namespace

// Delayed calls are made by name, so each string given to call_later() in this class needs its
// entry here, spelled the same.
AdManager::AdManager() {
  expose("RequestAd", &AdManager::RequestAd);
  expose("RequestAdWithDelay", &AdManager::RequestAdWithDelay);
  expose("ShowAd", &AdManager::ShowAd);
  expose("ShowBannerAd", &AdManager::ShowBannerAd);
  expose("ShowRatePopUp", &AdManager::ShowRatePopUp);
}

// ---- Start-up and menu load

void AdManager::on_create() {
  instance = this;
  // Puts the last ad one full gap before time 0, so the first one need not wait: with an AdDelay
  // of 30 this is -30, and -30 + 30 allows an ad from 0 on.
  LastAdShownTime = static_cast<float>(-AdDelay);
  // The folder is a setting: only one the game may fetch from is used (https).
  if (!pf::web_address_allowed(cross_promotion_folder))
    pf::log::warn("cross-promotion folder ignored: not https: " + cross_promotion_folder);
  else if (const char* name = category_name(Game_Category))
    MenuAdUrl = cross_promotion_folder + "PromotionXmls/" + name + ".xml";
  InitValues();
}

// Empties the gift and watch-to-unlock level lists, so levels meant for them have to be filled in
// after creation. RatingPopInLevels is left alone.
void AdManager::InitValues() {
  if (ToastObj) ToastObj->set_active(false);
  GiftPopInLevels.clear();
  WatchToUnlockPopList_LC.clear();
  WatchToUnlockPopList_LF.clear();
  if (Upgrades_N_Camera) Upgrades_N_Camera->set_active(false);
}

void AdManager::on_enable() {
  pf::Ref<AdManager> self(this);
  *loaded_sub_ = pf::scene::loaded().subscribe([self](const pf::SceneInfo& scene) {
    if (AdManager* ads = self.get()) ads->OnSceneLoaded(scene);
  });
}

void AdManager::on_disable() {
  // 0 stands for "not subscribed", which makes a second disable do nothing.
  if (*loaded_sub_ != 0) pf::scene::loaded().unsubscribe(*loaded_sub_);
  *loaded_sub_ = 0;
}

void AdManager::on_start() {
  if (Loading) Loading->set_active(true);
  DisableParticlesCamera();
  // Only starts the routines. LoadScene() waits a frame before it loads, so the session count and
  // the rotation indexes below are set before the menu load begins.
  LoadFirstScene();
  // Holds the number of earlier sessions: the first run reads 0 and stores 1.
  SessionCount = pf::store::get_int("SessionCount", 0);
  pf::store::set_int("SessionCount", SessionCount + 1);
  object().set_name("AdManager");
  SetInitialAdIndex();
}

void AdManager::LoadFirstScene() {
  if (Loading) Loading->set_active(false);
  if (IsMenuLoaded) return;
  if (Loading) Loading->set_active(true);
  // With menuAdImg already there the menu opens without a wait; otherwise 4 seconds pass first.
  start_routine(OpenMenuScene(menuAdImg ? 0.0f : 4.0f, false));
}

pf::Routine AdManager::OpenMenuScene(float waitTime, bool /*IsFromXml*/) {
  co_await pf::wait_seconds(waitTime);
  // Tested again after the wait, since another opening may have got there meanwhile. Setting the
  // flag before LoadScene() starts keeps the menu from being loaded twice.
  if (IsMenuLoaded) co_return;
  IsMenuLoaded = true;
  start_routine(LoadScene());
}

pf::Routine AdManager::LoadScene() {
  co_await pf::next_frame();
  pf::log::event("loading the menu");
  // Polled rather than awaited with a capturing condition: g++ 12 destroys temporaries of a
  // co_await operand twice, which would release the load's handle twice.
  const pf::Ref<pf::SceneLoad> load = pf::scene::load_async(k_menu_scene_index);
  while (load && !load->done()) {
    if (LoadingTxt) LoadingTxt->text = LoadingText(load->progress());
    if (LoadingBar) LoadingBar->set_fill_amount(load->progress());
    co_await pf::next_frame();
  }
}

std::string AdManager::LoadingText(float progress) {
  // The cast cuts off the fraction: 0.5 gives "Loading 50%" and 0.999 still gives 99%.
  return "Loading " + std::to_string(static_cast<int>(progress * 100.0f)) + "%";
}

void AdManager::OnSceneLoaded(const pf::SceneInfo& scene) {
  if (scene.index != k_menu_scene_index) return;
  if (Loading) Loading->set_active(false);
  // IsMenuAdOpened lets the house ad open on one menu load only, however often the player returns
  // to the menu.
  if (AdInPages[0] == 1 && menuAdImg && !IsMenuAdOpened) {
    IsMenuAdOpened = true;
    pf::log::event("menu house ad opened");
    if (MenuAdPage::instance) MenuAdPage::instance->Open();
  }
}

void AdManager::DisableParticlesCamera() {
  if (ParticlesCamera) ParticlesCamera->set_active(false);
}

void AdManager::EnableParticlesCamera() {
  if (ParticlesCamera) ParticlesCamera->set_active(true);
}

// ---- Page-entry policy

void AdManager::RunActions(PageType page, int level, int score) {
  page_entries.push_back({page, level, score});
  // AfterAdClose() reads the page and the level when an ad ends, possibly long after this call, to
  // choose the pop-up.
  CurrentPageType = page;
  CurrentLvlNo = level;
  // Slot i is on when it holds i + 1, so ad[3] == 4 means ads in the game. Slots up to 5 are read
  // without a size test, so both lists need six entries.
  const auto& ad = AdInPages;
  const auto& banner = BannerAdInPages;
  switch (page) {
    case PageType::Menu:
      RequestRewardVideo();
      // Preloads for the pages that can follow the menu, level selection and upgrade; the menu
      // itself shows no interstitial here.
      if (ad[1] == 2 || ad[2] == 3) RequestAd();
      banner_for(banner[0] == 1);
      break;
    case PageType::LvlSelection:
      RequestRewardVideo();
      count_entry("LevelsPageNavigationCount");
      if (ad[1] == 2) call_later("ShowAd", LsAdDelay);
      banner_for(banner[1] == 2);
      break;
    case PageType::Upgrade:
      RequestRewardVideo();
      count_entry("UpgradePageNavigationCount");
      if (ad[2] == 3) call_later("ShowAd", UpgradeAdDelay);
      // With an UpgradeAdDelay of 1 the show runs at 1 s and this preload at 1.2 s. The show has
      // moved the rotation on by then, so the preload goes to the network whose turn is next.
      if (ad[3] == 4) call_later("RequestAd", UpgradeAdDelay + k_preload_after_show_s);
      banner_for(banner[2] == 3);
      break;
    case PageType::InGame:
      RequestRewardVideo();
      if (ad[3] == 4) call_later("ShowAd", InGameAdDelay);
      // One preload serves either end of the level, completed or failed.
      if (ad[4] == 5 || ad[5] == 6) call_later("RequestAd", InGameAdDelay + k_preload_after_show_s);
      banner_for(banner[3] == 4);
      break;
    case PageType::LC:
      // The rate pop-up is scheduled on its own timer; the gift and watch-to-unlock pop-ups wait
      // for AfterAdClose().
      CheckAndDisplayPopUp(level);
      if (ad[4] == 5) call_later("ShowAd", LcAdDelay);
      banner_for(banner[4] == 5);
      break;
    case PageType::LF:
      if (ad[5] == 6) call_later("ShowAd", LfAdDelay);
      banner_for(banner[5] == 6);
      break;
    case PageType::PreLF:
      hideBannerAd();
      break;
  }
  if (GameAnalyticsController::Instance)
    GameAnalyticsController::Instance->SetGameAnalyticsEvent(page, level, score);
}

// A page with a banner gets it after 2 s. One without hides it at once, which also ends a wait for
// the vendor's banner.
void AdManager::banner_for(bool page_on) {
  if (page_on)
    call_later("ShowBannerAd", k_banner_delay_s);
  else
    hideBannerAd();
}

// Any one of the three switches is enough. The stored one is read at every call, so a change
// counts from the next request. Rewarded videos do not ask this.
bool AdManager::ads_blocked() const {
  return IsAdsOn == 0 || no_ads || pf::store::get_string("NoAds", "false") == "true";
}

bool AdManager::isWifi_OR_Data_Availble() const {
  return pf::Engine::current().system<pf::Reachability>().online();
}

void AdManager::RequestRewardVideo() {
  AdController* networks = AdController::instance.get();
  if (!networks) return;
  for (int code : RotationVideoAdsList)
    if (code == k_admob) networks->RequestAdmobRewardBasedVideo();
  // Set here on page entry, while the vendor's interstitial and banner flags are set once in
  // SetInitialAdIndex().
  if (contains(RotationVideoAdsList, k_vendor_network)) networks->IsEnableVendorReward = true;
}

void AdManager::RequestAd() {
  if (ads_blocked() || !isWifi_OR_Data_Availble()) return;
  // Drops a preload that is still waiting, so repeated requests never pile up.
  cancel_calls("RequestAdWithDelay");
  // With an AdDelay of 60, a last ad at 100 and now at 120, the gap ends at 160; the preload waits
  // 20 and runs at 140.
  const double next = LastAdShownTime + AdDelay;
  const double now = pf::time::now();
  // Inside the gap the preload waits half of what is left, so it is ready when the gap ends.
  if (now < next)
    call_later("RequestAdWithDelay", static_cast<float>((next - now) * 0.5));
  else
    RequestAdWithDelay();
}

void AdManager::RequestAdWithDelay() {
  AdController* networks = AdController::instance.get();
  if (!networks || !in_list(AdIndexAtRAdsList, RotationAdsList)) return;
  // The index is read when the call runs, not when it was scheduled. A vendor code loads nothing
  // here; its readiness is tested at the show.
  const int code = RotationAdsList[AdIndexAtRAdsList];
  if (code == k_admob) networks->RequestAdmobInterstitial();
  if (code == k_iron_source) networks->LoadIronSourceInterstitial();
}

void AdManager::ShowAd() {
  // Each refusal in this method still runs the after-ad step, because the level-end pop-ups hang
  // on it.
  if (ads_blocked()) return AfterAdClose();
  const double now = pf::time::now();
  if (!in_list(AdIndexAtRAdsList, RotationAdsList) || now < LastAdShownTime + AdDelay)
    return AfterAdClose();
  AdController* networks = AdController::instance.get();
  switch (RotationAdsList[AdIndexAtRAdsList]) {
    case k_iron_source:
      if (networks) networks->ShowIronSourceInterstitial();
      break;
    case k_admob:
      if (networks) networks->ShowAdmobInterstitial();
      break;
    case k_vendor_network:
      if (networks) networks->ShowVendorAd();
      break;
    default:
      AfterAdClose();
  }
  LastAdShownTime = static_cast<float>(now);  // the attempt counts, shown or not
  // Comes after the switch, which reads the current index. An unknown code also moves on, so it
  // cannot block the rotation.
  setNextInterstitialAdIndex();
}

void AdManager::ShowBannerAd() {
  AdController* networks = AdController::instance.get();
  if (ads_blocked() || !networks) return;
  // Ends a vendor wait left from an earlier page before this turn's network is chosen; only a
  // vendor turn sets it again.
  networks->IsShowVendorBannerAd = false;
  if (!in_list(AdIndexAtRBannerAdsList, RotationBannerAdsList)) return;
  const int code = RotationBannerAdsList[AdIndexAtRBannerAdsList];
  // ironSource has no banner.
  if (code == k_admob) networks->RequestAdmobBannerAd();
  if (code == k_vendor_network) {
    networks->IsShowVendorBannerAd = true;
    networks->ShowVendorBannerAd();
  }
  // Moves on even when the code is ironSource's and nothing was shown, so the next page with a
  // banner gets the next network.
  setNextBannerAdIndex();
}

void AdManager::hideBannerAd() {
  if (AdController::instance) AdController::instance->HideAllBannerAds();
}

// Reached from a closed interstitial and from a ShowAd() that showed none. The page current at
// that moment decides, so an ad that ends on any other page opens nothing.
void AdManager::AfterAdClose() {
  if (CurrentPageType == PageType::LC) CheckAndDisplayLCpopUp();
  if (CurrentPageType == PageType::LF) CheckAndDisplayLFpopUp();
}

void AdManager::CheckAndDisplayPopUp(int level) {
  if (isWifi_OR_Data_Availble() && contains(RatingPopInLevels, level) &&
      pf::store::get_string("IsRated", "false") == "false")
    call_later("ShowRatePopUp", PopUpDelayTime);
}

void AdManager::CheckAndDisplayLCpopUp() {
  if (!isWifi_OR_Data_Availble()) return;
  // The gift box goes first: on a level in both lists the watch-to-unlock pop-up is left out.
  if (contains(GiftPopInLevels, CurrentLvlNo)) {
    pf::log::event("pop-up: gift box");
    if (GiftBoxPopUp::instance) GiftBoxPopUp::instance->Open();
    return;
  }
  if (UpgradeUnlocked() != 1 && contains(WatchToUnlockPopList_LC, CurrentLvlNo) &&
      pf::store::get_int("UpgradeSingleItemWatch", 0) == 0)
    open_watch_to_unlock();
}

void AdManager::CheckAndDisplayLFpopUp() {
  if (!isWifi_OR_Data_Availble()) return;
  // Unlike the completed-level check, this one does not look at UpgradeSingleItemWatch.
  if (UpgradeUnlocked() != 1 && contains(WatchToUnlockPopList_LF, CurrentLvlNo))
    open_watch_to_unlock();
}

void AdManager::open_watch_to_unlock() {
  pf::log::event("pop-up: watch to unlock");
  if (WatchToUnlockPopUp::instance) WatchToUnlockPopUp::instance->Open();
}

void AdManager::ShowRatePopUp() {
  pf::log::event("pop-up: rate");
  if (RatePage::instance) RatePage::instance->Open();
}

void AdManager::ShowSharePopUp() {
  pf::log::event("pop-up: share");
  if (SharePage::instance) SharePage::instance->Open();
}

void AdManager::SetInitialAdIndex() {
  AdIndexAtRAdsList = 0;
  AdIndexAtVideoRAdsList = 0;
  AdIndexAtRBannerAdsList = 0;
  AdController* networks = AdController::instance.get();
  if (!networks) return;
  // These flags let the controller use the vendor as a fallback behind another network, even when
  // it is not the vendor's turn.
  if (contains(RotationBannerAdsList, k_vendor_network)) networks->IsEnableVendorBannerAd = true;
  if (contains(RotationAdsList, k_vendor_network)) networks->IsEnableVendorInterstital = true;
}

void AdManager::setNextInterstitialAdIndex() {
  advance(AdIndexAtRAdsList, RotationAdsList);
}

void AdManager::setNextVideoAdIndex() {
  advance(AdIndexAtVideoRAdsList, RotationVideoAdsList);
}

void AdManager::setNextBannerAdIndex() {
  advance(AdIndexAtRBannerAdsList, RotationBannerAdsList);
}

int AdManager::UpgradeUnlocked() {
  return pf::store::get_int("UpgradeUnlockedA", 0);
}

void AdManager::UpgradeUnlocked(int value) {
  pf::store::set_int("UpgradeUnlockedA", value);
}

// ---- Rewards and toast

bool AdManager::refuse_video_request() const {
  if (!AdController::instance || !AdController::instance->IsRewardVideoRequested) return false;
  // The showing video's answer belongs to whoever asked for it.
  pf::log::info("rewarded video refused: another video is showing");
  return true;
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
  // Must come before the callback is stored; otherwise a refused request would replace the one the
  // showing video has to answer.
  if (refuse_video_request()) return;
  RewardSuccessEvent = std::move(SuccessCallback);
  show_reward_video();
}

// Stores no callback, so with none pending the outcome goes to CallbacksController.
void AdManager::ShowRewardVideo(int coins, RewardType type) {
  if (refuse_video_request()) return;
  VideoRewardCoins = coins;
  VideoRewardType = type;
  show_reward_video();
}

void AdManager::show_reward_video() {
  // An empty rotation ends here: no show, no toast and no answer to the callback.
  if (!in_list(AdIndexAtVideoRAdsList, RotationVideoAdsList)) return;
  if (AdController* networks = AdController::instance.get()) {
    switch (RotationVideoAdsList[AdIndexAtVideoRAdsList]) {
      case k_iron_source:
        networks->ShowIronSourceRewardVideo();
        break;
      case k_admob:
        networks->ShowAdmobRewardBasedVideo();
        break;
      case k_vendor_network:
        networks->ShowVendorRewardedVideoAd();
        break;
      default:
        break;
    }
  }
  // Every attempt moves on, whichever network showed and even when none did.
  setNextVideoAdIndex();
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
  if (RewardSuccessEvent) {
    RewardVideoCallback callback = std::move(RewardSuccessEvent.get());
    // Cleared before the call, so the callback can ask for another video with a callback of its
    // own; clearing afterwards would wipe out the new one.
    RewardSuccessEvent = nullptr;
    callback(isRewarded);
    return;
  }
  if (CallbacksController::instance) CallbacksController::instance->VideoRewardCallback(isRewarded);
}

pf::Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
  co_await pf::wait_seconds(waitTime);
  // Looked up after the wait, as the controller may have changed or gone by then.
  if (CallbacksController::instance)
    CallbacksController::instance->AddCoins(coins, TypeofDesc, RewardType::Coins);
}

int AdManager::DrawGiftBoxCoins() const {
  // An empty list pays 0 coins without drawing from the random generator.
  if (GiftBoxCoinsList.empty()) return 0;
  const int count = static_cast<int>(GiftBoxCoinsList.size());
  return GiftBoxCoinsList[static_cast<size_t>(pf::Engine::current().random().range(0, count))];
}

void AdManager::ShowToast(const std::string& msg) {
  pf::log::event("toast: " + msg);
  // The text is set before the object is switched on, so the toast never appears with the previous
  // message.
  if (ToastMsg) ToastMsg->text = msg;
  if (!ToastObj) return;
  ToastObj->set_active(false);  // starts afresh even while it is still showing
  ToastObj->set_active(true);
}
