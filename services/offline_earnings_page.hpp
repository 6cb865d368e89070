// The offline earnings: 200 coins for each whole hour away, at most 1000, paid on the claim.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class OfflineEarningsPage : public pf::Copyable<OfflineEarningsPage> {
 public:
  inline static pf::Ref<OfflineEarningsPage> Instance;
  static constexpr int k_coins_per_hour = 200;
  static constexpr int k_most_coins = 1000;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::SceneObject> ClaimDouble;
  pf::Ref<pf::SceneObject> Claim;
  pf::Ref<pf::UiText> CoinsTxt;
  int offlineEarningcount = 0;
  pf::Ref<pf::SceneObject> CoinsBlastEffect;

  OfflineEarningsPage() { expose("Close", &OfflineEarningsPage::Close); }
  void on_create() override;

  // The coins for Hours away: whole hours x 200, at most 1000; none for a negative span.
  static int EarningsFor(double Hours);

  // Shows the page with the earnings of Hours away and stamps the time it was shown.
  void Open(double Hours);
  // Pays the amount shown, shows the coin effect and closes 1.5 s later; once per opening.
  void ClaimBtnClick();
  // A rewarded video, after which (watched or closed early) the amount is claimed; no video at
  // all leaves the page as it is.
  void Claim_DoubleClick();
  void Close();
  pf::Routine ShowBackAnim(float DelayTime);

 private:
  pf::Fresh<bool> claimed_;
};
