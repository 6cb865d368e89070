// Puts menus/'s statics back to a first run's values.
#include "menus/run_state.hpp"

#include "menus/bike_upgrade_menu.hpp"
#include "menus/capture.hpp"
#include "menus/loading.hpp"
#include "menus/menupage.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/mute_buttons.hpp"
#include "menus/outfit_loaders.hpp"
#include "menus/player_pref_manager.hpp"
#include "menus/settingspage.hpp"
#include "menus/showroom_controls.hpp"
#include "menus/small_components.hpp"
#include "menus/tween_effects.hpp"
#include "menus/ui_resolution_set.hpp"
#include "menus/upgrade_controller_zk.hpp"
#include "menus/upgradepage.hpp"

namespace menus {

// Gives the static state shared by the menu classes its first-run values, so a new run does not
// see page handles, flags or choices left by the last one. Handles are emptied, while the chosen
// level, scene name and bike offer get fixed starting values. It has to run before the menu scene
// is created: pages such as Settingspage publish themselves in Obj from on_create, and a later
// call would empty that handle again.
void reset_run_state() {
  LoadingPage::Levelname.clear();
  LoadingPage::ShowUpgrade = true;
  loading::Instance = {};
  loading::asyncObject = {};
  loading::levelname.clear();
  loading::Int_val = 0;
  loading::ImgOrgPos = {};
  Premenu::runWithOutStop = true;
  Menupage::Obj = {};
  Menupage::IsFromChallengespage = false;
  Menupage::IsFromDayNightmodepage = false;
  Menupage::IsMultiplayer = false;
  Missionselectionpage::Obj = {};
  MuteMusic::IsMute = false;
  MuteSounds::IsMute = false;
  Missionselectionpage::Levelselectedbyuser = 3;
  Missionselectionpage::Leveltoload = "IngameMain";
  CoinsStatus::mee = {};
  Settingspage::Obj = {};
  Settingspage::IsMute = false;
  Upgradepage::Bikeindexvalue = 0;
  Upgradepage::Obj = {};
  Upgradepage::IsMute = false;
  Upgradepage::OfferedBikes = 1;
  // 0 stands for "no fitting has run": adjustToScreen leaves its object alone until
  // UIResolutionSet::on_create publishes a ratio.
  UIResolutionSet::Multiplier = 0;
  UIResolutionSet::isDefaultResolution = false;
  UIcontrol::Levelselected = 0;
  tweenTexture::mee = {};
  UpgradeController_ZK::itemsLocksStatus.clear();
  UpgradeController_ZK::mee = {};
  BikeUpgrade_Menu::Instance = {};
  SliderControllerNew::Mee = {};
  biketexturechange::isbikeclicked = false;
  capture::Count = 0;
  capture::Photosarray = {};
  capture::Mee = {};
  // The empty event drops the last run's subscribers, so tellIamMoving no longer reaches them.
  WuxelCustomEvent::onSomeBodyMoving = {};
}

}  // namespace menus
