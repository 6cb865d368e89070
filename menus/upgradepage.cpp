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
#include "platform/render/material.hpp"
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

// The bike page's label follows every change of the total, whichever page over it paid.
bool Upgradepage::Addcash(int Cashvalue) {
  const bool paid = pf::store::change(
      [&] { pf::store::set_int(Totalcash, wrapping_add(CheckCash(), Cashvalue)); });
  if (Obj) Obj->CheckCashfunc();
  return paid;
}

bool Upgradepage::Deductcash(int Cashvalue) {
  const bool taken = pf::store::change(
      [&] { pf::store::set_int(Totalcash, wrapping_sub(CheckCash(), Cashvalue)); });
  if (Obj) Obj->CheckCashfunc();
  return taken;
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

bool Upgradepage::UnlockNextLevel(int playedLevel) {
  return pf::store::change([&] {
    const int unlocked = StoredLevelsunlocked(0);
    if (playedLevel < unlocked) return;  // replaying an older level unlocks nothing
    pf::store::set_int(Totallevelsunlocked, std::min(unlocked, TotalLevels - 1) + 1);
  });
}

bool Upgradepage::Owned(int index) {
  const std::string owned = pf::store::get_string(Bikesunlocked, "");
  return index >= 0 && static_cast<std::size_t>(index) < owned.size() &&
         owned[static_cast<std::size_t>(index)] == '1';
}

Upgradepage::Upgradepage() {
  expose("Upgradeup", &Upgradepage::Upgradeup);
  expose("Disablenow", &Upgradepage::Disablenow);
  expose("Changebikeandcharacterstextures", &Upgradepage::Changebikeandcharacterstextures);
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

namespace {

void set_active(const pf::Ref<pf::SceneObject>& o, bool on) {
  if (o) o->set_active(on);
}

void set_text(const pf::Ref<pf::UiText>& t, std::string text) {
  if (t) t->text = std::move(text);
}

// Entry `i` of `list`, or none (with a warning naming `what`) when the list is too short.
template <class T>
const T* entry(const std::vector<T>& list, int i, const char* what) {
  if (i >= 0 && static_cast<std::size_t>(i) < list.size())
    return &list[static_cast<std::size_t>(i)];
  pf::log::warn(std::string("bike page: no ") + what + " for bike " + std::to_string(i));
  return nullptr;
}

void set_main_texture(const pf::Ref<pf::Renderer>& r, const pf::Ref<pf::Texture>* t) {
  if (!r || !t || !*t) return;
  if (pf::Material* m = r->material()) m->main_texture = (*t)->name();
}

}  // namespace

void Upgradepage::CheckGuns() {
  const int i = Bikeindexvalue;
  set_active(Buytbutton, false);
  set_active(Playbutton, false);
  set_active(WatchToUnlockBtn, false);
  if (Owned(i)) {
    set_active(Playbutton, true);
    set_text(_Pricetext, "AVAILABLE");
  } else {
    set_active(Buytbutton, true);
    set_active(WatchToUnlockBtn, true);
    if (const int* cost = entry(Bikescosts, i, "price"))
      set_text(_Pricetext, std::to_string(*cost));
  }
  if (const Weapons* w = entry(UpgradeWeapons, i, "stats")) {
    set_text(Assigndamage, std::to_string(w->Damage));
    set_text(Assignpower, std::to_string(w->Powervalue));
    set_text(Assignbullets, std::to_string(w->Bullets));
  }
  // The arrows are only dimmed at the ends, never disabled.
  if (Previousbutton) col = Previousbutton->color;
  col.a = 1;
  if (Previousbutton) Previousbutton->color = col;
  if (Nextbutton) Nextbutton->color = col;
  pf::Color dim = col;
  dim.a = 0.5f;
  if (i <= 0 && Previousbutton) Previousbutton->color = dim;
  if (i >= 19 && Nextbutton) Nextbutton->color = dim;
  for (const pf::Ref<pf::SceneObject>& model : Allguns) set_active(model, false);
  if (const pf::Ref<pf::SceneObject>* model = entry(Allguns, i, "model")) set_active(*model, true);
  cancel_calls("Changebikeandcharacterstextures");
  call_later("Changebikeandcharacterstextures", 0);
}

void Upgradepage::Changebikeandcharacterstextures() {
  const int i = Bikeindexvalue;
  set_main_texture(Allhelmetrender, entry(AllHelmets, i, "helmet"));
  set_main_texture(Alltoprender, entry(AllTops, i, "top"));
  set_main_texture(Allbottomrender, entry(AllBottoms, i, "bottom"));
  if (const std::string* name = entry(Allbikenames, i, "name")) set_text(Bikenametext, *name);
}

void Upgradepage::Nextbuttonclicked() {
  if (Bikeindexvalue < static_cast<int>(Bikescosts.size()) - 1) ++Bikeindexvalue;
  CheckGuns();
  Menupage::Playbuttonsound();
  if (Upgradeparticle) Upgradeparticle->play();
}

void Upgradepage::Prevbuttonclicked() {
  if (Bikeindexvalue > 0) --Bikeindexvalue;
  CheckGuns();
  Menupage::Playbuttonsound();
  if (Upgradeparticle) Upgradeparticle->play();
}

void Upgradepage::Purchasegunnow() {
  const int i = Bikeindexvalue;
  const int* cost = entry(Bikescosts, i, "price");
  // The balance check, the bike and the price go in one change: a refused store neither takes
  // the coins without the bike nor reports a purchase that was not made.
  bool bought = false;
  const bool ran = cost && pf::store::change([&] {
                     if (CheckCash() < *cost) return;
                     Unlockbikenow(i);
                     Deductcash(*cost);
                     bought = true;
                   });
  if (bought) {
    pf::log::event("bought bike " + std::to_string(i + 1) + " for " + std::to_string(*cost) +
                   " coins");
  } else if (cost && !ran) {
    if (AdManager::instance) AdManager::instance->ShowToast(AdManager::k_not_saved_toast);
  } else {
    set_active(Notenoughcoinstxt, true);
  }
  CheckGuns();
  CheckCashfunc();
  Menupage::Playbuttonsound();
}

void Upgradepage::WatchToUnlockNow() {
  Menupage::Playbuttonsound();
  if (!AdManager::instance) {
    pf::log::warn("bike page: no ad manager; no video to watch");
    return;
  }
  // The answer may come after the page is gone: the bike is the player's all the same.
  pf::Ref<Upgradepage> self(this);
  AdManager::instance->ShowRewardVideoWithCallback([self](bool watched) {
    if (watched) Unlockbikenow(Bikeindexvalue);
    if (self) {
      self->CheckGuns();
      self->CheckCashfunc();
    }
  });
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
