// The sample level selection.
#include "services/level_selection_sample.hpp"

#include "services/in_game_sample.hpp"
#include "services/sample_coins.hpp"

// Enters the page and forwards its buttons to the shared sample helpers, and a level tap stores
// its number before changing scene.
void LevelSelectionSample::on_start() {
  services::sample::enter_page(PageType::LvlSelection, CoinsTxt.get());
}

void LevelSelectionSample::AddCoins(int value) {
  services::sample::add_coins_after_video(value, CoinsTxt.get());
}

void LevelSelectionSample::LevelClick(int LvlIndex) {
  // Set before the load: the static outlives this page, so the number is still there afterwards.
  InGameSample::CurrentLvl = LvlIndex;
  services::sample::load("UpgradeSample");
}

void LevelSelectionSample::BackClick() {
  services::sample::load("MenuSample");
}

void LevelSelectionSample::WatchVideo() {
  services::sample::watch_coins_video();
}
