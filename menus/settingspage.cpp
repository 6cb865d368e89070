// The settings page: its up and down operations and the sound switch.
#include "menus/settingspage.hpp"

#include "menus/menupage.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/log.hpp"

// Opens and closes the settings page and switches the master volume. Opening activates the object
// before firing its entry trigger; closing fires the exit trigger, shows the fade and leaves the
// hiding to a timed Disablenow, which call_later looks up by the name exposed here.
Settingspage::Settingspage() {
  expose("Settingsup", &Settingspage::Settingsup);
  expose("Disablenow", &Settingspage::Disablenow);
}

void Settingspage::on_create() {
  Obj = this;
  object().set_active(false);
}

void Settingspage::Settingsup() {
  object().set_active(true);
  if (Setanim) Setanim->set_trigger("Setin");
  CheckSoundStatus();
  if (Cameraobj) Cameraobj->set_active(false);
  pf::log::event("settings page opened");
}

void Settingspage::SettingsDown() {
  if (Setanim) Setanim->set_trigger("Setout");
  Closepopup();
  if (Cameraobj) Cameraobj->set_active(true);
  Menupage::Playbuttonsound();
}

void Settingspage::ShowMenunow() {
  SettingsDown();
}

void Settingspage::Closepopup() {
  Menupage::Showfadeobj();
  // The object stays active for 1 s more, so the exit animation can be seen before it is hidden.
  call_later("Disablenow", 1);
}

void Settingspage::Disablenow() {
  object().set_active(false);
}

void Settingspage::CheckSoundStatus() {
  // Both faces go off first, so at most one shows whatever was on before.
  if (Soundoff) Soundoff->set_active(false);
  if (Soundon) Soundon->set_active(false);
  pf::Ref<pf::SceneObject>& face = IsMute ? Soundon : Soundoff;
  if (face) face->set_active(true);
  Menupage::Playbuttonsound();
}

void Settingspage::Soundonfunc() {
  IsMute = false;
  CheckSoundStatus();
  pf::AudioListener::set_volume(1);
}

void Settingspage::Soundofffunc() {
  IsMute = true;
  pf::AudioListener::set_volume(0);
  CheckSoundStatus();
}
