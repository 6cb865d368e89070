// Typed access to the store under the game's setting keys, the garage's coin total, the trial
// mode's key table and the garage coin label hook.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_graphics.hpp"

class PlayerPrefManager {
 public:
  // ---- Setting keys of the current game.
  inline static const std::string levelsUnlocked = "levelsUnlocked_ZK";
  inline static const std::string levels_Xj_Unlocked = "levelsUnlocked_XJ";
  inline static const std::string levels_Qz_Unlocked = "levelsUnlocked_QZ";
  inline static const std::string bikesUnlocked = "bikesUnlocked_ZK";  // garage lock flags
  inline static const std::string shirtsUnlocked = "shirtsUnlocked_ZK";
  inline static const std::string pantsUnlocked = "pantsUnlocked_ZK";
  inline static const std::string helmetsUnlocked = "helmetsUnlocked_ZK";
  inline static const std::string totalPacksUnlocked = "totalPacksUnlocked_ZK";
  inline static const std::string totalCoinsHave = "totalCoins_ZK";  // garage coin total
  inline static const std::string musicKEY = "musicKey_ZK";
  inline static const std::string soundsKey = "soundsKey_ZK";
  inline static const std::string authenticationAsked = "authenticationAsked";
  inline static const std::string rated = "rated_ZK";
  inline static const std::string liked = "liked_ZK";
  inline static const std::string shared = "shared_ZK";
  inline static const std::string levelCash = "levelCashWin_ZK";
  inline static const std::string bikesAlreadyUnlocked = "bikesAlreadyUnlocked_ZK";
  inline static const std::string dailyCTime = "dailyCTime_ZK";
  inline static const std::string dailyCoins = "RDailyCoins";
  inline static const std::string totalScore = "totalScore_ZK";
  inline static const std::string Last_UserName = "lastusername";
  inline static const std::string Editor_levelsplayed = "Editor_levelsplayed";
  inline static const std::string AllbikesDone = "AllbikesDone";

  // ---- Direct store access; getters return their default when the key is missing.
  static void setIntVal(std::string_view key, int val);
  static int getIntVal(std::string_view key, int defaultVal);
  static bool hasKey(std::string_view key);
  static void setStrVal(std::string_view key, std::string_view val);
  static std::string getStrVal(std::string_view key, std::string_view defaultVal);

  // Stores the array as one Base64 string.
  static void setIntArrayVal(std::string_view key, std::span<const int> values);
  // The stored array (any length; empty if the value is not an int array), or defSize copies
  // of defVal when the key is missing. The default is not written back.
  static std::vector<int> getIntArrayVal(std::string_view key, int defVal, int defSize);

  // ---- Garage coins (separate from the progress coin total).
  // Creates the garage coin total at 0 when it is missing.
  static void init();
  // The garage coin total in coins, created at 0 first if missing.
  static int GET_COINS();
  static void SET_COINS(int coins);
  // Adds coins to the garage total and refreshes the coin label if there is one.
  static void ADDCOINS(int coins);
  // Spends coins if the garage total covers them; false (nothing stored) when it does not.
  static bool CHECK_AND_DEDUCTCOINS(int coins);
};

// Key table of the older trial mode; only Earnedcash is in use.
class gameEnum {
 public:
  inline static const std::string Score = "Score";
  inline static const std::string LevelsUnlocked = "LevelsUnlocked";
  inline static const std::string Bikesunlocked = "100000000asdf";
  inline static const std::string Jerseyunlocked = "100000000aaaa";
  inline static const std::string Helmetsunlocked = "100000000asasas";
  inline static const std::string Packsunlocked = "100000000asasdasd";
  inline static const std::string Trouserunlocked = "100000000asdasdfasdfa";
  inline static const std::string Earnedcash = "Cash";  // the trial mode's coin total
  inline static const std::string Booster = "Booster";
  inline static const std::string Pro = "Pro";
  inline static const std::string Super = "Super";
  inline static const std::string Mega = "Mega";
  inline static const std::string Likeus = "Likeus";
  inline static const std::string Download = "Download";
  inline static const std::string Share = "Share";
};

// The garage coin label: the garage coin API notifies its one instance, which shows the total.
class CoinsStatus : public pf::Copyable<CoinsStatus> {
 public:
  inline static pf::Ref<CoinsStatus> mee;  // the live label, if any

  pf::Ref<pf::UiText> txt;  // the label, set in the scene

  void on_create() override { mee = this; }
  void on_enable() override {
    mee = this;
    updateCoins();
  }

  // Writes the garage coin total into txt.
  void updateCoins();
  void Disable() {}
};
