// The gift box pop-up.
#include "services/gift_box_pop_up.hpp"

#include "platform/core/log.hpp"
#include "platform/tween/tween.hpp"
#include "services/ad_manager.hpp"
#include "services/coins_added_pop_up.hpp"
#include "services/popup_entry.hpp"

void GiftBoxPopUp::on_create() {
  instance = this;
  object().set_active(false);
}

void GiftBoxPopUp::Open() {
  object().set_active(true);
  if (PopUp) {
    pf::tween::stop(*PopUp);
    services::slide_in_popup(*PopUp);
  }
  if (NoThanksBtn) services::pop_button(*NoThanksBtn, 1.5f, true);
}

void GiftBoxPopUp::ContinueBtnClick() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  pf::Ref<GiftBoxPopUp> self(this);
  ads->ShowRewardVideoWithCallback([self](bool watched) {
    if (!watched) return;
    if (GiftBoxPopUp* box = self.get()) box->Close();
    AdManager* manager = AdManager::instance.get();
    if (!manager || manager->GiftBoxCoinsList.empty()) {
      // Only the remote configuration fills the amounts, together with the levels that open
      // the box: there is nothing to give.
      pf::log::warn("gift box: no gift amounts, nothing to give");
      return;
    }
    if (CoinsAddedPopUp::instance)
      CoinsAddedPopUp::instance->Open(manager->DrawGiftBoxCoins(), RewardDescType::Gift);
  });
}

void GiftBoxPopUp::Close() {
  object().set_active(false);
}
