// The reward sink: every coin the service layer gives goes through here into the progress total.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "services/ad_manager.hpp"

class CallbacksController : public pf::Copyable<CallbacksController> {
 public:
  // None when a scene was started without the start-up scene's service object.
  inline static pf::Ref<CallbacksController> instance;

  void on_create() override { instance = this; }

  // Adds the coins to the progress total; the description and type do not change the amount. A
  // negative amount pays nothing (and is reported), and so does a store that refuses the change
  // (the player is told by a toast). Returns whether the coins were paid.
  bool AddCoins(int coins, RewardDescType rewardDescType, RewardType rewardType);
  bool AddCoins(int coins);
  // The default video reward: the ad manager's VideoRewardCoins when its VideoRewardType is Coins.
  void VideoRewardCallback(bool isRewarded);
};
