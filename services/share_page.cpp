// The share prompt.
#include "services/share_page.hpp"

#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/popup_entry.hpp"

// Registers the prompt and hides it at once; Open shows it again, and a share that goes through or
// Close hides it.
void SharePage::on_create() {
  instance = this;
  object().set_active(false);
}

void SharePage::Open() {
  object().set_active(true);
  // With no text configured the label keeps the one it has.
  if (AdManager::instance && !AdManager::instance->ShareDesc.empty() && Desc)
    Desc->text = AdManager::instance->ShareDesc;
  if (PopUp) services::slide_in_popup(*PopUp);
  if (CloseBtn) services::pop_button(*CloseBtn, 2.5f, false);
}

void SharePage::ShareClick() {
  pf::store::set_string("IsFBShared", "true");
  AdManager* ads = AdManager::instance.get();
  if (!ads || !ads->FacebookShare(0)) return;
  // The payout runs on the ad manager, not on this page, which Close deactivates next.
  if (ads->ShareCoins > 0)
    ads->start_routine(ads->AddCoinsWithDelay(2, ads->ShareCoins, RewardDescType::Sharing));
  Close();
}

void SharePage::Close() {
  object().set_active(false);
}
