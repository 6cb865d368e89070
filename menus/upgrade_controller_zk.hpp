// The garage: five categories of 15 items each, stepped through with the arrows, shown on the
// showroom bike with spec bars and a name, and bought with the garage's own coin total.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"

class BikeUpgrade_Menu;

class UpgradeController_ZK : public pf::Copyable<UpgradeController_ZK> {
 public:
  // One category's prices in coins; entry k is item k + 1's.
  struct PricesDetals {
    std::vector<int> price;
  };
  // Button faces per category (kept for the scene; nothing reads them).
  struct TypeSkins {
    std::vector<pf::Ref<pf::Sprite>> skins;
  };

  static constexpr int k_items = 15;
  inline static const std::array<std::string, 5> selections = {"Bike", "Jersey", "Helmet", "Pants",
                                                               "Pack"};

  // The lock flags of the selected category, by item - 1: 1 locked, 0 free (item 1 is always
  // free). Loaded from that category's own key at each start and category selection.
  inline static std::vector<int> itemsLocksStatus;
  inline static pf::Ref<UpgradeController_ZK> mee;  // the garage, set at its first frame

  std::string currentSelection = "Pack";
  int currentCategoryIndex = 4;
  int currentItem = 1;               // the item on display, 1 to 15
  int currentItemSelectedIndex = 1;  // the item last chosen
  pf::Fresh<bool> isReady = true;    // false while a step runs

  // Prices by category, copied at creation into priceDetailsList (one record per category).
  std::vector<int> price1{0,      5000,    10000,   20000,   30000,   50000,   75000,  100000,
                          125000, 1500000, 1750000, 2000000, 2250000, 2500000, 3000000};
  std::vector<int> price2{0,    200,  400,  600,  700,  800,  900, 900,
                          1000, 1000, 1000, 1000, 1000, 1000, 1000};
  std::vector<int> price3{0, 100, 200, 250, 300, 300, 350, 400, 600, 650, 650, 650, 650, 650, 650};
  std::vector<int> price4{0, 100, 200, 300, 400, 500, 550, 650, 700, 800, 800, 800, 800, 800, 800};
  std::vector<int> price5 = price1;
  std::vector<PricesDetals> priceDetailsList;

  std::vector<std::string> names1{
      "Stingray VZR", "Hopper 500 XT",  "LT Bumbleray",   "Trailblazer II",   "Thunderstorm",
      "Hazelslash",   "Blazebird",      "Tornado",        "Lightning Bolter", "Blizz Ride",
      "Glamour 225",  "CB Hornet 360R", "Super Splendor", "Gixxer 115",       "FZ SQ V2.2"};
  std::vector<std::string> names2{"SpeedRay Pack", "Crimson Pack", "Fire Pack",      "Dynamo Pack",
                                  "Alpha Pack",    "Riders Pack",  "Millennia Pack", "Esteem Pack",
                                  "Trophy Pack",   "Ultimate Pack"};
  // Spec bar levels by item number (entry 0 unused): sprite indexes into specsSkins.
  std::vector<int> values{0, 1, 2, 3, 2, 3, 2, 3, 4, 3, 4, 4, 3, 4, 3, 4};
  std::vector<int> values2{2, 0, 1, 1, 0, 1, 3, 1, 3, 2, 2, 1, 4, 2, 2, 4};
  std::vector<int> values3{1, 2, 2, 0, 3, 2, 4, 3, 2, 4, 3, 2, 3, 3, 4, 4};

  // ---- Set in the scene.
  std::vector<pf::Ref<pf::UiImage>> specsArray;      // the three spec bars
  std::vector<pf::Ref<pf::Sprite>> specsSkins;       // bar faces by level
  pf::Ref<BikeUpgrade_Menu> bikeUpgradeRef;          // the showroom bike
  pf::Ref<pf::SceneObject> playButton;               // the buy button, shown while locked
  std::vector<pf::Ref<pf::Sprite>> plyButtonsSkins;  // 0 free, 1 locked
  pf::Ref<pf::UiText> itemPriceTxt, itemPriceTxt2, _NameTxt;
  pf::Ref<pf::SceneObject> coinImg, bikeDetails, BuyAlert, coinshare_pop;
  pf::Ref<pf::UiScrollBar> scroll;
  pf::Ref<pf::SceneObject> nxtBtn, PrevBtn;
  std::vector<TypeSkins> buttonSkins;

  UpgradeController_ZK();

  void on_create() override;
  void on_start() override;
  void on_enable() override;

  void AddPricesInfo();
  void SetScrolValToStart();
  void getLocksStatus();
  // Selects a category by name (unknown names keep the index) and shows the displayed item's
  // lock and price in it.
  void SelectCategory(const std::string& name);
  void CheckPNBtnsStatus();
  // One item on or back; refused while a step runs (0.41 s of game time).
  void NextItem();
  void PrevItem();
  void chooseItem(int numb);
  void UpdateSpecs(int numm, int type);
  void checkLokStatsAndShowPrices(int index);
  // Hands the showroom's numbers for the selected category to the level's bike spawner.
  void UpdateOrgBikeVals();
  // Buys the chosen item with garage coins: true when it was locked (bought or not).
  bool isItemLocked();
  void showBuyAlert();
  void BuyItemNo();
  // The confirmation's yes: buys the chosen item with garage coins, once.
  void BuyItemYes();
  // Buys item 2 with garage coins, then offers the share pop-up after 1 s.
  void buy2ndBike();
  void openSharepop();
  void CloseSharepop();
  // The store key of the selected category's lock flags; empty for an index outside the table.
  std::string getCurrentCategoryKey() const;
  static std::string CategoryKey(int index);
  // The price in coins of item `index` (1-based) in the selected category; 0 outside the table.
  int PriceOf(int index) const;
  // Frees item `index` (1-based) of the selected category and stores its flags.
  void Unlock(int index);

  void updateTypeButtonSkins() {}
  void resetTypeBtnsState() {}
  void ShareandgetCoins() {}

 private:
  pf::Routine Step(int by);
  // Buys item `i` (1-based) of the selected category with garage coins: false when it is free.
  bool Buy(int i);
  // The selected category's lock flag of item `index` (1-based); item 1 and numbers outside the
  // flags count as free.
  bool Locked(int index) const;
};
