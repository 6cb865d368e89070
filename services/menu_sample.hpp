// The sample menu (scene "MenuSample"): reports itself to the ad policy 2 s in and offers the
// ad kit's calls on buttons, with the sample's own coin count.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_graphics.hpp"

class MenuSample : public pf::Copyable<MenuSample> {
 public:
  pf::Ref<pf::UiText> CoinsTxt;

  MenuSample() { expose("CallRunActions", &MenuSample::CallRunActions); }
  void on_start() override;

  void CallRunActions();
  void PlayClick();
  // A rewarded video that adds 1000 to the sample's "MyCoins" and then offers the coins-added
  // pop-up for 1000, whose claim pays into the game's own total.
  void WatchVideo();
  // A rewarded video paid by the default reward (1000 coins into the game's total).
  void ShowRewardVideoAd();
  void ShowAd();
  void MoreGamesClick();
  void SubmitScore();
  void LBClick();
  void ACHClick();
  void AdsCheckButtonClick();
  // The sample's social and ironSource buttons have nothing behind them.
  void FBLoginClick() {}
  void FBShareClick() {}
  void ValidateIronSource() {}
  void LoadIronSourceAd() {}
  void ShowIronSourceAd() {}
  void ShowIronSourceVideoAd() {}
};
