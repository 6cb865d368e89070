// The sample level selection (scene "LevelSelectionSample"): a level button leads on to the
// sample bike page.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_graphics.hpp"

class LevelSelectionSample : public pf::Copyable<LevelSelectionSample> {
 public:
  inline static pf::Ref<LevelSelectionSample> instance;

  pf::Ref<pf::UiText> CoinsTxt;

  void on_create() override { instance = this; }
  void on_start() override;

  // Adds value to the sample's "MyCoins".
  void AddCoins(int value);
  // Remembers the level (1-based) for the sample level and loads the sample bike page.
  void LevelClick(int LvlIndex);
  void BackClick();
  void WatchVideo();
};
