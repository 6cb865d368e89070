// The daily gift page.
#include "services/daily_gift_page.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "services/ad_manager.hpp"
#include "services/claim_page.hpp"
#include "services/date_controller.hpp"
#include "services/popup_entry.hpp"

// Runs the gift page from opening to payout. Open resets the claim flag and the amount, and both
// claim buttons end in ClaimBtnClick, which pays CoinsCount. The video path changes CoinsCount
// first and claims afterwards, so the payout matches the amount on show. The shared claimed_ flag
// lets one opening pay once.
void DailyGiftPage::on_create() {
  Instance = this;
  object().set_active(false);
}

void DailyGiftPage::Open() {
  object().set_active(true);
  *claimed_ = false;
  if (CoinEffect) CoinEffect->set_active(false);
  if (PopUp) services::slide_in_from_left(*PopUp);
  if (ClaimDouble)
    services::pop_button(*ClaimDouble, 0.6f, true, false, services::EntryClock::Game);
  if (Claim) services::pop_button(*Claim, 0.8f, true, false, services::EntryClock::Game);
  if (CloseBtn) services::pop_button(*CloseBtn, 2.5f, false, false, services::EntryClock::Game);
  CoinsCount = k_gift_coins;
  if (CoinsTxt) CoinsTxt->text = std::to_string(CoinsCount);
  pf::log::event("daily gift page opened");
  // Stamped at opening, not at the claim, so a page closed unclaimed still restarts the time since
  // the last gift.
  if (DateController::Instance) DateController::Instance->SetDailyGiftLastTime();
}

void DailyGiftPage::ClaimBtnClick() {
  if (*claimed_) return;
  *claimed_ = true;
  services::pay_and_close(*this, CoinsCount, "daily gift", CoinEffect.get());
}

void DailyGiftPage::ClaimVideoBtnClick() {
  AdManager* ads = AdManager::instance.get();
  if (!ads || *claimed_) return;
  pf::Ref<DailyGiftPage> self(this);
  // The answer may come after the page is gone or after a plain claim, so the page and the flag
  // are checked again here. A full watch turns 1000 into 2000 before the claim.
  ads->ShowRewardVideoWithCallback([self](bool watched) {
    DailyGiftPage* page = self.get();
    if (!page || *page->claimed_) return;
    if (watched) {
      page->CoinsCount *= 2;
      if (page->CoinsTxt) page->CoinsTxt->text = std::to_string(page->CoinsCount);
    }
    page->ClaimBtnClick();
  });
}

void DailyGiftPage::Close() {
  services::close_claim_page(object());
}
