// The rate prompt.
#include "services/rate_page.hpp"

#include "platform/core/engine.hpp"
#include "platform/os/links.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/popup_entry.hpp"

namespace {

// Lets the player pick stars and routes the choice: up to 3 lead to the thank-you button, 4 or
// more to the rate button. Both endings store the rating, raise RateSuccessCallBack and close, but
// only RateClick opens the store page and can pay coins.
constexpr int k_least_stars_for_store = 4;
constexpr float k_reward_delay_s = 2;

void set_active(const pf::Ref<pf::SceneObject>& o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

void RatePage::on_create() {
  instance = this;
  object().set_active(false);
}

void RatePage::Open() {
  object().set_active(true);
  // Clears the stars left from an earlier opening.
  for (const auto& star : FillStars) set_active(star, false);
  if (AdManager::instance && !AdManager::instance->RateDesc.empty() && Desc)
    Desc->text = AdManager::instance->RateDesc;
  if (PopUp) services::slide_in_popup(*PopUp);
}

void RatePage::StarClick(int StarCount) {
  set_active(RateBtn, false);
  set_active(ThankYouBtn, false);
  // Also bounded by the list, so a count above its size stays in range.
  for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i)
    set_active(FillStars[static_cast<size_t>(i)], true);
  set_active(StarCount < k_least_stars_for_store ? ThankYouBtn : RateBtn, true);
}

void RatePage::ThankYouClick() {
  pf::store::set_string("IsRated", "true");
  RateSuccessCallBack.raise();
  Close();
}

void RatePage::RateClick() {
  pf::store::set_string("IsRated", "true");
  if (AdManager* ads = AdManager::instance.get()) {
    pf::Engine::current().system<pf::Links>().open_url(ads->StorePageUrl());
    // The routine is started on AdManager because Close switches this page off before the 2 s have
    // passed.
    if (ads->RateCoins > 0)
      ads->start_routine(
          ads->AddCoinsWithDelay(k_reward_delay_s, ads->RateCoins, RewardDescType::Rating));
  }
  // Outside the AdManager check, so listeners hear of the rating even without it.
  RateSuccessCallBack.raise();
  Close();
}

void RatePage::Close() {
  object().set_active(false);
}
