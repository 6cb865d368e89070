// A debug label of the visit counters: the launch count, or a page's entry count, filled in
// half a second after the first frame into the text on its object.
#pragma once

#include "platform/core/component.hpp"
#include "services/ad_manager.hpp"

class Session_N_PageNav_CountDisplay : public pf::Copyable<Session_N_PageNav_CountDisplay> {
 public:
  bool isSessionNavteCount = false;  // true: the launch count; false: pageType's entry count
  PageType pageType = PageType::Menu;

  Session_N_PageNav_CountDisplay() {
    expose("SetNavigationCountDisplay", &Session_N_PageNav_CountDisplay::SetNavigationCountDisplay);
  }
  void on_start() override;

  // Pages other than the menu, the level selection and the bike page leave the text alone.
  void SetNavigationCountDisplay();
};
