// Rewards into the progress total.
#include "services/callbacks_controller.hpp"

#include <string>

#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"

bool CallbacksController::AddCoins(int coins, RewardDescType /*rewardDescType*/,
                                   RewardType /*rewardType*/) {
  return AddCoins(coins);
}

bool CallbacksController::AddCoins(int coins) {
  // A reward never takes coins away, whatever a remote document or a caller passes.
  if (coins < 0) {
    pf::log::warn("reward of " + std::to_string(coins) + " coins ignored: not a payment");
    return false;
  }
  if (!Upgradepage::Addcash(coins)) {
    pf::log::error("reward of " + std::to_string(coins) + " coins not paid: the store refused it");
    if (AdManager::instance) AdManager::instance->ShowToast(AdManager::k_not_saved_toast);
    return false;
  }
  pf::log::event("coins added: " + std::to_string(coins));
  return true;
}

void CallbacksController::VideoRewardCallback(bool isRewarded) {
  if (!isRewarded || !AdManager::instance) return;
  const AdManager& ads = *AdManager::instance;
  // DoubleCoins and Resume pay nothing here; their pages pay for themselves.
  if (ads.VideoRewardType == RewardType::Coins) AddCoins(ads.VideoRewardCoins);
}
