// Progress store operations: each reads the store, changes one value and writes it back.
#include "menus/upgradepage.hpp"

#include <algorithm>

#include "menus/coin_arithmetic.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/store.hpp"

void Upgradepage::Initializedata() {
  if (!pf::store::has_key(Bikesunlocked))
    pf::store::set_string(Bikesunlocked, Defaultbikesunlocked);
  if (!pf::store::has_key(Totalcash)) pf::store::set_int(Totalcash, 0);
  if (!pf::store::has_key(Totallevelsunlocked)) pf::store::set_int(Totallevelsunlocked, 1);
}

int Upgradepage::CheckCash() {
  return pf::store::get_int(Totalcash, 0);
}

void Upgradepage::Addcash(int Cashvalue) {
  pf::store::set_int(Totalcash, wrapping_add(CheckCash(), Cashvalue));
}

void Upgradepage::Deductcash(int Cashvalue) {
  pf::store::set_int(Totalcash, wrapping_sub(CheckCash(), Cashvalue));
}

void Upgradepage::Unlockbikenow(int indexvalue) {
  std::string owned = pf::store::get_string(Bikesunlocked, "");
  if (indexvalue < 0 || static_cast<std::size_t>(indexvalue) >= owned.size()) {
    pf::log::warn("Unlockbikenow: bike index " + std::to_string(indexvalue) +
                  " is outside the owned-bikes string of " + std::to_string(owned.size()) +
                  " characters; nothing stored");
    return;
  }
  owned[static_cast<std::size_t>(indexvalue)] = '1';
  pf::store::set_string(Bikesunlocked, owned);
}

void Upgradepage::UnlockNextLevel(int playedLevel) {
  const int unlocked = pf::store::get_int(Totallevelsunlocked, 0);
  if (playedLevel < unlocked) return;  // replaying an older level unlocks nothing
  // Clamping before the +1 gives the same 1..TotalLevels range without overflowing on a
  // damaged stored count.
  pf::store::set_int(Totallevelsunlocked, std::clamp(unlocked, 0, TotalLevels - 1) + 1);
}

void Upgradepage::on_create() {
  Obj = this;
}
