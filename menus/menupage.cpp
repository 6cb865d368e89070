// The main menu page: menu start, page hand-overs from the main menu, music and the click.
#include "menus/menupage.hpp"

#include <string>

#include "menus/missionselectionpage.hpp"
#include "menus/settingspage.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "ride/game_controller.hpp"

Menupage::Menupage() {
  expose("Menupageup", &Menupage::Menupageup);
  expose("Disablenow", &Menupage::Disablenow);
}

void Menupage::on_create() {
  Obj = this;
  Upgradepage::Initializedata();
  // Coming back to the menu ends the level, so no respawn point carries over.
  GameController::savepoint = GameController::k_no_savepoint;
}

void Menupage::on_start() {
  if (AudiosourceMenu) AudiosourceMenu->play();
  if (Selectionaudiosource) Selectionaudiosource->play();
  if (Loadingset) Loadingset->set_active(false);
  switch_music(false);
}

void Menupage::Menupageup() {
  object().set_active(true);
  if (Setanim) Setanim->set_trigger("Setin");
  switch_music(false);
  pf::log::event("main menu page opened");
}

void Menupage::MenupageDown() {
  if (Setanim) Setanim->set_trigger("Setout");
  Closepopup();
}

void Menupage::Closepopup() {
  Showfadeobj();
  call_later("Disablenow", 1);
}

void Menupage::Disablenow() {
  object().set_active(false);
}

void Menupage::ShowChallengespage() {
  schedule_up(Missionselectionpage::Obj.get(), "Missionselectionup", 0.5f);
  MenupageDown();
  Playbuttonsound();
}

void Menupage::ShowUpgradenow() {
  // The bike page's own refresh gives the feedback, so this one button does not click.
  schedule_up(Upgradepage::Obj.get(), "Upgradeup", 0.5f);
  MenupageDown();
}

void Menupage::ShowSettingsnow() {
  schedule_up(Settingspage::Obj.get(), "Settingsup", 0);
  Playbuttonsound();
}

void Menupage::Playbuttonsound() {
  if (Obj && Obj->Butttonsound) Obj->Butttonsound->play();
}

void Menupage::Showfadeobj() {
  if (Obj && Obj->Fadeobj) Obj->Fadeobj->set_active(true);
}

void Menupage::switch_music(bool selection_music) {
  if (!Obj) return;
  if (Obj->AudiosourceMenu) Obj->AudiosourceMenu->mute = selection_music;
  if (Obj->Selectionaudiosource) Obj->Selectionaudiosource->mute = !selection_music;
}

void Menupage::schedule_up(pf::Component* page, std::string_view up, float delay_s) {
  if (!page) {
    pf::log::warn("menu: no page in this scene for " + std::string(up));
    return;
  }
  page->call_later(up, delay_s);
}
