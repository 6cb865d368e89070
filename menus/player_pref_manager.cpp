// Settings wrapper over the store and the garage coin total.
#include "menus/player_pref_manager.hpp"

#include <algorithm>

#include "menus/coin_arithmetic.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/int_array_codec.hpp"
#include "platform/storage/store.hpp"

void PlayerPrefManager::setIntVal(std::string_view key, int val) {
  pf::store::set_int(key, val);
}

int PlayerPrefManager::getIntVal(std::string_view key, int defaultVal) {
  return pf::store::get_int(key, defaultVal);
}

bool PlayerPrefManager::hasKey(std::string_view key) {
  return pf::store::has_key(key);
}

void PlayerPrefManager::setStrVal(std::string_view key, std::string_view val) {
  pf::store::set_string(key, val);
}

std::string PlayerPrefManager::getStrVal(std::string_view key, std::string_view defaultVal) {
  return pf::store::get_string(key, defaultVal);
}

void PlayerPrefManager::setIntArrayVal(std::string_view key, std::span<const int> values) {
  pf::store::set_string(key, pf::encode_ints(values));
}

std::vector<int> PlayerPrefManager::getIntArrayVal(std::string_view key, int defVal, int defSize) {
  if (pf::store::has_key(key)) {
    const std::string text = pf::store::get_string(key, "");
    std::vector<int> values = pf::decode_ints(text);
    // An unreadable value reads as empty (callers fill it up with their default) but stays
    // stored, so that whoever looks at the save can still see what was there.
    if (values.empty() && text != pf::encode_ints({}))
      pf::log::warn("stored flags under \"" + std::string(key) +
                    "\" cannot be read; they count as the defaults");
    return values;
  }
  return std::vector<int>(static_cast<std::size_t>(std::max(defSize, 0)), defVal);
}

void PlayerPrefManager::init() {
  pf::store::change([] {
    if (!pf::store::has_int(totalCoinsHave)) pf::store::set_int(totalCoinsHave, 0);
  });
}

int PlayerPrefManager::GET_COINS() {
  init();
  return pf::store::get_int(totalCoinsHave, 0);
}

void PlayerPrefManager::SET_COINS(int coins) {
  pf::store::set_int(totalCoinsHave, coins);
}

// The coin operations read and write inside one store change, so that another instance on the
// same data folder cannot lose an update in between.
void PlayerPrefManager::ADDCOINS(int coins) {
  pf::store::change([&] { SET_COINS(wrapping_add(GET_COINS(), coins)); });
  if (CoinsStatus* label = CoinsStatus::mee.get()) label->updateCoins();
}

bool PlayerPrefManager::CHECK_AND_DEDUCTCOINS(int coins) {
  bool paid = false;
  pf::store::change([&] {
    const int total = GET_COINS();
    if (total < coins) return;
    SET_COINS(wrapping_sub(total, coins));
    paid = true;
  });
  return paid;
}

void CoinsStatus::updateCoins() {
  if (txt) txt->text = std::to_string(PlayerPrefManager::GET_COINS());
}
