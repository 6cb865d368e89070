// The sample level-complete pop-up.
#include "services/level_complete_sample.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "services/ad_manager.hpp"
#include "services/in_game_sample.hpp"
#include "services/popup_entry.hpp"
#include "services/sample_coins.hpp"

// Shows the reward of a completed sample level and leads on from there. Open makes the object
// visible, prints the reward and reports the level to the ad manager; a watched video changes the
// amount and prints it again through show_reward. The buttons leave by loading a scene, and the
// level number outlasts that load because it is a static field of InGameSample.
void LevelCompleteSample::on_create() {
  instance = this;
  object().set_active(false);
}

void LevelCompleteSample::Open() {
  object().set_active(true);
  pf::log::event("sample pop-up: level complete");
  show_reward();
  if (PopUp) services::slide_in_popup(*PopUp);
  if (AdManager::instance)
    AdManager::instance->RunActions(PageType::LC, InGameSample::CurrentLvl, score);
}

void LevelCompleteSample::show_reward() {
  const std::string shown = "Reward:" + std::to_string(LvlCompleteCoins);
  if (CoinsTxt) CoinsTxt->text = shown;
  pf::log::event("sample " + shown);
}

void LevelCompleteSample::WatchVideoDoubleReward() {
  if (!AdManager::instance) return;
  pf::Ref<LevelCompleteSample> self(this);
  // The pop-up may be gone when the video ends, hence the reference and the check. A full watch
  // turns 1000 into 2000; one closed early changes nothing.
  AdManager::instance->ShowRewardVideoWithCallback([self](bool watched) {
    LevelCompleteSample* page = self.get();
    if (!watched || !page) return;
    page->LvlCompleteCoins *= 2;
    page->show_reward();
  });
}

void LevelCompleteSample::NextBtnClick() {
  // Raised before the reload, because the new scene's InGameSample reads the number in its
  // on_start.
  ++InGameSample::CurrentLvl;
  services::sample::reload();
}

void LevelCompleteSample::RetryBtnClick() {
  services::sample::reload();
}

void LevelCompleteSample::Close() {
  services::sample::load("MenuSample");
}
