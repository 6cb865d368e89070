// The bike page's progress side: coin total, owned bikes and unlocked levels, kept in the
// store with no cache so every scene sees the same values.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class Upgradepage : public pf::Copyable<Upgradepage> {
 public:
  // ---- Store keys.
  inline static const std::string Totalcash = "TotalcashavailableNew";
  inline static const std::string Bikesunlocked = "BikesunlockedNew";
  inline static const std::string Totallevelsunlocked = "TotallevelsunlockedNew";

  // A fresh install owns bike 0 only: one character per bike slot, '1' owned.
  inline static const std::string Defaultbikesunlocked = "1" + std::string(22, '0');

  // ---- Run-only state (survives scene loads, not restarts).
  inline static const int TotalLevels = 20;  // upper bound of the unlocked count
  inline static int Bikeindexvalue = 0;      // the bike chosen on the page, 0-based
  inline static pf::Ref<Upgradepage> Obj;    // the bike page of the loaded menu scene
  inline static bool IsMute = false;         // the page's own sound switch

  // Writes each missing default (bikes, coins, levels); existing values are kept.
  static void Initializedata();
  // The stored coin total in coins; 0 before anything was stored.
  static int CheckCash();
  // Adds Cashvalue coins to the total, whatever its sign.
  static void Addcash(int Cashvalue);
  // Takes Cashvalue coins off the total; callers check the balance first, there is no floor.
  static void Deductcash(int Cashvalue);
  // Marks bike `indexvalue` (0-based) as owned; an index outside the stored string is refused.
  static void Unlockbikenow(int indexvalue);
  // After level `playedLevel` (1-based) was completed or skipped: raises the unlocked count by
  // one when that level was the newest, never past TotalLevels.
  static void UnlockNextLevel(int playedLevel);

  void on_create() override;
};
