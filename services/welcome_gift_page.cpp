// The welcome gift page.
#include "services/welcome_gift_page.hpp"

#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/callbacks_controller.hpp"
#include "services/popup_entry.hpp"

namespace {
// Keeps the claimed flag as text in the store and runs the gift page, which stays inactive until
// Open. Claiming pays the coins and then closes the page, and closing is what starts the first
// scene's load.
constexpr const char* k_claimed_key = "IsGotWelcomeGift";
}

bool welcome_gift_claimed() {
  // Anything but the exact text "true" counts as not claimed, including a missing key.
  return pf::store::get_string(k_claimed_key, "false") == "true";
}

void claim_welcome_gift() {
  pf::store::set_string(k_claimed_key, "true");
}

void WelcomeGiftPage::on_create() {
  instance = this;
  object().set_active(false);
}

void WelcomeGiftPage::Open() {
  object().set_active(true);
  if (PopUp) services::slide_in_popup(*PopUp);
}

void WelcomeGiftPage::claimBtnClick() {
  if (CallbacksController::instance && AdManager::instance)
    CallbacksController::instance->AddCoins(AdManager::instance->WelcomeGiftReward,
                                            RewardDescType::WelcomeGift, RewardType::WelcomeGift);
  // Disabled whether or not the coins could be paid, so a second click cannot pay the reward
  // twice.
  if (ClaimBtn) ClaimBtn->interactable = false;
  Close();
}

void WelcomeGiftPage::Close() {
  object().set_active(false);
  if (AdManager::instance) AdManager::instance->LoadFirstScene();
}
