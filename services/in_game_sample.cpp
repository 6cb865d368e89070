// The sample level.
#include "services/in_game_sample.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "services/ad_manager.hpp"
#include "services/level_complete_sample.hpp"
#include "services/level_fail_sample.hpp"

namespace {
// Runs the sample level: both end buttons are locked at creation, the start is reported, and a
// delayed call unlocks them. Each button then opens its own pop-up, or does nothing if that pop-up
// does not exist.
constexpr float k_buttons_after_s = 3;

void set_interactable(const pf::Ref<pf::UiButton>& button, bool on) {
  if (button) button->interactable = on;
}
}  // namespace

void InGameSample::on_create() {
  set_interactable(LCBtn, false);
  set_interactable(LFBtn, false);
}

void InGameSample::on_start() {
  // CurrentLvl is static, so a number raised by the level-complete pop-up is still there when the
  // scene has been loaded again.
  const std::string shown = "Level" + std::to_string(CurrentLvl);
  if (LvlNo) LvlNo->text = shown;
  pf::log::event("sample level: " + shown);
  if (AdManager::instance) AdManager::instance->RunActions(PageType::InGame, CurrentLvl, 0);
  // Called by name, so the text must match the one exposed in the constructor.
  call_later("EnableBtns", k_buttons_after_s);
}

void InGameSample::EnableBtns() {
  set_interactable(LCBtn, true);
  set_interactable(LFBtn, true);
}

void InGameSample::LCClick() {
  if (LevelCompleteSample::instance) LevelCompleteSample::instance->Open();
}

void InGameSample::LFClick() {
  if (LevelFailSample::instance) LevelFailSample::instance->Open();
}
