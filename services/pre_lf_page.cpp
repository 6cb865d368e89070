// The sample's page before the fail page.
#include "services/pre_lf_page.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/level_fail_sample.hpp"
#include "services/popup_entry.hpp"

namespace {
// Reports the page to AdManager, then shows one of two buttons chosen by the stored purchase flag.
// Only Close leads on to LevelFailSample; the watch and continue handlers just hide the page.
constexpr float k_close_button_after_s = 0.5f;
}  // namespace

void PreLFPage::on_create() {
  instance = this;
  object().set_active(false);
}

void PreLFPage::Open() {
  if (AdManager::instance) AdManager::instance->RunActions(PageType::PreLF, 1, 0);
  object().set_active(true);
  // Both buttons go off first, so a reopening after a purchase does not leave the earlier choice
  // visible.
  if (ContinueBtn) ContinueBtn->set_active(false);
  if (WatchToContinueBtn) WatchToContinueBtn->set_active(false);
  // The flag is stored as text: a missing key or any value other than "true" counts as not bought.
  const bool bought = pf::store::get_string("ResumeAlwaysPurchased", "false") == "true";
  const char* desc = bought ? "Click To Continue To Resume." : "You Crashed";
  if (Desc) Desc->text = desc;
  pf::log::event(std::string("sample pop-up: ") + desc);
  if (const pf::Ref<pf::SceneObject>& shown = bought ? ContinueBtn : WatchToContinueBtn; shown)
    shown->set_active(true);
  if (PopUp) services::slide_in_popup(*PopUp);
  if (CloseBtn)
    services::pop_button(*CloseBtn, k_close_button_after_s, false, false,
                         services::EntryClock::Game);
}

void PreLFPage::WatchVideoBtnClick() {
  object().set_active(false);
}

void PreLFPage::ContinueBtnClick() {
  object().set_active(false);
}

void PreLFPage::Close() {
  // Hidden before the fail pop-up opens, so the two are not on together.
  object().set_active(false);
  if (LevelFailSample::instance) LevelFailSample::instance->Open();
}
