// The menu's rate button.
#include "services/rate_btn_handler.hpp"

#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/ad_manager.hpp"
#include "services/rate_page.hpp"

// Keeps the button in step with the rating: on_start reads the stored flag, and RatePage's success
// event switches the button off. The event is followed from enable to disable, while the click
// listener is added once. Both callbacks check a Ref first, in case the component is gone.
void RateBtnHandler::on_enable() {
  pf::Ref<RateBtnHandler> self(this);
  *rated_sub_ = RatePage::RateSuccessCallBack.subscribe([self] {
    if (RateBtnHandler* h = self.get()) h->SuccessCallBack();
  });
}

void RateBtnHandler::on_disable() {
  // 0 means no subscription, so there is nothing to remove.
  if (*rated_sub_ != 0) RatePage::RateSuccessCallBack.unsubscribe(*rated_sub_);
  *rated_sub_ = 0;
}

void RateBtnHandler::on_start() {
  // Covers a rating from an earlier run, for which no event comes now.
  if (pf::store::get_string("IsRated", "false") == "true") {
    set_interactable(false);
    return;
  }
  set_interactable(true);
  pf::UiButton* button = object().get<pf::UiButton>();
  // A second listener would ask for the prompt twice per tap.
  if (!button || *clicked_sub_ != 0) return;
  pf::Ref<RateBtnHandler> self(this);
  *clicked_sub_ = button->clicked.subscribe([self] {
    if (RateBtnHandler* h = self.get()) h->RateClicked();
  });
}

void RateBtnHandler::RateClicked() {
  if (AdManager::instance) AdManager::instance->ShowRatePopUp();
}

void RateBtnHandler::SuccessCallBack() {
  set_interactable(false);
}

void RateBtnHandler::FailCallBack() {
  set_interactable(true);
}

void RateBtnHandler::set_interactable(bool on) {
  if (pf::UiButton* button = object().get<pf::UiButton>()) button->interactable = on;
}
