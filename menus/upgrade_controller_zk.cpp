// The garage catalogue: stepping, choosing, spec bars, prices and purchases with the garage coins.
#include "menus/upgrade_controller_zk.hpp"

#include <algorithm>

#include "menus/bike_upgrade_menu.hpp"
#include "menus/player_pref_manager.hpp"
#include "platform/core/log.hpp"
#include "ride/bike_upgrade.hpp"
#include "ride/sound_manager.hpp"

namespace {

// An entry of a table by index, or `missing` outside it.
template <class T>
T at_or(const std::vector<T>& list, int i, T missing) {
  // The range is tested while the index is still signed, so -1 gives the fallback instead of
  // turning into a huge unsigned index.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : missing;
}

}  // namespace

// The strings exposed here are the ones given to call_later in on_start and buy2ndBike, so a
// rename has to change both places.
UpgradeController_ZK::UpgradeController_ZK() {
  expose("SetScrolValToStart", &UpgradeController_ZK::SetScrolValToStart);
  expose("openSharepop", &UpgradeController_ZK::openSharepop);
}

void UpgradeController_ZK::on_create() {
  AddPricesInfo();
}

void UpgradeController_ZK::on_start() {
  mee = this;
  call_later("SetScrolValToStart", 0.5f);
  getLocksStatus();
  CheckPNBtnsStatus();
}

void UpgradeController_ZK::on_enable() {
  // Enabling makes stepping possible again, whatever value an earlier step left in the flag.
  isReady = true;
}

void UpgradeController_ZK::AddPricesInfo() {
  // One record per category, whatever the scene supplied.
  priceDetailsList.resize(selections.size());
  // The order must match the names in selections, and there must be a table for each name, because
  // the loop indexes this array by selection number. The prices are copied, so a later change to
  // price1 does not reach PriceOf until this runs again.
  const std::vector<int>* tables[] = {&price1, &price2, &price3, &price4, &price5};
  for (std::size_t i = 0; i < selections.size(); ++i) priceDetailsList[i].price = *tables[i];
}

void UpgradeController_ZK::SetScrolValToStart() {
  if (scroll) scroll->set_value(0);
}

std::string UpgradeController_ZK::CategoryKey(int index) {
  // Same order as selections, since the category index picks the key. The table holds addresses,
  // so each call reads the string itself.
  static const std::string* const keys[] = {
      &PlayerPrefManager::bikesUnlocked, &PlayerPrefManager::shirtsUnlocked,
      &PlayerPrefManager::helmetsUnlocked, &PlayerPrefManager::pantsUnlocked,
      &PlayerPrefManager::totalPacksUnlocked};
  return index >= 0 && index < static_cast<int>(std::size(keys)) ? *keys[index] : std::string();
}

std::string UpgradeController_ZK::getCurrentCategoryKey() const {
  return CategoryKey(currentCategoryIndex);
}

void UpgradeController_ZK::getLocksStatus() {
  // Each category keeps its own flags, so an unlock in one does not free that number in the
  // others. A stored array of another length is cut or filled up with locks.
  itemsLocksStatus = PlayerPrefManager::getIntArrayVal(getCurrentCategoryKey(), 1, k_items);
  itemsLocksStatus.resize(k_items, 1);
}

void UpgradeController_ZK::SelectCategory(const std::string& name) {
  currentSelection = name;
  const auto it = std::find(selections.begin(), selections.end(), name);
  // An unknown name leaves the index, and with it the store key and prices, on the previous
  // category, while currentSelection already holds the new name.
  if (it != selections.end()) currentCategoryIndex = static_cast<int>(it - selections.begin());
  if (bikeDetails) bikeDetails->set_active(name == "Bike" || name == "Pack");
  if (scroll) scroll->set_value(0);
  // Has to follow the index change, because the store key is derived from it; Unlock later writes
  // these flags back under the key of the selected category.
  getLocksStatus();
  // The price and buy button follow the category: the displayed number's lock and price differ
  // from one category to the next.
  checkLokStatsAndShowPrices(currentItemSelectedIndex);
}

void UpgradeController_ZK::CheckPNBtnsStatus() {
  currentItem = std::clamp(currentItem, 1, k_items);
  // Step adds to currentItem without a range test, so hiding next at 15 and previous at 1 is what
  // keeps the arrows within the catalogue.
  if (nxtBtn) nxtBtn->set_active(currentItem <= k_items - 1);
  if (PrevBtn) PrevBtn->set_active(currentItem > 1);
}

void UpgradeController_ZK::NextItem() {
  start_routine(Step(1));
}

void UpgradeController_ZK::PrevItem() {
  start_routine(Step(-1));
}

pf::Routine UpgradeController_ZK::Step(int by) {
  if (!isReady) co_return;
  currentItem += by;
  // Cleared before the first wait, so a second press during the step returns at the top without
  // moving the number.
  isReady = false;
  if (by > 0) pf::log::info("garage: next item " + std::to_string(currentItem));
  if (SoundManager* sound = SoundManager::obj.get()) sound->PlaySource1Clip(1, 0);
  co_await pf::wait_seconds(0.2f);
  // The choice is made after the wait, so it applies to the category selected by then. From item
  // 3, next sets currentItem to 4 at once, but item 4 is chosen 0.2 s later.
  chooseItem(currentItem);
  CheckPNBtnsStatus();
  co_await pf::wait_seconds(0.21f);
  isReady = true;
}

void UpgradeController_ZK::chooseItem(int numb) {
  currentItemSelectedIndex = numb;
  if (BikeUpgrade_Menu* show = bikeUpgradeRef.get()) {
    switch (currentCategoryIndex) {
      case 0:
        show->current_bikeMenu = numb;
        UpdateSpecs(numb, 1);
        break;
      case 1:
        show->current_jacketMenu = numb;
        break;
      case 2:
        show->current_helmetMenu = numb;
        break;
      case 3:
        show->current_pantMenu = numb;
        break;
      case 4:
        // A pack puts the same number on all four parts: pack 3 shows bike 3, jacket 3, helmet 3
        // and pants 3.
        show->current_bikeMenu = show->current_jacketMenu = numb;
        show->current_helmetMenu = show->current_pantMenu = numb;
        UpdateSpecs(numb, 1);
        break;
      default:
        break;
    }
    // The showroom is updated for locked items too, so they can be seen before buying.
    show->UpdateBike();
  }
  checkLokStatsAndShowPrices(numb);
}

void UpgradeController_ZK::UpdateSpecs(int numm, int type) {
  // Levels are indexed by the item number itself, names by number minus one. With the default
  // tables, item 4 has levels 2, 0 and 3 and the name "Trailblazer II". A missing level becomes
  // -1, which yields an empty sprite.
  const std::vector<int>* tables[] = {&values, &values2, &values3};
  for (std::size_t i = 0; i < specsArray.size() && i < std::size(tables); ++i) {
    if (!specsArray[i]) continue;
    specsArray[i]->sprite = at_or(specsSkins, at_or(*tables[i], numm, -1), pf::Ref<pf::Sprite>{});
  }
  if (_NameTxt) _NameTxt->text = at_or(type == 1 ? names1 : names2, numm - 1, std::string());
}

bool UpgradeController_ZK::Locked(int index) const {
  // Item 1 is free whatever its stored flag says. Item 16 reads entry 15, past the 15 flags, and
  // so gets the fallback 0, free.
  return index != 1 && at_or(itemsLocksStatus, index - 1, 0) == 1;
}

int UpgradeController_ZK::PriceOf(int index) const {
  if (currentCategoryIndex < 0 || currentCategoryIndex >= static_cast<int>(priceDetailsList.size()))
    return 0;
  // For helmets, category 2, item 4 reads entry 3 of price3, which is 250 by default.
  return at_or(priceDetailsList[static_cast<std::size_t>(currentCategoryIndex)].price, index - 1,
               0);
}

void UpgradeController_ZK::checkLokStatsAndShowPrices(int index) {
  const bool locked = Locked(index);
  if (playButton) {
    if (auto* face = playButton->get<pf::UiImage>())
      face->sprite = at_or(plyButtonsSkins, locked ? 1 : 0, pf::Ref<pf::Sprite>{});
    playButton->set_active(locked);
  }
  if (coinImg) coinImg->set_active(locked);
  const std::string price = std::to_string(PriceOf(index));
  if (itemPriceTxt) itemPriceTxt->text = locked ? price : "";
  if (itemPriceTxt2) itemPriceTxt2->text = locked ? price : "PLAY";
  // Only a free item is handed on; looking at a locked one leaves the last free choice in
  // BikeUpgrade.
  if (!locked) UpdateOrgBikeVals();
}

void UpgradeController_ZK::UpdateOrgBikeVals() {
  const BikeUpgrade_Menu* show = bikeUpgradeRef.get();
  if (!show) return;
  switch (currentCategoryIndex) {
    case 0:
      BikeUpgrade::current_bike = show->current_bikeMenu;
      break;
    case 1:
      BikeUpgrade::current_jacket = show->current_jacketMenu;
      break;
    case 2:
      BikeUpgrade::current_helmet = show->current_helmetMenu;
      break;
    case 3:
      BikeUpgrade::current_pant = show->current_pantMenu;
      break;
    case 4:
      BikeUpgrade::current_bike = show->current_bikeMenu;
      BikeUpgrade::current_jacket = show->current_jacketMenu;
      BikeUpgrade::current_helmet = show->current_helmetMenu;
      BikeUpgrade::current_pant = show->current_pantMenu;
      break;
    default:
      // Returning here leaves OutfitFromGarage untouched when no number was handed over.
      return;
  }
  BikeUpgrade::OutfitFromGarage = true;
}

void UpgradeController_ZK::Unlock(int index) {
  if (index < 1 || index > static_cast<int>(itemsLocksStatus.size())) return;
  itemsLocksStatus[static_cast<std::size_t>(index - 1)] = 0;
  // The whole flag array is written, not just the changed entry.
  PlayerPrefManager::setIntArrayVal(getCurrentCategoryKey(), itemsLocksStatus);
}

bool UpgradeController_ZK::isItemLocked() {
  // Uses the item last chosen, not currentItem, which is already one ahead during the first 0.2 s
  // of a step.
  return Buy(currentItemSelectedIndex);
}

bool UpgradeController_ZK::Buy(int i) {
  // The flag is tested before the coins are taken, so a second press on a bought item (or a
  // second confirmation) costs nothing.
  if (i < 2 || !Locked(i)) return false;
  const int price = PriceOf(i);
  const std::string item = currentSelection + " " + std::to_string(i);
  if (PlayerPrefManager::CHECK_AND_DEDUCTCOINS(price)) {
    Unlock(i);
    // Runs after Unlock because it reads the flag just cleared; it then hides the price and hands
    // the item over.
    checkLokStatsAndShowPrices(i);
    pf::log::event("garage: bought " + item + " for " + std::to_string(price) + " coins");
  } else {
    pf::log::event("garage: not enough coins for " + item + " (" + std::to_string(price) + ")");
  }
  if (CoinsStatus* label = CoinsStatus::mee.get()) label->updateCoins();
  // True means the item was locked when asked, so it is also returned when the coins did not
  // suffice.
  return true;
}

void UpgradeController_ZK::showBuyAlert() {
  if (BuyAlert) BuyAlert->set_active(true);
}

void UpgradeController_ZK::BuyItemNo() {
  if (BuyAlert) BuyAlert->set_active(false);
}

void UpgradeController_ZK::BuyItemYes() {
  if (BuyAlert) BuyAlert->set_active(false);
  isItemLocked();
}

void UpgradeController_ZK::buy2ndBike() {
  if (BuyAlert) BuyAlert->set_active(false);
  Buy(2);
  // Buy refreshes the display only after a successful purchase, so this call shows item 2 in the
  // other cases as well.
  checkLokStatsAndShowPrices(2);
  call_later("openSharepop", 1);
}

void UpgradeController_ZK::openSharepop() {
  if (coinshare_pop) coinshare_pop->set_active(true);
}

void UpgradeController_ZK::CloseSharepop() {
  if (coinshare_pop) coinshare_pop->set_active(false);
}
