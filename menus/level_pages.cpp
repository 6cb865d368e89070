// The level result pages: what their buttons load, the progress their videos reward, and the
// skip panel's entry animations.
#include "menus/level_pages.hpp"

#include <algorithm>
#include <string>

#include "menus/missionselectionpage.hpp"
#include "menus/tween_effects.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/storage/store.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_layout.hpp"
#include "ride/game_controller.hpp"
#include "services/ad_manager.hpp"

namespace {

int stored_unlocked_levels() {
  return Upgradepage::StoredLevelsunlocked(0);
}

// Switches the loading screen on and loads `scene` with it.
void load_with(LoadingPage& screen, const std::string& scene) {
  LoadingPage::Levelname = scene;
  screen.object().set_active(true);
  screen.Gotolevel();
}

}  // namespace

// ---- LevelComplte_Zorvak

LevelComplte_Zorvak::LevelComplte_Zorvak() {
  expose("Open", &LevelComplte_Zorvak::Open);
  expose("Anim2", &LevelComplte_Zorvak::Anim2);
  expose("LoadMenu", &LevelComplte_Zorvak::LoadMenu);
}

void LevelComplte_Zorvak::on_enable() {
  call_later("Anim2", 0.2f);
  if (!Upgradepage::UnlockNextLevel(Missionselectionpage::Levelselectedbyuser) &&
      AdManager::instance)
    AdManager::instance->ShowToast(AdManager::k_not_saved_toast);
}

int LevelComplte_Zorvak::FirstBikeNotOwned() {
  std::string owned = pf::store::get_string(Upgradepage::Bikesunlocked, "");
  owned.resize(
      std::min(owned.size(), static_cast<std::size_t>(std::max(0, Upgradepage::OfferedBikes))));
  const std::size_t first = owned.find_first_not_of('1');
  return first == std::string::npos ? 0 : static_cast<int>(first);
}

void LevelComplte_Zorvak::Open() {
  ++opened;
  object().set_active(true);
  pf::log::event(k_event);
  if (WatchToUnlockBtn) WatchToUnlockBtn->interactable = FirstBikeNotOwned() != 0;
  if (StarsText) StarsText->text = "STARS: " + std::to_string(GameController::starsCollected);
  if (AdManager::instance)
    AdManager::instance->RunActions(PageType::LC, Missionselectionpage::Levelselectedbyuser,
                                    Upgradepage::CheckCash());
}

void LevelComplte_Zorvak::Close() {
  object().set_active(false);
  pf::time::set_scale(1);
}

void LevelComplte_Zorvak::Replay() {
  Close();
  if (Loadingset) load_with(*Loadingset, pf::scene::active().name);
}

void LevelComplte_Zorvak::NextLevel() {
  GameController::starsCollected = 0;
  // A damaged stored count must still name a level that exists.
  Missionselectionpage::Levelselectedbyuser =
      std::clamp(stored_unlocked_levels(), 1, Upgradepage::TotalLevels);
  if (Loadingset)
    load_with(*Loadingset,
              Missionselectionpage::GetThemeNumber(Missionselectionpage::Levelselectedbyuser));
}

void LevelComplte_Zorvak::GoHome() {
  if (Loadingset) load_with(*Loadingset, "Menu");
  GameController::totalFails = 0;
  if (GameController::Instance) GameController::Instance->ShowLoading();
}

void LevelComplte_Zorvak::WatchToUnlockNow() {
  if (!AdManager::instance) return;
  // The answer may come after the page is gone (the video outlives a scene load): the reward
  // is the player's all the same; only the way to the menu needs the page.
  pf::Ref<LevelComplte_Zorvak> self(this);
  AdManager::instance->ShowRewardVideoWithCallback(
      [self](bool watched) { BikeReward(watched, self.get()); });
}

void LevelComplte_Zorvak::BikeReward(bool watched, LevelComplte_Zorvak* page) {
  if (!watched) return;
  const int bike = FirstBikeNotOwned();
  if (bike == 0) return;  // every bike owned, or the string is damaged at bike 0
  Upgradepage::Unlockbikenow(bike);
  if (AdManager::instance) AdManager::instance->ShowToast("Unlocked New Bike");
  if (page) page->call_later("LoadMenu", 1);
}

void LevelComplte_Zorvak::LoadMenu() {
  if (!Loadingset) return;
  LoadingPage::ShowUpgrade = true;
  load_with(*Loadingset, "Menu");
}

// ---- LevelFail_Zorvak

LevelFail_Zorvak::LevelFail_Zorvak() {
  expose("Open", &LevelFail_Zorvak::Open);
  expose("LoadMenu", &LevelFail_Zorvak::LoadMenu);
}

void LevelFail_Zorvak::on_enable() {
  pf::time::set_scale(1);
}

void LevelFail_Zorvak::on_frame() {
  if (!IsSkipbuttonpressed) return;
  IsSkipbuttonpressed = false;
  if (_LCref) _LCref->NextLevel();
}

void LevelFail_Zorvak::Open() {
  ++opened;
  object().set_active(true);
  pf::log::event(k_event);
  if (AdManager::instance)
    AdManager::instance->RunActions(PageType::LF, Missionselectionpage::Levelselectedbyuser, 0);
}

void LevelFail_Zorvak::Close() {
  object().set_active(false);
  pf::time::set_scale(1);
}

void LevelFail_Zorvak::Replay() {
  Close();
  if (Loadingset) load_with(*Loadingset, pf::scene::active().name);
}

void LevelFail_Zorvak::GoHome() {
  GameController::totalFails = 0;
  if (Loadingset) load_with(*Loadingset, "Menu");
}

void LevelFail_Zorvak::WatchToSkipLevel() {
  if (!AdManager::instance) return;
  pf::Ref<LevelFail_Zorvak> self(this);
  AdManager::instance->ShowRewardVideoWithCallback(
      [self](bool watched) { SkipReward(watched, self.get()); });
}

void LevelFail_Zorvak::SkipReward(bool watched, LevelFail_Zorvak* page) {
  if (!watched) return;
  const int level = Missionselectionpage::Levelselectedbyuser;
  const int before = stored_unlocked_levels();
  if (level < before) return;  // an older level: skipping it would unlock nothing
  Upgradepage::UnlockNextLevel(level);
  // On the last level there is nothing left to unlock: no toast claims otherwise, and the
  // player still leaves the failed level for the level selection they asked to skip to.
  if (stored_unlocked_levels() > before && AdManager::instance)
    AdManager::instance->ShowToast("New Level Unlocked Successfully");
  if (page) page->call_later("LoadMenu", 1);
}

void LevelFail_Zorvak::LoadMenu() {
  if (!Loadingset) return;
  LoadingPage::ShowUpgrade = false;
  load_with(*Loadingset, "Menu");
}

// ---- SkipLevel_ZK

void SkipLevel_ZK::on_enable() {
  pf::time::set_scale(1);
  SlideAndGrowIn(objectsType1, objectsType2, val);
}

void SkipLevel_ZK::Open() {
  object().set_active(true);
}

void SkipLevel_ZK::Close() {
  object().set_active(false);
  if (_levelFailRef) _levelFailRef->set_active(true);
  pf::time::set_scale(1);
}

void SkipLevel_ZK::SkipSuccess() {
  Close();
  if (levelCompRef) levelCompRef->NextLevel();
}

void SkipLevel_ZK::GoHome() {
  loading::LoadTheLevel("Menu");
}
