// Puts services/'s statics back to a first run's values.
#include "services/run_state.hpp"

#include "services/ad_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/callbacks_controller.hpp"
#include "services/coins_added_pop_up.hpp"
#include "services/daily_challenge_timer.hpp"
#include "services/exit_pop_up.hpp"
#include "services/game_analytics_controller.hpp"
#include "services/gift_box_pop_up.hpp"
#include "services/in_game_sample.hpp"
#include "services/level_complete_sample.hpp"
#include "services/level_fail_sample.hpp"
#include "services/level_selection_sample.hpp"
#include "services/menu_ad_page.hpp"
#include "services/pre_lf_page.hpp"
#include "services/price_info.hpp"
#include "services/rate_page.hpp"
#include "services/rc_coins.hpp"
#include "services/share_page.hpp"
#include "services/social_btns_controller.hpp"
#include "services/upgrade_sample.hpp"
#include "services/watch_to_unlock_pop_up.hpp"
#include "services/welcome_gift_page.hpp"

namespace services {

// Puts static members back to their starting values, so that a second run in the same process
// meets no pages, listeners or times left by the first. Instance references become empty until the
// components of the next run set them again. Values in the store are not touched: the coin
// ladder's "BikeDay", for one, survives the call.
void reset_run_state() {
  AdManager::instance = {};
  AdController::instance = {};
  CallbacksController::instance = {};
  GameAnalyticsController::Instance = {};
  CoinsAddedPopUp::instance = {};
  GiftBoxPopUp::instance = {};
  WelcomeGiftPage::instance = {};
  WatchToUnlockPopUp::instance = {};
  RatePage::instance = {};
  // Only the listeners go; left in place, those of the last run would still be called when the
  // event is next raised.
  RatePage::RateSuccessCallBack.clear();
  SharePage::instance = {};
  SocialBtnsController::instance = {};
  ExitPopUp::instance = {};
  MenuAdPage::instance = {};
  LevelSelectionSample::instance = {};
  UpgradeSample::instance = {};
  InGameSample::CurrentLvl = 0;
  LevelCompleteSample::instance = {};
  LevelFailSample::instance = {};
  PreLFPage::instance = {};
  PriceInfo::priceDetailsList = {};
  DailyChallengeTimer::mee = {};
  // The one value here that starts as true and not as empty, default or zero.
  DailyChallengeTimer::DailyChallangeActive = true;
  DailyChallengeTimer::lasttime = {};
  // Only the copy in memory; the payout time stored under RCCoins::keyy stays.
  RCCoins::lasttime = {};
}

}  // namespace services
