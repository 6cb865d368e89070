// The sample level-fail pop-up.
#include "services/level_fail_sample.hpp"

#include "platform/core/log.hpp"
#include "services/ad_manager.hpp"
#include "services/in_game_sample.hpp"
#include "services/popup_entry.hpp"
#include "services/sample_coins.hpp"

// Shows the failure pop-up, hidden from creation until Open, and reports the failed level with a
// score of 0. Retry reloads with the level number unchanged, so the same level is played again,
// while Close goes to the sample menu.
void LevelFailSample::on_create() {
  instance = this;
  object().set_active(false);
}

void LevelFailSample::Open() {
  object().set_active(true);
  pf::log::event("sample pop-up: level fail");
  if (PopUp) services::slide_in_popup(*PopUp);
  if (AdManager::instance)
    AdManager::instance->RunActions(PageType::LF, InGameSample::CurrentLvl, 0);
}

void LevelFailSample::RetryBtnClick() {
  services::sample::reload();
}

void LevelFailSample::Close() {
  services::sample::load("MenuSample");
}
