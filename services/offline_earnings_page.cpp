// The offline earnings page.
#include "services/offline_earnings_page.hpp"

#include <cmath>
#include <string>

#include "platform/core/log.hpp"
#include "services/ad_manager.hpp"
#include "services/claim_page.hpp"
#include "services/date_controller.hpp"
#include "services/popup_entry.hpp"

// Turns hours away into a capped amount, shows it and pays it at most once per opening. Open
// clears claimed_ and ClaimBtnClick sets it; the video button ends in ClaimBtnClick too, so both
// buttons share one guard.
void OfflineEarningsPage::on_create() {
  Instance = this;
  object().set_active(false);
}

// A NaN span fails the first test as well and earns 0.
int OfflineEarningsPage::EarningsFor(double Hours) {
  // Compared before the product is made, so any span (a clock set back, years away) stays in
  // range: below an hour (or negative) pays nothing.
  if (!(Hours >= 1)) return 0;
  // The cap is reached at 1000 / 200 = 5 hours.
  if (Hours >= double(k_most_coins) / k_coins_per_hour) return k_most_coins;
  // Part hours are dropped: 2.9 hours count as 2 and pay 400.
  return static_cast<int>(std::trunc(Hours)) * k_coins_per_hour;
}

void OfflineEarningsPage::Open(double Hours) {
  object().set_active(true);
  *claimed_ = false;
  offlineEarningcount = EarningsFor(Hours);
  if (CoinsTxt) CoinsTxt->text = std::to_string(offlineEarningcount);
  if (CoinsBlastEffect) CoinsBlastEffect->set_active(false);
  if (PopUp) services::slide_in_from_left(*PopUp);
  if (ClaimDouble)
    services::pop_button(*ClaimDouble, 0.4f, true, false, services::EntryClock::Game);
  if (Claim) services::pop_button(*Claim, 0.6f, true, false, services::EntryClock::Game);
  pf::log::event("offline earnings page opened: " + std::to_string(offlineEarningcount) + " coins");
  // Stamped when shown, not when claimed, so it happens even if the player never claims.
  if (DateController::Instance) DateController::Instance->SetOfflineEarningLastTime();
}

void OfflineEarningsPage::ClaimBtnClick() {
  // The page stays up for a moment after a claim, and a second tap in that time must not pay
  // again.
  if (*claimed_) return;
  *claimed_ = true;
  services::pay_and_close(*this, offlineEarningcount, "offline earnings", CoinsBlastEffect.get());
}

void OfflineEarningsPage::Claim_DoubleClick() {
  AdManager* ads = AdManager::instance.get();
  if (!ads || *claimed_) return;
  pf::Ref<OfflineEarningsPage> self(this);
  ads->ShowRewardVideoWithCallback([self](bool) {
    // The page may be gone by now. If Claim was tapped in the meantime, the check in ClaimBtnClick
    // stops a second payment.
    if (OfflineEarningsPage* page = self.get()) page->ClaimBtnClick();
  });
}

void OfflineEarningsPage::Close() {
  services::close_claim_page(object());
}

pf::Routine OfflineEarningsPage::ShowBackAnim(float DelayTime) {
  co_await pf::wait_seconds(DelayTime);
}
