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

// Each operation reads and writes inside one store change, so another instance of the game on
// the same data folder cannot slip an update in between and have it overwritten.

void Upgradepage::Initializedata() {
  pf::store::change([] {
    // A value of the wrong kind, or a negative level count, counts as missing: left alone it
    // would read as a default for good (a negative count locks every level).
    if (!pf::store::has_string(Bikesunlocked))
      pf::store::set_string(Bikesunlocked, Defaultbikesunlocked);
    if (!pf::store::has_int(Totalcash)) pf::store::set_int(Totalcash, 0);
    if (StoredLevelsunlocked(-1) < 0) pf::store::set_int(Totallevelsunlocked, 1);
  });
}

int Upgradepage::StoredLevelsunlocked(int missing) {
  const int stored = pf::store::get_int(Totallevelsunlocked, missing);
  if (stored >= 0) return stored;
  if (stored != missing) {
    pf::log::warn("storage: unlocked level count " + std::to_string(stored) +
                  " is negative; reading it as missing until it is written again");
  }
  return missing;
}

int Upgradepage::CheckCash() {
  return pf::store::get_int(Totalcash, 0);
}

void Upgradepage::Addcash(int Cashvalue) {
  pf::store::change([&] { pf::store::set_int(Totalcash, wrapping_add(CheckCash(), Cashvalue)); });
}

void Upgradepage::Deductcash(int Cashvalue) {
  pf::store::change([&] { pf::store::set_int(Totalcash, wrapping_sub(CheckCash(), Cashvalue)); });
}

void Upgradepage::Unlockbikenow(int indexvalue) {
  pf::store::change([&] {
    std::string owned = pf::store::get_string(Bikesunlocked, "");
    if (indexvalue < 0 || static_cast<std::size_t>(indexvalue) >= owned.size()) {
      pf::log::warn("Unlockbikenow: bike index " + std::to_string(indexvalue) +
                    " is outside the owned-bikes string of " + std::to_string(owned.size()) +
                    " characters; nothing stored");
      return;
    }
    owned[static_cast<std::size_t>(indexvalue)] = '1';
    pf::store::set_string(Bikesunlocked, owned);
  });
}

void Upgradepage::UnlockNextLevel(int playedLevel) {
  pf::store::change([&] {
    const int unlocked = StoredLevelsunlocked(0);
    if (playedLevel < unlocked) return;  // replaying an older level unlocks nothing
    pf::store::set_int(Totallevelsunlocked, std::min(unlocked, TotalLevels - 1) + 1);
  });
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
