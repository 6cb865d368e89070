// The coins-added pop-up.
#include "services/coins_added_pop_up.hpp"

#include <string>

#include "services/callbacks_controller.hpp"
#include "services/popup_entry.hpp"

namespace {

constexpr float k_close_after_video_s = 0.5f;

// The title for a reward; none: the title stays as it was.
const char* title_for(RewardDescType type) {
  switch (type) {
    case RewardDescType::WatchVideo:
      return "Thank you for Watching!";
    case RewardDescType::Sharing:
      return "Thank you for Sharing!";
    case RewardDescType::Rating:
      return "Thank you for Rating!";
    case RewardDescType::Gift:
      return "Congratulations! Claim your gift.";
    case RewardDescType::Notification:
    case RewardDescType::Other:
      return "";
    case RewardDescType::WelcomeGift:
      break;
  }
  // Null and "" differ for Open: WelcomeGift returns null and keeps the previous title, while
  // Notification and Other blank it.
  return nullptr;
}

}  // namespace

void CoinsAddedPopUp::on_create() {
  instance = this;
  object().set_active(false);
}

void CoinsAddedPopUp::Open(int Coins, RewardDescType rewardType) {
  gotCoins = Coins;
  object().set_active(true);
  if (const char* title = title_for(rewardType); title && Desc) Desc->text = title;
  if (RewardDesc) RewardDesc->text = std::to_string(Coins);
  if (PopUp) services::slide_in_popup(*PopUp, {0, -20});
  if (Claim2XBtn) services::grow_button(*Claim2XBtn, 0.4f);
  if (ClaimBtn) services::grow_button(*ClaimBtn, 2.5f);
}

void CoinsAddedPopUp::pay(int coins) {
  // A refused payment ends here without the success toast; AddCoins has already reported the
  // refusal.
  if (!CallbacksController::instance || !CallbacksController::instance->AddCoins(coins)) return;
  if (AdManager* ads = AdManager::instance.get())
    // The extra amount for another video is only ever shown, never paid: nothing earns it.
    ads->ShowToast(std::to_string(coins + ads->RewardToWatchAnotherVideo) +
                   " coins added successfully");
}

void CoinsAddedPopUp::ClaimBtnClick() {
  // The pop-up closes even when the payment was refused.
  pay(gotCoins);
  Close();
}

void CoinsAddedPopUp::Claim2XBtnClick() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  // The answer arrives after this method has returned, perhaps when the pop-up is gone, so the
  // callback holds a Ref and checks it before use.
  pf::Ref<CoinsAddedPopUp> self(this);
  ads->ShowRewardVideoWithCallback([self](bool watched) {
    CoinsAddedPopUp* popup = self.get();
    // An unwatched video pays nothing and leaves the pop-up open, so the single amount can still
    // be claimed.
    if (!watched || !popup) return;
    // This is the whole payment, not an extra on top of Claim: with gotCoins at 100 it pays 200.
    popup->pay(2 * popup->gotCoins);
    // The timed call finds Close by the name exposed in the constructor, so the two strings must
    // match.
    popup->call_later("Close", k_close_after_video_s);
  });
}

void CoinsAddedPopUp::Close() {
  object().set_active(false);
}
