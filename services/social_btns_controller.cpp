// The follow strip.
#include "services/social_btns_controller.hpp"

#include <array>
#include <string>

#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"

namespace {

// Shows one follow button and, at each display, stores the number of the platform to try next, so
// the turn carries over between openings. Open fills the coin labels and picks a button; a click
// calls the ad manager and then picks again.
constexpr const char* k_type_key = "ScocialBtnType";
// Indexed by platform number; the buttons array in GetBtnDisplay must keep the same order.
constexpr std::array<const char*, 4> k_used_keys{"FacebookUsed", "YoutubeUsed", "TwitterUsed",
                                                 "InstagramUsed"};

bool used(int platform) {
  // An unset key reads as "false"; any other text counts as used.
  return pf::store::get_string(k_used_keys[static_cast<size_t>(platform)], "false") != "false";
}

void set_label(const pf::Ref<pf::UiText>& label, int coins) {
  if (label) label->text = std::to_string(coins);
}

}  // namespace

void SocialBtnsController::Open() {
  object().set_active(true);
  set_label(FBCoinsTxt, FBRewardCoins);
  set_label(YoutubeCoinsTxt, YoutubeRewardCoins);
  set_label(TwitterCoinsTxt, TwitterRewardCoins);
  set_label(InstagramCoinsTxt, InstagramRewardCoins);
  BtnType = pf::store::get_int(k_type_key, 0);
  hideAllBtns();
  GetBtnDisplay();
}

void SocialBtnsController::Close() {
  object().set_active(false);
}

void SocialBtnsController::hideAllBtns() {
  for (pf::SceneObject* b :
       {FacebookBtn.get(), YoutubeBtn.get(), TwitterBtn.get(), InstagramBtn.get()})
    if (b) b->set_active(false);
}

void SocialBtnsController::GetBtnDisplay() {
  hideAllBtns();
  IsFoundPossibility = false;
  // With all four used, no button shows and the stored number stays as it is.
  if (used(0) && used(1) && used(2) && used(3)) return;
  const std::array<pf::SceneObject*, 4> buttons{FacebookBtn.get(), YoutubeBtn.get(),
                                                TwitterBtn.get(), InstagramBtn.get()};
  // One platform is unused, so a turn and a step (for a stored number out of range) find it.
  for (int tries = 0; tries <= 4; ++tries) {
    BtnType = pf::store::get_int(k_type_key, 0);
    // Tested before used(), which would otherwise index past its four keys.
    if (BtnType < 0 || BtnType > 3) {
      BtnType = 0;
      pf::store::set_int(k_type_key, 0);
    }
    if (!used(BtnType)) {
      // A platform whose button is not set still takes its turn and counts as found.
      if (pf::SceneObject* b = buttons[static_cast<size_t>(BtnType)]) b->set_active(true);
      IsFoundPossibility = true;
      // After platform 3 this stores 4, which the next call turns back into 0.
      pf::store::set_int(k_type_key, BtnType + 1);
      return;
    }
    // Stored 2 with platforms 2 and 3 used and 0 free: the tries go 2, 3, 0, then button 0 shows
    // and 1 is stored.
    pf::store::set_int(k_type_key, (BtnType + 1) % 4);
  }
}

void SocialBtnsController::FacebookBtnClick() {
  if (AdManager::instance) AdManager::instance->FBLike(FBRewardCoins);
  // Picks again right after the call, without waiting for the reward; this platform is skipped
  // only if its key is stored by now.
  GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
  if (AdManager::instance) AdManager::instance->YoutubeSubscribe(YoutubeRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
  if (AdManager::instance) AdManager::instance->TwitterFollow(TwitterRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
  if (AdManager::instance) AdManager::instance->InstagramFollow(InstagramRewardCoins);
  GetBtnDisplay();
}
