// The sample bike page.
#include "services/upgrade_sample.hpp"

#include "services/sample_coins.hpp"

// Forwards the sample bike page's start, coin changes and button clicks to the shared sample
// helpers, handing over its CoinsTxt label where the coin total is involved.
void UpgradeSample::on_start() {
  services::sample::enter_page(PageType::Upgrade, CoinsTxt.get());
}

void UpgradeSample::AddCoins(int value) {
  services::sample::add_coins_after_video(value, CoinsTxt.get());
}

void UpgradeSample::CarClick(int /*lvlIndex*/) {
  services::sample::load("InGameSample");
}

void UpgradeSample::BackClick() {
  services::sample::load("LevelSelectionSample");
}

void UpgradeSample::WatchVideo() {
  services::sample::watch_coins_video();
}
