// The coins-added pop-up: shows an amount being given, paid on Claim, or twice over after a
// rewarded video on Claim 2X.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "services/ad_manager.hpp"

class CoinsAddedPopUp : public pf::Copyable<CoinsAddedPopUp> {
 public:
  inline static pf::Ref<CoinsAddedPopUp> instance;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::SceneObject> ClaimBtn;
  pf::Ref<pf::SceneObject> Claim2XBtn;
  pf::Ref<pf::UiText> Desc;        // the title
  pf::Ref<pf::UiText> RewardDesc;  // the amount
  int gotCoins = 0;

  CoinsAddedPopUp() { expose("Close", &CoinsAddedPopUp::Close); }
  void on_create() override;

  void Open(int Coins, RewardDescType rewardType);
  void ClaimBtnClick();
  void Claim2XBtnClick();
  void Close();

 private:
  void pay(int coins);
};
