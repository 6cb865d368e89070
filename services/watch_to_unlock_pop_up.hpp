// The watch-to-unlock pop-up: offers one bike of the bike page that is still locked for a
// rewarded video, and shows it unlocked afterwards. Upgrade ids are bike numbers of the bike
// page (0-based).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class WatchToUnlockPopUp : public pf::Copyable<WatchToUnlockPopUp> {
 public:
  inline static pf::Ref<WatchToUnlockPopUp> instance;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::SceneObject> NoThanksBtn;
  pf::Ref<pf::SceneObject> WatchTounlockPop;          // the offer view
  pf::Ref<pf::SceneObject> CongratulationsPop;        // the success view
  bool IsShowUnlockedPop = false;                     // the next Open shows the success view
  std::vector<pf::Ref<pf::SceneObject>> AllUpgrades;  // one display per offered upgrade
  int SelectedUpgradeIndex = 0;                       // position in the two arrays
  std::vector<int> UnlockUpgradeIndexs;               // the upgrade id of each position

  WatchToUnlockPopUp() { expose("FadeIn", &WatchToUnlockPopUp::FadeIn); }
  void on_create() override;

  void Open();
  void WatchToUnlockBtnClick();
  void ContinueBtnClick() { Close(); }
  void Close();

  // "Sportbike_" and the id.
  static std::string UnlockKey(int id);
  // Whether the upgrade is still to be had: neither unlocked here nor owned on the bike page.
  static bool IsLocked(int id);
  bool IsAllUpgradesUnLocked() const;
  // The position of the first locked upgrade from the stored "CurrentUpgradeIndex" on, which it
  // stores; call it only while one is locked.
  int GetLockedUpgradeIndex() const;
  void ShowUpgrade();
  void FadeIn();

 private:
  // The No-thanks label's alpha, over time_s game seconds.
  void fade_label(float alpha, float time_s);
};
