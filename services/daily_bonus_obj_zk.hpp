// One day's tile of the login ladder: the tile and the tick shown once that day is claimed.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_graphics.hpp"

class dailyBonusObj_ZK : public pf::Copyable<dailyBonusObj_ZK> {
 public:
  pf::Ref<pf::UiImage> tick;
  pf::Ref<pf::UiImage> thisImg;
};
