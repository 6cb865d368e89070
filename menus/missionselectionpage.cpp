// The level selection: locks and scroll position of the level list, and starting a level.
#include "menus/missionselectionpage.hpp"

#include <string>

#include "menus/loading.hpp"
#include "menus/menupage.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"

namespace {

// Runs one visit to the level list: Missionselectionup shows the page and refreshes its locks,
// scroll position and coin label from the stored progress, and a click then reaches
// Challengeclicked through the ClickLevelNumber on the button. The unlocked count is read afresh
// for each use, so nothing here caches it. The chosen level and the theme name travel to the
// loading screen in static fields, which must be set before Gotolevel runs. Leaving the page is
// split in two: the exit animation starts at once, and Disablenow hides the object later.
int unlocked_levels() {
  return Upgradepage::StoredLevelsunlocked(0);
}

}  // namespace

Missionselectionpage::Missionselectionpage() {
  // call_later finds its target by this name, so the string here and the one in Closepopup must
  // stay the same.
  expose("Missionselectionup", &Missionselectionpage::Missionselectionup);
  expose("Disablenow", &Missionselectionpage::Disablenow);
}

void Missionselectionpage::on_create() {
  Obj = this;
  object().set_active(false);
}

void Missionselectionpage::Missionselectionup() {
  object().set_active(true);
  if (Setanim) Setanim->set_trigger("Setin");
  CheckAllLevels();
  Menupage::switch_music(true);
  if (_scrollrectref) _scrollrectref->set_value(Scrollvaluefor(unlocked_levels()));
  GetTotalcoins();
  // No choice has been made on this visit yet, so this passes the level of the previous choice, or
  // 3 at first.
  if (AdManager::instance)
    AdManager::instance->RunActions(PageType::LvlSelection, Levelselectedbyuser, 0);
  pf::log::event("level selection opened");
}

void Missionselectionpage::MissionselectionDown() {
  if (Setanim) Setanim->set_trigger("Setout");
  Closepopup();
}

void Missionselectionpage::Closepopup() {
  Menupage::Showfadeobj();
  // The object stays active for a while so that the "Setout" animation started by
  // MissionselectionDown can be seen.
  call_later("Disablenow", 1);
}

void Missionselectionpage::Disablenow() {
  object().set_active(false);
}

void Missionselectionpage::ShowUpgradepage() {
  MissionselectionDown();
  Menupage::schedule_up(Upgradepage::Obj.get(), "Upgradeup", 0.5f);
  Menupage::Playbuttonsound();
}

void Missionselectionpage::ShowMenunow() {
  MissionselectionDown();
  Menupage::schedule_up(Menupage::Obj.get(), "Menupageup", 0.5f);
  Menupage::Playbuttonsound();
}

void Missionselectionpage::Showmodenow() {
  ShowMenunow();
}

void Missionselectionpage::CheckAllLevels() {
  const int unlocked = unlocked_levels();
  // A lock list shorter than the button list leaves the extra buttons as they are.
  for (size_t i = 0; i < Alllevels.size() && i < Alllevels_LockList.size(); ++i) {
    // Index i stands for level i + 1: with 3 levels unlocked, icons 0, 1 and 2 are hidden and the
    // loop stops at 3.
    if (static_cast<int>(i) >= unlocked) break;
    if (Alllevels_LockList[i]) Alllevels_LockList[i]->set_active(false);
  }
}

void Missionselectionpage::GetTotalcoins() {
  if (Totalcoinstxt) Totalcoinstxt->text = std::to_string(Upgradepage::CheckCash());
}

void Missionselectionpage::Challengeclicked(int Number) {
  // A button numbered below 1 would pick a layout slot that does not exist.
  if (Number >= 1 && unlocked_levels() >= Number) {
    // The choice is kept even when no loading screen is found below.
    Levelselectedbyuser = Number;
    Menupage::IsFromChallengespage = true;
    pf::log::event("level " + std::to_string(Number) + " chosen");
    LoadingPage* loader = Loadinset ? Loadinset->get<LoadingPage>() : nullptr;
    if (loader) {
      LoadingPage::Levelname = GetThemeNumber(Number);
      Loadinset->set_active(true);
      loader->Gotolevel();
    } else {
      pf::log::warn("level selection: no loading screen; level " + std::to_string(Number) +
                    " is chosen but not loaded");
    }
  }
  Menupage::Playbuttonsound();
}

void Missionselectionpage::Numberlevelbuttons() {
  if (!Checknow) return;
  // One arming serves one run, and it is used up even if Parenetobj is unset, which leaves
  // Alllevels empty.
  Checknow = false;
  Alllevels.clear();
  if (!Parenetobj) return;
  int n = 0;
  int set_number = 0;
  for (pf::Transform* set : Parenetobj->children()) {
    for (pf::Transform* child : set->children()) {
      ++n;
      child->object().set_name("LEVEL" + std::to_string(n));
      if (child->child_count() > 0)
        if (auto* label = child->child(0).object().get<pf::UiText>())
          label->text = std::to_string(n);
      if (auto* button = child->object().get<pf::UiButton>()) Alllevels.emplace_back(button);
    }
    set->object().set_name("LEVELSET " + std::to_string(++set_number));
  }
  for (size_t i = 0; i < Alllevels.size(); ++i) {
    pf::UiButton* button = Alllevels[i].get();
    // The old component goes first, because its listener would start the level a second time on
    // each click.
    if (auto* old = button->object().get<ClickLevelNumber>()) pf::SceneObject::destroy(*old);
    auto& click = button->object().add<ClickLevelNumber>();
    click.Currentbutton = button;
    click.Missionselectionpageref = this;
    // This number comes from the position in Alllevels, so it matches the label only while every
    // child of a set carries a button.
    click.LevelNumber = static_cast<int>(i) + 1;
  }
}

std::string Missionselectionpage::GetThemeNumber(int Levelnumber) {
  return Levelnumber % 2 != 0 ? "THEME3" : "theme new_001";
}

float Missionselectionpage::Scrollvaluefor(int unlocked) {
  // The list scrolls one step per five levels, 36 steps over its length.
  if (unlocked <= 4) return 0.99f;
  // The integer division makes the steps: 12 unlocked levels give 12 / 5 = 2, so 1 - 2/36, about
  // 0.94.
  return 1.0f - static_cast<float>(unlocked / 5) / 36.0f;
}

void ClickLevelNumber::on_start() {
  if (!Currentbutton) return;
  // The button may outlive this component, so the listener checks that it is still there.
  pf::Ref<ClickLevelNumber> self(this);
  myAction = Currentbutton->clicked.subscribe([self] {
    if (self && self->Missionselectionpageref)
      self->Missionselectionpageref->Challengeclicked(self->LevelNumber);
  });
  // Currentbutton is public and may be reassigned, so the button that really holds the listener is
  // remembered for on_destroy.
  listened_ = Currentbutton;
}

void ClickLevelNumber::on_destroy() {
  if (listened_ && myAction != 0) listened_->clicked.unsubscribe(myAction);
  myAction = 0;
}
