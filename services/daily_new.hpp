// The daily challenge's availability, checked whenever its page comes on: available until a
// stored time ("dailyCTime_ZK"), otherwise a countdown to it as hours:minutes:seconds.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/os/date_time.hpp"
#include "platform/ui/ui_graphics.hpp"

class Daily_New : public pf::Copyable<Daily_New> {
 public:
  pf::Ref<pf::UiText> timeTxt;  // the countdown
  pf::Fresh<pf::TimeSpan> remainingTime;

  void on_enable() override { CheckAvailability(); }

  // Nothing stored (or a stored time that does not read): available, nothing stored.
  void CheckAvailability();
  // Against the stored time: past it, available again and the next challenge a day away;
  // before it, unavailable with the countdown shown.
  void ValidateDailyTime();
};
