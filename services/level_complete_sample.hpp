// The sample level-complete pop-up: shows a reward that a rewarded video doubles (the sample
// pays nothing), and leads to the next sample level, a retry or the sample menu.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class LevelCompleteSample : public pf::Copyable<LevelCompleteSample> {
 public:
  inline static pf::Ref<LevelCompleteSample> instance;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::UiText> CoinsTxt;
  int LvlCompleteCoins = 1000;
  pf::Ref<pf::SceneObject> DoubleRewardBtn;
  int score = 1000;

  void on_create() override;

  void Open();
  void WatchVideoDoubleReward();
  // The next sample level: the level number goes up by one and the sample level starts again.
  void NextBtnClick();
  void RetryBtnClick();
  void Close();

 private:
  void show_reward();
};
