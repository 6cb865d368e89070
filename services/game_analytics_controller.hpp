// Reports every page entry to the analytics service as a progression event.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "services/ad_manager.hpp"

class GameAnalyticsController : public pf::Copyable<GameAnalyticsController> {
 public:
  // None when a scene was started without the start-up scene's service object.
  inline static pf::Ref<GameAnalyticsController> Instance;

  void on_create() override { Instance = this; }
  void on_start() override;

  // Start for a page or a level entered, Complete or Fail when a level ends ("Level_" and the
  // level number); a page outside the enum sends nothing. The score is not sent.
  void SetGameAnalyticsEvent(PageType page, int level, int score);
};
