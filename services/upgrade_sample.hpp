// The sample bike page (scene "UpgradeSample"): any car leads on to the sample level.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_graphics.hpp"

class UpgradeSample : public pf::Copyable<UpgradeSample> {
 public:
  inline static pf::Ref<UpgradeSample> instance;

  pf::Ref<pf::UiText> CoinsTxt;

  void on_create() override { instance = this; }
  void on_start() override;

  // Adds value to the sample's "MyCoins".
  void AddCoins(int value);
  // Loads the sample level; which car was picked does not matter.
  void CarClick(int lvlIndex);
  void BackClick();
  void WatchVideo();
};
