// The share-to-unlock pop-up of the garage.
#include "menus/one_time_share.hpp"

#include <algorithm>

#include "menus/player_pref_manager.hpp"
#include "menus/tween_effects.hpp"
#include "menus/upgrade_controller_zk.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

void oneTimeShare::on_enable() {
  pf::time::set_scale(1);
  SlideAndGrowIn(objectsType1, objectsType2, val);
}

void oneTimeShare::Open() {
  object().set_active(true);
}

void oneTimeShare::Close() {
  object().set_active(false);
  pf::time::set_scale(1);
}

void oneTimeShare::ShareAndUnlock() {
  using Garage = UpgradeController_ZK;
  // Each category keeps its flags under its own key; the reward frees the first nine numbers
  // of every one of them, keeping whatever else each had unlocked.
  for (int c = 0; c < static_cast<int>(Garage::selections.size()); ++c) {
    const std::string key = Garage::CategoryKey(c);
    std::vector<int> flags = PlayerPrefManager::getIntArrayVal(key, 1, Garage::k_items);
    flags.resize(Garage::k_items, 1);
    std::fill_n(flags.begin(), k_freed_items, 0);
    PlayerPrefManager::setIntArrayVal(key, flags);
  }
  if (Garage::itemsLocksStatus.size() >= k_freed_items)
    std::fill_n(Garage::itemsLocksStatus.begin(), k_freed_items, 0);
  if (Garage* garage = Garage::mee.get())
    garage->checkLokStatsAndShowPrices(garage->currentItemSelectedIndex);
  pf::log::event("garage: items 1 to 9 unlocked by sharing");
  Close();
}
