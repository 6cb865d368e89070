// The sample menu.
#include "services/menu_sample.hpp"

#include "services/ad_manager.hpp"
#include "services/coins_added_pop_up.hpp"
#include "services/sample_coins.hpp"

namespace {
// Shows the sample coins, reports the menu to AdManager after a short delay, and turns button taps
// into AdManager calls or scene loads. Without an AdManager instance its buttons do nothing, while
// the scene loads still work. WatchVideo pays through its own callback, whereas ShowRewardVideoAd
// passes the amount on to AdManager.
constexpr float k_run_actions_after_s = 2;
constexpr int k_video_coins = 1000;
constexpr int k_sample_score = 1000;
}  // namespace

void MenuSample::on_start() {
  services::sample::show_coins(CoinsTxt.get());
  // The text must match the name exposed in the constructor.
  call_later("CallRunActions", k_run_actions_after_s);
}

void MenuSample::CallRunActions() {
  if (AdManager::instance) AdManager::instance->RunActions(PageType::Menu, 1, 0);
}

void MenuSample::PlayClick() {
  services::sample::load("LevelSelectionSample");
}

void MenuSample::WatchVideo() {
  if (!AdManager::instance) return;
  // The callback can run after this menu is gone, so it holds a Ref and asks it again instead of
  // using a raw this.
  pf::Ref<MenuSample> self(this);
  AdManager::instance->ShowRewardVideoWithCallback([self](bool watched) {
    // A video that was not watched to the end pays nothing.
    if (!watched) return;
    MenuSample* menu = self.get();
    // The coins are added even when the menu is gone; only the label to refresh is then null.
    services::sample::add_my_coins(k_video_coins, menu ? menu->CoinsTxt.get() : nullptr);
    if (CoinsAddedPopUp::instance)
      CoinsAddedPopUp::instance->Open(k_video_coins, RewardDescType::WatchVideo);
  });
}

void MenuSample::ShowRewardVideoAd() {
  if (AdManager::instance) AdManager::instance->ShowRewardVideo(k_video_coins, RewardType::Coins);
}

void MenuSample::ShowAd() {
  if (AdManager::instance) AdManager::instance->ShowAd();
}

void MenuSample::MoreGamesClick() {
  if (AdManager::instance) AdManager::instance->ShowMoreGames();
}

void MenuSample::SubmitScore() {
  if (AdManager::instance) AdManager::instance->SubmitScore(k_sample_score);
}

void MenuSample::LBClick() {
  if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
}

void MenuSample::ACHClick() {
  if (AdManager::instance) AdManager::instance->ShowAchievements();
}

void MenuSample::AdsCheckButtonClick() {
  services::sample::load("AdsCheckPage");
}
