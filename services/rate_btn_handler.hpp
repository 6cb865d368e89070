// The menu's rate button: opens the rate prompt, and stays off once the game is rated.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"

class RateBtnHandler : public pf::Copyable<RateBtnHandler> {
 public:
  void on_enable() override;
  void on_disable() override;
  void on_start() override;

  void RateClicked();
  void SuccessCallBack();
  void FailCallBack();

 private:
  void set_interactable(bool on);

  pf::Fresh<int> rated_sub_;    // 0 when not subscribed
  pf::Fresh<int> clicked_sub_;  // 0 when not listening
};
