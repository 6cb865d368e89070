// Progress store operations (each reads the store, changes one value and writes it back) and
// the bike page's hand-overs to the other menu pages.
#include "menus/upgradepage.hpp"

#include <algorithm>

#include "menus/coin_arithmetic.hpp"
#include "menus/loading.hpp"
#include "menus/menupage.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/settingspage.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"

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

Upgradepage::Upgradepage() {
  expose("Upgradeup", &Upgradepage::Upgradeup);
  expose("Disablenow", &Upgradepage::Disablenow);
}

void Upgradepage::on_create() {
  Obj = this;
}

void Upgradepage::on_start() {
  if (LoadingPage::ShowUpgrade) {
    Upgradeup();
  } else {
    object().set_active(false);
    if (Upgradecam) Upgradecam->set_active(false);
    if (Bikeanim) Bikeanim->set_active(false);
    if (Missionselectionpage::Obj) Missionselectionpage::Obj->Missionselectionup();
  }
  CheckSoundStatus();
}

void Upgradepage::Upgradeup() {
  if (Allweapons) Allweapons->set_active(true);
  object().set_active(true);
  if (Setanim) Setanim->set_trigger("Setin");
  if (Upgradecam) Upgradecam->set_active(true);
  CheckGuns();
  CheckCashfunc();
  if (Menupage::Obj && Menupage::Obj->Bgimage) {
    Menupage::Obj->Bgimage->sprite = Menupage::Obj->Upgradebg;
    Menupage::Obj->Bgimage->object().set_active(true);
  }
  Menupage::BganimStatus(false, Colorvalue);
  Menupage::switch_music(true);
  if (AdManager::instance)
    AdManager::instance->RunActions(PageType::Upgrade, Missionselectionpage::Levelselectedbyuser,
                                    0);
  pf::log::event("bike page opened");
}

void Upgradepage::UpgradeDown() {
  if (Allweapons) Allweapons->set_active(false);
  if (Setanim) Setanim->set_trigger("Setout");
  Closepopup();
}

void Upgradepage::Closepopup() {
  Menupage::Showfadeobj();
  call_later("Disablenow", 1);
}

void Upgradepage::Disablenow() {
  if (Upgradecam) Upgradecam->set_active(false);
  object().set_active(false);
  if (Menupage::Obj && Menupage::Obj->Bgimage) Menupage::Obj->Bgimage->object().set_active(true);
}

void Upgradepage::ShowMenunow() {
  UpgradeDown();
  Menupage::schedule_up(Menupage::Obj.get(), "Menupageup", 0.5f);
  Menupage::Playbuttonsound();
}

void Upgradepage::Playbuttonclicked() {
  object().set_active(false);
  if (Upgradecam) Upgradecam->set_active(false);
  if (Bikeanim) Bikeanim->set_active(false);
  Menupage::Playbuttonsound();
  if (Missionselectionpage::Obj) Missionselectionpage::Obj->call_later("Missionselectionup", 0.15f);
}

void Upgradepage::Backbuttonclicked() {
  // Only the level selection sets its flag; the other two belong to modes this game lacks.
  if (Menupage::IsFromChallengespage) {
    UpgradeDown();
    Menupage::schedule_up(Missionselectionpage::Obj.get(), "Missionselectionup", 0.5f);
  } else if (Menupage::IsFromDayNightmodepage || Menupage::IsMultiplayer) {
    UpgradeDown();
  }
  Menupage::Playbuttonsound();
}

void Upgradepage::Showsettingspage() {
  if (Settingspage::Obj) Settingspage::Obj->call_later("Settingsup", 0.05f);
}

void Upgradepage::CheckGuns() {
  // The bike display (models, stats, price and buttons) comes with the bike shop.
}

void Upgradepage::CheckCashfunc() {
  if (Availablecahtext) Availablecahtext->text = std::to_string(CheckCash());
}

void Upgradepage::CheckSoundStatus() {
  if (Soundoff) Soundoff->set_active(false);
  if (Soundon) Soundon->set_active(false);
  pf::Ref<pf::SceneObject>& face = IsMute ? Soundon : Soundoff;
  if (face) face->set_active(true);
  Menupage::Playbuttonsound();
}

void Upgradepage::Soundonfunc() {
  IsMute = false;
  CheckSoundStatus();
  pf::AudioListener::set_volume(1);
}

void Upgradepage::Soundofffunc() {
  IsMute = true;
  pf::AudioListener::set_volume(0);
  CheckSoundStatus();
}
