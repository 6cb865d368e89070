// The exit prompt.
#include "services/exit_pop_up.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/os/application.hpp"
#include "platform/os/links.hpp"
#include "platform/tween/tween.hpp"
#include "services/ad_manager.hpp"
#include "services/popup_entry.hpp"

void ExitPopUp::on_create() {
  instance = this;
  if (ExitInNoNet) ExitInNoNet->set_active(false);
}

void ExitPopUp::on_frame() {
  if (!pf::input::key_pressed(pf::Key::Escape)) return;
  if (isNativeExtiOpened)
    close_panel();
  else
    open_panel();
}

void ExitPopUp::open_panel() {
  pf::log::event("pop-up: exit");
  if (ExitInNoNet) ExitInNoNet->set_active(true);
  // On the real clock: the back key also comes while the game is paused, and a prompt whose
  // entry waits for the game to go on would never show.
  using services::EntryClock;
  if (PopUp) {
    pf::tween::stop(*PopUp);
    services::slide_in_popup(*PopUp, {}, EntryClock::Real);
  }
  if (YesBtn) services::pop_button(*YesBtn, 0.4f, true, false, EntryClock::Real);
  if (NoBtn) services::pop_button(*NoBtn, 0.5f, true, false, EntryClock::Real);
  isNativeExtiOpened = true;
}

void ExitPopUp::close_panel() {
  pf::log::event("exit prompt closed");
  if (ExitInNoNet) ExitInNoNet->set_active(false);
  isNativeExtiOpened = false;
}

void ExitPopUp::YesClick() {
  pf::Engine::current().system<pf::Application>().quit();
}

void ExitPopUp::NoClick() {
  close_panel();
}

void ExitPopUp::ExitAdClick() {
  AdManager* ads = AdManager::instance.get();
  // The scene's own picture leads nowhere.
  if (!ads || ads->IsAdsOn != 1 || ads->ExitAdLinkTo.empty()) return;
  pf::Engine::current().system<pf::Links>().open_url(ads->ExitAdLinkTo);
}

void ExitPopUp::SetMenuAdTexture() {
  AdManager* ads = AdManager::instance.get();
  // A picture that never arrived is absent: the scene's picture stays.
  if (!ads || ads->IsAdsOn != 1 || !ads->ExitAdImg || !ExitAdImg) return;
  ExitAdImg->sprite = ads->ExitAdImg;
}
