// The daily gift: 1000 coins, doubled for a rewarded video, paid on the claim.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class DailyGiftPage : public pf::Copyable<DailyGiftPage> {
 public:
  inline static pf::Ref<DailyGiftPage> Instance;
  static constexpr int k_gift_coins = 1000;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::SceneObject> ClaimDouble;
  pf::Ref<pf::SceneObject> Claim;
  pf::Ref<pf::SceneObject> CloseBtn;
  pf::Ref<pf::UiText> CoinsTxt;  // the amount on show
  int CoinsCount = 0;
  pf::Ref<pf::SceneObject> CoinEffect;

  DailyGiftPage() { expose("Close", &DailyGiftPage::Close); }
  void on_create() override;

  // Shows the page with the gift and stamps the time it was shown.
  void Open();
  // Pays CoinsCount, shows the coin effect and closes 1.5 s later; once per opening.
  void ClaimBtnClick();
  // After a watched video the gift doubles and is claimed; a video closed early claims the plain
  // gift; no video at all leaves the page as it is.
  void ClaimVideoBtnClick();
  void Close();

 private:
  pf::Fresh<bool> claimed_;
};
